#include "pdf/PdfDocument.h"

#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

#include <zlib.h>

#include "common/TextEncoding.h"
#include "platform/AtomicFile.h"

namespace tarvex {

namespace {

// The objects of the file in order, each numbered from 1, their offsets
// kept for the cross-reference table.
class TObjectWriter {
 public:
  // The comment of bytes above 127 tells that the file holds binary data (7.5.2).
  TObjectWriter() { out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"; }
  void Add(const std::string& body) {
    offsets_.push_back(out_.size());
    out_ += std::to_string(offsets_.size()) + " 0 obj\n" + body + "\nendobj\n";
  }
  // The cross-reference table (7.5.4: entries of exactly 20 bytes) and the trailer.
  std::string Finish(std::size_t root, std::size_t info) {
    const std::size_t xref = out_.size();
    out_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets_) {
      char entry[21];
      std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
      out_ += entry;
    }
    out_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " + std::to_string(root) +
            " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return std::move(out_);
  }

 private:
  std::string out_;
  std::vector<std::size_t> offsets_;
};

// A content stream compressed for the FlateDecode filter (7.4.4): zlib's format.
std::string Deflated(const std::string& content) {
  uLongf size = compressBound(static_cast<uLong>(content.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
                static_cast<uLong>(content.size()), Z_BEST_COMPRESSION) != Z_OK)
    throw std::runtime_error("a page of the PDF cannot be compressed");
  out.resize(size);
  return out;
}

std::string Reference(std::size_t object) { return std::to_string(object) + " 0 R"; }

}  // namespace

TPdfPage& TPdfDocument::AddPage(double width, double height) { return pages_.emplace_back(width, height); }

std::string TPdfDocument::Bytes() const {
  // 1 catalogue, 2 page tree, 3 and 4 the faces, 5 information; then each
  // page and its content stream.
  constexpr std::size_t kFirstPage = 6;
  TObjectWriter writer;
  writer.Add("<< /Type /Catalog /Pages 2 0 R >>");
  std::string kids;
  for (std::size_t i = 0; i < pages_.size(); ++i) kids += (i ? " " : "") + Reference(kFirstPage + 2 * i);
  writer.Add("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages_.size()) + " >>");
  for (const char* face : {"Helvetica", "Helvetica-Bold"})
    writer.Add(std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + face + " /Encoding /WinAnsiEncoding >>");
  // The title as a text string in UTF-16BE after its byte order mark (7.9.2.2).
  std::string title = "\xFE\xFF" + Utf8ToUtf16Le(ValidUtf8(title_));
  for (std::size_t i = 2; i + 1 < title.size(); i += 2) std::swap(title[i], title[i + 1]);
  writer.Add("<< /Title " + PdfLiteral(title) + " /Producer (Tarvex) >>");
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const TPdfPage& page = pages_[i];
    writer.Add("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + PdfNumber(page.Width()) + ' ' +
               PdfNumber(page.Height()) + "] /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents " +
               Reference(kFirstPage + 2 * i + 1) + " >>");
    const std::string content = Deflated(page.Content());
    writer.Add("<< /Length " + std::to_string(content.size()) + " /Filter /FlateDecode >>\nstream\n" + content +
               "\nendstream");
  }
  return writer.Finish(1, 5);
}

void TPdfDocument::Save(const std::string& path) const { ReplaceFileAtomically(path, Bytes(), TFileAccess::Document); }

}  // namespace tarvex
