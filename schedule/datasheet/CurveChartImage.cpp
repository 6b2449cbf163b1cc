#include "schedule/datasheet/CurveChartImage.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

#include "chart/ChartPanel.h"
#include "schedule/datasheet/CurveChartOverlay.h"

namespace tarvex {

namespace {

void DrawSeriesLine(QPainter& painter, const TChartPanel& chart, const TChartLine& line, int scale) {
  painter.setPen(QPen(ShownColor(line.LineColor, chart), kSeriesLineWidth * scale, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
  // A point without finite coordinates breaks the line, as on screen.
  QPolygonF run;
  const auto flush = [&] {
    if (run.size() > 1) painter.drawPolyline(run);
    run.clear();
  };
  for (const auto& point : line.Points) {
    if (!std::isfinite(point->X) || !std::isfinite(point->Y)) {
      flush();
      continue;
    }
    run << chart.DataToPixel(point->X, point->Y);
  }
  flush();
}

}  // namespace

QImage CurveChartImage(TRowFan& fan, QSize size, int scale) {
  TChartPanel chart;
  SetUpRowCurvePanel(chart);
  chart.BevelOuter = bvNone;
  chart.LeftMargin *= scale;
  chart.RightMargin *= scale;
  chart.TopMargin *= scale;
  chart.BottomMargin *= scale;
  for (TFont* font : {&chart.FontLabels, &chart.FontXYPos, &chart.ScaleXFont, &chart.ScaleYFont})
    font->Size *= scale;
  chart.resize(size * scale);
  PlotRowCurves(chart, fan);

  // The background (scales, grid, captions, title) from the control, the series over it.
  const auto lines = std::move(chart.Lines);
  const auto points = std::move(chart.FreePoints);
  chart.Lines.clear();
  chart.FreePoints.clear();
  chart.Rebuild();
  QImage image = chart.Surface.Image().copy();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const TRect& plot = chart.PlotRect;
  // Lines stay in the plot; markers of points in range are drawn whole, as on screen.
  painter.setClipRect(QRect(QPoint(plot.Left, plot.Top), QPoint(plot.Right, plot.Bottom)));
  for (const auto& line : lines) DrawSeriesLine(painter, chart, *line, scale);
  painter.setClipping(false);
  for (const auto& point : points)
    if (chart.InDataRange(point->X, point->Y))
      PaintMarker(painter, chart, *point, chart.DataToPixel(point->X, point->Y), scale);
  PaintCurveOverlay(painter, chart, lines, points, scale);
  return image;
}

}  // namespace tarvex
