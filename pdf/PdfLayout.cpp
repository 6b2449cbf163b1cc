/*
 * Lays out tables and page flow on PDF pages. ColumnsFor sizes columns from their bold titles and
 * shares out the spare width; TableHeader and TableRow both go through Cells, which places each
 * text by its column's alignment within padding. TPdfFlow::Take hands out vertical bands of the
 * current page and opens a new page when one does not fit. NumberPages adds footers and must run
 * after the last page exists.
 */
#include "pdf/PdfLayout.h"

#include <algorithm>

namespace tarvex {

namespace {

constexpr double kCellPadding = 4;

void Cells(TPdfPage& page, double x, double y, const std::vector<TPdfColumn>& columns,
           const std::vector<std::string>& cells, TPdfFont font, double size) {
  // Stops at the shorter of columns and cells: extra cells are not drawn, and extra columns stay
  // blank.
  for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
    const TPdfColumn& column = columns[i];
    const double at = column.Align == TPdfAlign::Left    ? x + kCellPadding
                      : column.Align == TPdfAlign::Right ? x + column.Width - kCellPadding
                                                         : x + column.Width / 2;
    page.Text(at, y, cells[i], font, size, column.Align);
    x += column.Width;
  }
}

}  // namespace

std::vector<TPdfColumn> ColumnsFor(const std::vector<std::string>& titles, double width, double size,
                                   double minimum) {
  std::vector<TPdfColumn> columns;
  double used = 0;
  for (const std::string& title : titles) {
    // Each column is at least its bold title plus padding on both sides, and never narrower than
    // minimum.
    columns.push_back({title, std::max(minimum, PdfTextWidth(title, TPdfFont::HelveticaBold, size) + 2 * kCellPadding)});
    used += columns.back().Width;
  }
  // Spare width is shared equally, and an overfull table is not shrunk. For example, width 500
  // with 380 used across 4 columns adds 30 to each.
  for (TPdfColumn& column : columns) column.Width += std::max(0.0, width - used) / static_cast<double>(columns.size());
  return columns;
}

void TableRow(TPdfPage& page, double x, double y, const std::vector<TPdfColumn>& columns,
              const std::vector<std::string>& cells, double size) {
  Cells(page, x, y, columns, cells, TPdfFont::Helvetica, size);
}

void TableHeader(TPdfPage& page, double x, double y, const std::vector<TPdfColumn>& columns, double size) {
  std::vector<std::string> titles;
  double width = 0;
  for (const TPdfColumn& column : columns) {
    titles.push_back(column.Title);
    width += column.Width;
  }
  Cells(page, x, y, columns, titles, TPdfFont::HelveticaBold, size);
  page.SetDash({});
  page.SetLineWidth(0.5);
  page.SetStrokeColour({0, 0, 0});
  // The rule spans the columns' total width, just below the header text, since y grows downward.
  page.Line({x, y + size * 0.45}, {x + width, y + size * 0.45});
}

// Sets y to the top of the reserved band and moves the flow below it. A band taller than a whole
// page still goes on the new page.
TPdfPage& TPdfFlow::Take(double height, double& y) {
  if (!Fits(height)) NewPage();
  y = y_;
  y_ += height;
  return *page_;
}

void TPdfFlow::NewPage() {
  page_ = &document_.AddPage();
  // beginPage_ draws whatever begins a page and returns the y where content starts.
  y_ = beginPage_(*page_);
}

void NumberPages(TPdfDocument& document, const std::string& subject) {
  // The count is read once, so pages added after this call are neither numbered nor counted in "of
  // n".
  const std::size_t count = document.PageCount();
  for (std::size_t i = 0; i < count; ++i) {
    TPdfPage& page = document.Page(i);
    // The footer sits 14 points into the bottom margin.
    const double y = page.Height() - kPdfMargin + 14;
    page.SetFillColour({0.3, 0.3, 0.3});
    page.Text(kPdfMargin, y, subject, TPdfFont::Helvetica, 7);
    page.Text(page.Width() - kPdfMargin, y, "Page " + std::to_string(i + 1) + " of " + std::to_string(count),
              TPdfFont::Helvetica, 7, TPdfAlign::Right);
  }
}

}  // namespace tarvex
