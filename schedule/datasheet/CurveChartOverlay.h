#pragma once
// What Tarvex Schedule draws over a row's fan curve chart, on screen and on
// paper alike: a legend of the series the chart shows, placed where it covers
// no marker and the fewest curve points, and the labels of the part-load
// points (their percent), placed clear of one another, of every marker and
// of the legend; a label that finds no free place is left out. The chart
// control draws none of these: its own point labels sit above their points
// whatever lies there.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

#include "chart/ChartSeries.h"

class QPainter;

namespace tarvex {

class TChartPanel;

using TChartLines = std::vector<std::unique_ptr<TChartLine>>;
using TChartPoints = std::vector<std::unique_ptr<TChartPoint>>;

// Series lines one and a half screen pixels wide, as a one-pixel line is too faint on paper.
inline constexpr double kSeriesLineWidth = 1.5;

// One row of the legend: its sample is the line's colour or the point's marker.
struct TLegendRow {
  QString Text;
  const TChartLine* Line = nullptr;
  const TChartPoint* Point = nullptr;
};

struct TPlacedLabel {
  QString Text;
  QRectF Rect;
  QColor Color;
};

struct TCurveOverlay {
  std::vector<TLegendRow> Legend;
  QRectF LegendRect;                 // null when there is no legend or no room for it in the plot
  std::vector<QRectF> Marks;         // the markers in range, which nothing covers
  std::vector<TPlacedLabel> Labels;  // the labels that found a place
};

// Lays the overlay out for the chart's series lines and points (the chart's
// own, or series taken out of it to be drawn apart) in the painter's device
// and paints it; scale is how many times larger than on screen the chart is
// drawn. Returns the layout.
TCurveOverlay PaintCurveOverlay(QPainter& painter, const TChartPanel& chart, const TChartLines& lines,
                                const TChartPoints& points, double scale);

// The colour a series shows on the plot: it holds it prepared for mixing.
QColor ShownColor(TColor prepared, const TChartPanel& chart);

// The point's marker centred at at, antialiased, scale times its screen size.
void PaintMarker(QPainter& painter, const TChartPanel& chart, const TChartPoint& point, QPointF at, double scale);

}  // namespace tarvex
