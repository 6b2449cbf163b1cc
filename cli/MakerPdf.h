#pragma once
// The PDFs of tarvex-cli's catalogue commands: pages of a model each headed
// with its maker and model, numbered at the foot, written whole or not at all.
#include <string>

#include "pdf/PdfLayout.h"

namespace tarvex {

class TMakerPdf {
 public:
  // title: the document's (its information), also at each page's foot.
  explicit TMakerPdf(const std::string& title);
  TMakerPdf(const TMakerPdf&) = delete;
  TMakerPdf& operator=(const TMakerPdf&) = delete;

  // Starts a model on a new page; the pages it runs over repeat its heading.
  void BeginModel(const std::string& maker, const std::string& model);
  TPdfFlow& Flow() { return flow_; }
  std::size_t PageCount() const { return document_.PageCount(); }
  // Numbers the pages and writes the file. Raises EFileWriteError.
  void Save(const std::string& path);

  // The usable width of a page, points.
  static constexpr double kWidth = kA4Width - 2 * kPdfMargin;

 private:
  double BeginPage(TPdfPage& page) const;

  std::string title_, maker_, model_;
  TPdfDocument document_;
  TPdfFlow flow_;
};

// A heading within a page, bold.
void PdfHeading(TPdfFlow& flow, const std::string& text);
// A line of text, wrapped at the page's width.
void PdfParagraph(TPdfFlow& flow, const std::string& text, double size = 8);

}  // namespace tarvex
