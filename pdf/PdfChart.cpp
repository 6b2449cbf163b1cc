/*
 * Draws a chart onto a TPdfPage within a plot rectangle. The constructor widens each axis's range
 * to a round scale. At maps data values to page points, with y growing downward, so the low end of
 * the y scale sits at the rectangle's lower edge. DrawAxes lays the dashed grid first and then the
 * solid frame, ticks, labels and titles; Curve, Markers and Legend draw data and its key. Each
 * method sets the stroke colour and width it needs rather than relying on an earlier call.
 */
#include "pdf/PdfChart.h"

#include <algorithm>

namespace tarvex {

namespace {

constexpr TPdfColour kBlack{0, 0, 0};
constexpr TPdfColour kGrid{0.85, 0.85, 0.85};
constexpr double kTickSize = 7;   // font size of tick labels, points
constexpr double kTitleSize = 8;  // of the scales' titles
constexpr double kMarkerSize = 5;

// A circle of radius r by four Bézier arcs (control points at 0.5523 r).
void Circle(TPdfPage& page, TPdfPoint c, double r) {
  // 0.5523 r is the control-point distance that makes each quarter Bézier arc close to a circular
  // quarter.
  const double k = 0.5523 * r;
  page.MoveTo({c.X + r, c.Y});
  page.CurveTo({c.X + r, c.Y + k}, {c.X + k, c.Y + r}, {c.X, c.Y + r});
  page.CurveTo({c.X - k, c.Y + r}, {c.X - r, c.Y + k}, {c.X - r, c.Y});
  page.CurveTo({c.X - r, c.Y - k}, {c.X - k, c.Y - r}, {c.X, c.Y - r});
  page.CurveTo({c.X + k, c.Y - r}, {c.X + r, c.Y - k}, {c.X + r, c.Y});
  page.ClosePath();
  page.EndPath(TPdfPaint::Stroke);
}

// corners must not be empty, because front() is taken.
void Polygon(TPdfPage& page, const std::vector<TPdfPoint>& corners) {
  page.MoveTo(corners.front());
  for (std::size_t i = 1; i < corners.size(); ++i) page.LineTo(corners[i]);
  page.ClosePath();
  page.EndPath(TPdfPaint::Stroke);
}

TRoundScale ScaleOver(double low, double high) { return RoundScale(low, high, 8); }

}  // namespace

void DrawMarker(TPdfPage& page, TPdfPoint c, TPdfMarker marker, double size) {
  // size is the marker's full width, so every shape extends r on each side of the centre.
  const double r = size / 2;
  switch (marker) {
    case TPdfMarker::Circle: Circle(page, c, r); break;
    case TPdfMarker::Square: page.Rectangle(c.X - r, c.Y - r, size, size, TPdfPaint::Stroke); break;
    // With y growing downward on the page, the apex at c.Y - r points up.
    case TPdfMarker::Triangle: Polygon(page, {{c.X, c.Y - r}, {c.X + r, c.Y + r}, {c.X - r, c.Y + r}}); break;
    case TPdfMarker::Diamond: Polygon(page, {{c.X, c.Y - r}, {c.X + r, c.Y}, {c.X, c.Y + r}, {c.X - r, c.Y}}); break;
    case TPdfMarker::Cross:
      page.Line({c.X - r, c.Y - r}, {c.X + r, c.Y + r});
      page.Line({c.X - r, c.Y + r}, {c.X + r, c.Y - r});
      break;
  }
}

TPdfChart::TPdfChart(TPdfPage& page, double x, double y, double width, double height, TPdfXY low, TPdfXY high)
    : page_(page), x_(x), y_(y), width_(width), height_(height), xScale_(ScaleOver(low.X, high.X)),
      yScale_(ScaleOver(low.Y, high.Y)) {}

// Linear on both axes, without clamping to the scale. For example, with a y scale of 0..100, y_ =
// 50 and height 200, the value 25 lands at 50 + 200 − 50 = 200.
TPdfPoint TPdfChart::At(TPdfXY value) const {
  return {x_ + width_ * (value.X - xScale_.Low()) / (xScale_.High() - xScale_.Low()),
          y_ + height_ - height_ * (value.Y - yScale_.Low()) / (yScale_.High() - yScale_.Low())};
}

void TPdfChart::DrawAxes(const std::string& xTitle, const std::string& yTitle) {
  // The grid dashed, under the data.
  page_.SetDash({1, 2});
  page_.SetLineWidth(0.4);
  page_.SetStrokeColour(kGrid);
  // Only the inner ticks, 1..Steps−1, get grid lines, because the outer ones lie on the frame.
  for (int i = 1; i < xScale_.Steps; ++i) page_.Line(At({xScale_.Tick(i), yScale_.Low()}), At({xScale_.Tick(i), yScale_.High()}));
  for (int i = 1; i < yScale_.Steps; ++i) page_.Line(At({xScale_.Low(), yScale_.Tick(i)}), At({xScale_.High(), yScale_.Tick(i)}));
  // The dash is cleared so that the frame and ticks are drawn solid.
  page_.SetDash({});
  page_.SetStrokeColour(kBlack);
  page_.SetFillColour(kBlack);
  page_.SetLineWidth(0.8);
  page_.Rectangle(x_, y_, width_, height_, TPdfPaint::Stroke);
  double widest = 0;
  for (int i = 0; i <= xScale_.Steps; ++i) {
    const TPdfPoint at = At({xScale_.Tick(i), yScale_.Low()});
    // X ticks stand 3 points below the lower edge, with their labels one font size further down.
    page_.Line(at, {at.X, at.Y + 3});
    page_.Text(at.X, at.Y + 3 + kTickSize, PlainTickLabel(xScale_.Tick(i), xScale_.Step), TPdfFont::Helvetica,
               kTickSize, TPdfAlign::Centre);
  }
  for (int i = 0; i <= yScale_.Steps; ++i) {
    // Y ticks point 3 points left of the frame; the labels are right-aligned 5 points left and
    // raised a third of the font size to sit centred on the tick.
    const TPdfPoint at = At({xScale_.Low(), yScale_.Tick(i)});
    const std::string label = PlainTickLabel(yScale_.Tick(i), yScale_.Step);
    // The widest y label lets the y title at the end start flush with the labels' left edge.
    widest = std::max(widest, PdfTextWidth(label, TPdfFont::Helvetica, kTickSize));
    page_.Line(at, {at.X - 3, at.Y});
    page_.Text(at.X - 5, at.Y + kTickSize / 3, label, TPdfFont::Helvetica, kTickSize, TPdfAlign::Right);
  }
  // Placed below the x tick labels: a 4-point gap, two font sizes and 2 points more.
  page_.Text(x_ + width_ / 2, y_ + height_ + 4 + 2 * kTickSize + 2, xTitle, TPdfFont::Helvetica, kTitleSize,
             TPdfAlign::Centre);
  // Sits above the plot's top edge, on the same line as Legend's row.
  page_.Text(x_ - 5 - widest, y_ - 8, yTitle, TPdfFont::Helvetica, kTitleSize, TPdfAlign::Left);
}

void TPdfChart::Curve(const std::vector<TPdfXY>& values, TPdfColour colour) {
  std::vector<TPdfPoint> points;
  // Values outside the scales are not clipped and draw outside the frame.
  for (const TPdfXY& value : values) points.push_back(At(value));
  page_.SetStrokeColour(colour);
  page_.SetLineWidth(1);
  page_.Polyline(points);
}

void TPdfChart::Markers(const std::vector<TPdfXY>& values, TPdfMarker marker, TPdfColour colour) {
  page_.SetStrokeColour(colour);
  page_.SetLineWidth(0.8);
  for (const TPdfXY& value : values) DrawMarker(page_, At(value), marker, kMarkerSize);
}

// The summed width includes one trailing gap, so the start x = right − width + kGap makes the last
// entry's text end exactly at the plot's right edge.
void TPdfChart::Legend(const std::vector<TPdfLegendEntry>& entries) {
  // One row above the plot area, ending at its right edge: never over the data.
  constexpr double kSample = 14, kGap = 10;
  double width = 0;
  for (const TPdfLegendEntry& entry : entries)
    width += kSample + 3 + PdfTextWidth(entry.Text, TPdfFont::Helvetica, kTickSize) + kGap;
  double x = x_ + width_ - width + kGap;
  const double y = y_ - 8;
  for (const TPdfLegendEntry& entry : entries) {
    page_.SetStrokeColour(entry.Colour);
    // Marker entries use the width that Markers uses, and line entries the width that Curve uses.
    page_.SetLineWidth(entry.Marker ? 0.8 : 1);
    if (entry.Marker) {
      // The sample is raised a third of the font size so that it sits level with the middle of the
      // text.
      DrawMarker(page_, {x + kSample / 2, y - kTickSize / 3}, entry.Shape, kMarkerSize);
    } else {
      page_.Line({x, y - kTickSize / 3}, {x + kSample, y - kTickSize / 3});
    }
    page_.SetFillColour(kBlack);
    page_.Text(x + kSample + 3, y, entry.Text, TPdfFont::Helvetica, kTickSize);
    x += kSample + 3 + PdfTextWidth(entry.Text, TPdfFont::Helvetica, kTickSize) + kGap;
  }
}

}  // namespace tarvex
