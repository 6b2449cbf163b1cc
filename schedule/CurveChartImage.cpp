/*
 * Renders a fan's curve chart into an image of scale times the given size. Margins, fonts, line
 * pens and markers are multiplied by scale, so the chart keeps its proportions at the higher
 * resolution.
 */
#include "schedule/CurveChartImage.h"

#include "app/FanCurvePlot.h"
#include "chart/ChartPanel.h"

namespace tarvex {

namespace {

void GrowFont(TFont& font, int scale) { font.Size *= scale; }

// Every series pen and marker of the chart grown by scale.
void GrowSeries(TChartPanel& chart, int scale) {
  const auto growPoint = [scale](TChartPoint& point) {
    point.Size *= scale;
    point.PenWidth *= scale;
  };
  for (auto& line : chart.Lines) {
    line->SetLinePen(line->LineStyle, line->LineWidth * scale);
    line->MarkerSize *= scale;
    for (auto& point : line->Points) point->Size *= scale;
  }
  for (auto& point : chart.FreePoints) growPoint(*point);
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
    GrowFont(*font, scale);
  // Example: a size of 400×300 with scale 2 gives an 800×600 image.
  chart.resize(size * scale);
  PlotRowCurves(chart, fan);
  // The series exist only after PlotRowCurves has added them, so they are grown here, before
  // Rebuild draws.
  GrowSeries(chart, scale);
  chart.Rebuild();
  return chart.Surface.Image();
}

}  // namespace tarvex
