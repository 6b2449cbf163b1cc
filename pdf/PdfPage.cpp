/*
 * Each drawing call appends PDF content-stream operators, as text, to content_, which Content()
 * hands out whole. Callers give positions from the top left with y downward, and Point flips them
 * into PDF space using the page height. A path is built by MoveTo first, then LineTo, CurveTo and
 * ClosePath, and is painted only when EndPath adds its paint operator. Text is measured for
 * alignment, converted to WinAnsi bytes and written as an escaped literal.
 */
#include "pdf/PdfPage.h"

namespace tarvex {

namespace {

std::string Colour(TPdfColour colour) {
  return PdfNumber(colour.R) + ' ' + PdfNumber(colour.G) + ' ' + PdfNumber(colour.B);
}

const char* PaintOperator(TPdfPaint paint) {
  switch (paint) {
    case TPdfPaint::Stroke: return "S";
    case TPdfPaint::Fill: return "f";
    case TPdfPaint::FillAndStroke: return "B";
  }
  // Reached only for a value outside the enumerators, which is then stroked.
  return "S";
}

}  // namespace

// Flips y against the page height: on an A4 page of height 841.89, y 42 becomes 799.89.
std::string TPdfPage::Point(TPdfPoint point) const { return PdfNumber(point.X) + ' ' + PdfNumber(height_ - point.Y); }

void TPdfPage::SetStrokeColour(TPdfColour colour) { content_ += Colour(colour) + " RG\n"; }

void TPdfPage::SetFillColour(TPdfColour colour) { content_ += Colour(colour) + " rg\n"; }

void TPdfPage::SetLineWidth(double width) { content_ += PdfNumber(width) + " w\n"; }

void TPdfPage::SetDash(const std::vector<double>& pattern) {
  content_ += '[';
  // The space goes only between entries. An empty pattern gives "[] 0 d", a solid line, with the
  // dash phase always 0.
  for (std::size_t i = 0; i < pattern.size(); ++i) content_ += (i ? " " : "") + PdfNumber(pattern[i]);
  content_ += "] 0 d\n";
}

void TPdfPage::Line(TPdfPoint from, TPdfPoint to) { Polyline({from, to}); }

void TPdfPage::Polyline(const std::vector<TPdfPoint>& points) {
  // With fewer than two points no operators are written at all.
  if (points.size() < 2) return;
  MoveTo(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i]);
  EndPath(TPdfPaint::Stroke);
}

void TPdfPage::Rectangle(double x, double y, double width, double height, TPdfPaint paint) {
  // PDF's re takes the lower left corner. In top-down coordinates that is (x, y + height): y 100
  // and height 20 on an A4 page give a corner at 721.89.
  content_ += Point({x, y + height}) + ' ' + PdfNumber(width) + ' ' + PdfNumber(height) + " re " +
              PaintOperator(paint) + '\n';
}

void TPdfPage::MoveTo(TPdfPoint point) { content_ += Point(point) + " m\n"; }

void TPdfPage::LineTo(TPdfPoint point) { content_ += Point(point) + " l\n"; }

void TPdfPage::CurveTo(TPdfPoint control1, TPdfPoint control2, TPdfPoint end) {
  content_ += Point(control1) + ' ' + Point(control2) + ' ' + Point(end) + " c\n";
}

void TPdfPage::ClosePath() { content_ += "h\n"; }

void TPdfPage::EndPath(TPdfPaint paint) { content_ += std::string(PaintOperator(paint)) + '\n'; }

void TPdfPage::Text(double x, double y, std::string_view utf8, TPdfFont font, double size, TPdfAlign align) {
  // Left-aligned text needs no measuring.
  const double width = align == TPdfAlign::Left ? 0 : PdfTextWidth(utf8, font, size);
  // Right alignment starts one width before x and centring half a width before it: a width of 50
  // at x 300 starts at 250 or 275.
  const double left = x - (align == TPdfAlign::Right ? width : align == TPdfAlign::Centre ? width / 2 : 0);
  // F2 is chosen for bold and F1 otherwise. Each BT starts a fresh text matrix, so Td here is the
  // absolute baseline start.
  content_ += std::string("BT /") + (font == TPdfFont::HelveticaBold ? "F2 " : "F1 ") + PdfNumber(size) + " Tf " +
              Point({left, y}) + " Td " + PdfLiteral(PdfWinAnsi(utf8)) + " Tj ET\n";
}

}  // namespace tarvex
