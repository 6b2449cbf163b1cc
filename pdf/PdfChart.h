#pragma once
// A chart on a PDF page: a frame with linear scales in round steps, their
// ticks, grid and labels, and curves and markers of values within them.
#include <string>
#include <vector>

#include "chart/ScaleTicks.h"
#include "pdf/PdfPage.h"

namespace tarvex {

enum class TPdfMarker { Circle, Square, Triangle, Diamond, Cross };

// A marker centred on a point, size points across, outlined in the stroke colour.
void DrawMarker(TPdfPage& page, TPdfPoint centre, TPdfMarker marker, double size);

struct TPdfXY {
  double X = 0, Y = 0;
};

// A legend's line: a marker, or a line, and its text.
struct TPdfLegendEntry {
  std::string Text;
  TPdfColour Colour;
  bool Marker = false;
  TPdfMarker Shape = TPdfMarker::Circle;
};

class TPdfChart {
 public:
  // The plot area's rectangle on the page (points); each scale spans its
  // range, widened outward to round steps.
  TPdfChart(TPdfPage& page, double x, double y, double width, double height, TPdfXY low, TPdfXY high);

  // The frame, grid, ticks with their labels, and the scales' titles.
  void DrawAxes(const std::string& xTitle, const std::string& yTitle);
  // A line through the values, in the colour.
  void Curve(const std::vector<TPdfXY>& values, TPdfColour colour);
  void Markers(const std::vector<TPdfXY>& values, TPdfMarker marker, TPdfColour colour);
  // The entries in a row above the plot area, at its right.
  void Legend(const std::vector<TPdfLegendEntry>& entries);

  TPdfPoint At(TPdfXY value) const;

 private:
  TPdfPage& page_;
  double x_, y_, width_, height_;
  TRoundScale xScale_, yScale_;
};

}  // namespace tarvex
