/*
 * Lays out a catalogue PDF: TMakerPdf owns the document and a flow that calls BeginPage on each
 * new page, which draws the current model and maker and returns where content may start.
 * BeginModel sets the maker and model before forcing a new page, so that page and those the model
 * runs over carry its heading. Save numbers the pages before writing the file.
 */
#include "cli/MakerPdf.h"

#include <vector>

namespace tarvex {

TMakerPdf::TMakerPdf(const std::string& title)
    : title_(title), document_(title), flow_(document_, [this](TPdfPage& page) { return BeginPage(page); }) {}

void TMakerPdf::BeginModel(const std::string& maker, const std::string& model) {
  maker_ = maker;
  model_ = model;
  flow_.NewPage();
}

double TMakerPdf::BeginPage(TPdfPage& page) const {
  // The heading's baseline lies 12 points below the margin, its rule 6 below that, and content
  // starts 20 below the baseline.
  const double top = kPdfMargin + 12;
  page.SetFillColour({0, 0, 0});
  page.Text(kPdfMargin, top, model_, TPdfFont::HelveticaBold, 14);
  page.Text(kPdfMargin + kWidth, top, maker_.empty() ? "(no maker named)" : maker_, TPdfFont::Helvetica, 10,
            TPdfAlign::Right);
  page.SetStrokeColour({0, 0, 0});
  page.SetLineWidth(0.8);
  page.SetDash({});
  page.Line({kPdfMargin, top + 6}, {kPdfMargin + kWidth, top + 6});
  return top + 20;
}

void TMakerPdf::Save(const std::string& path) {
  NumberPages(document_, title_);
  document_.Save(path);
}

void PdfHeading(TPdfFlow& flow, const std::string& text) {
  double y = 0;
  TPdfPage& page = flow.Take(18, y);
  page.SetFillColour({0, 0, 0});
  page.Text(kPdfMargin, y + 12, text, TPdfFont::HelveticaBold, 10);
}

void PdfParagraph(TPdfFlow& flow, const std::string& text, double size) {
  // Words to lines no wider than the page.
  std::vector<std::string> lines(1);
  std::size_t start = 0;
  // The <= takes the last word too: find gives npos there, and min clamps it to the text's end.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string word = text.substr(start, end - start);
    const std::string joined = lines.back().empty() ? word : lines.back() + ' ' + word;
    // A word starts a new line only when the line already holds text, so a word wider than the
    // page gets a line of its own.
    if (!lines.back().empty() && PdfTextWidth(joined, TPdfFont::Helvetica, size) > TMakerPdf::kWidth) lines.push_back(word);
    else lines.back() = joined;
    start = end + 1;
  }
  for (const std::string& line : lines) {
    double y = 0;
    // Each line takes 1.35 times the font size, its baseline one size below the top the flow
    // gives.
    TPdfPage& page = flow.Take(size * 1.35, y);
    page.SetFillColour({0, 0, 0});
    page.Text(kPdfMargin, y + size, line, TPdfFont::Helvetica, size);
  }
}

}  // namespace tarvex
