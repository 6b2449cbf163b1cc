#pragma once
// A PDF file of pages drawn with the standard faces Helvetica and
// Helvetica-Bold (ISO 32000-1, 9.6.2.2: no font program embedded): its
// objects, cross-reference table and trailer (7.5), each page's content
// stream compressed (FlateDecode).
#include <deque>
#include <string>

#include "pdf/PdfPage.h"

namespace tarvex {

class TPdfDocument {
 public:
  explicit TPdfDocument(std::string title) : title_(std::move(title)) {}

  // A new page at the end; the reference stays valid as pages are added.
  TPdfPage& AddPage(double width = kA4Width, double height = kA4Height);
  std::size_t PageCount() const { return pages_.size(); }
  TPdfPage& Page(std::size_t index) { return pages_[index]; }

  // The file's bytes.
  std::string Bytes() const;
  // Written whole or not at all. Raises EFileWriteError.
  void Save(const std::string& path) const;

 private:
  std::string title_;
  std::deque<TPdfPage> pages_;
};

}  // namespace tarvex
