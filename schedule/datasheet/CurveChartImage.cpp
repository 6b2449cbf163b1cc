#include "schedule/datasheet/CurveChartImage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

#include "app/FanCurvePlot.h"
#include "chart/ChartPanel.h"

namespace tarvex {

namespace {

// Lines on paper: one and a half screen pixels wide, as a one-pixel line is too faint.
constexpr double kLineWidth = 1.5;

// The colour a series shows on the plot: it holds it prepared for mixing.
QColor ShownColor(TColor prepared, const TChartPanel& chart) {
  return QColor::fromRgb(ToQRgb(PrepareColor(prepared, chart.GridColor())));
}

void DrawSeriesLine(QPainter& painter, const TChartPanel& chart, const TChartLine& line, int scale) {
  painter.setPen(QPen(ShownColor(line.LineColor, chart), kLineWidth * scale, Qt::SolidLine, Qt::RoundCap,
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

void DrawMarker(QPainter& painter, const TChartPanel& chart, const TChartPoint& point, int scale) {
  if (!chart.InDataRange(point.X, point.Y)) return;
  const QPointF at = chart.DataToPixel(point.X, point.Y);
  const double radius = point.Size * scale / 2.0;
  painter.setPen(QPen(ShownColor(point.PenColor, chart), point.PenWidth * scale));
  painter.setBrush(ShownColor(point.BrushColor, chart));
  const QRectF box(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius);
  switch (point.Shape) {
    case msCircle: painter.drawEllipse(box); break;
    case msSquare: painter.drawRect(box); break;
    default: break;
  }
  if (point.LabelKind != plText || point.LabelText.empty()) return;
  // The label centred above the marker, in the chart's label face.
  QFont font = ToQFont(chart.FontLabels);
  font.setStyleStrategy(QFont::PreferAntialias);
  painter.setFont(font);
  const QString text = QString::fromStdString(point.LabelText);
  const QFontMetricsF metrics(painter.fontMetrics());
  const double width = metrics.horizontalAdvance(text);
  painter.drawText(QRectF(at.x() - width / 2, at.y() - radius - metrics.height(), width, metrics.height()),
                   Qt::AlignCenter, text);
}

}  // namespace

QImage CurveChartImage(TRowFan& fan, QSize size, int scale) {
  TChartPanel chart;
  SetUpCurvePanel(chart);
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
  for (const auto& point : points) DrawMarker(painter, chart, *point, scale);
  return image;
}

}  // namespace tarvex
