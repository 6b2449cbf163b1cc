// The background figures of the chart: grid lines, tick labels and captions of
// both scales, the axis lines and the title.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "chart/RotatedText.h"
#include "chart/ChartPanel.h"
#include "chart/ScaleTicks.h"
#include "common/Rounding.h"

namespace tarvex {

namespace {
struct TTick {
  std::string Label;
  int Pixel;
  bool Crowdable;  // its label is left out where it would overlap a label drawn before
};

// Pixel extents of the labels drawn on one scale; a logarithmic or round scale
// leaves out a label that would overlap one of them. A logarithmic scale's
// majors come first, so they win over minors.
class TLabelExtents {
 public:
  bool Overlaps(int low, int high) const {
    for (const auto& [lo, hi] : extents_)
      if (lo <= high && low <= hi) return true;
    return false;
  }
  void Add(int low, int high) { extents_.emplace_back(low, high); }

 private:
  std::vector<std::pair<int, int>> extents_;
};

// A scale is drawn only over a proper, finite range.
bool Drawable(double min, double max, double scaledMin, double scaledMax) {
  return min < max && std::isfinite(min) && std::isfinite(max) && std::isfinite(scaledMax - scaledMin);
}

std::vector<TTick> LogScaleTicks(double lo, double hi, const std::function<int(double)>& pixelOf) {
  const TLogTicks log = LogTicks(lo, hi);
  std::vector<TTick> ticks;
  for (const auto* list : {&log.MajorTicks, &log.MinorTicks})
    for (const double v : *list) ticks.push_back({LogTickLabel(v), pixelOf(v), true});
  return ticks;
}

// The round ticks of a linear scale that lie within lo..hi.
std::vector<TTick> RoundScaleTicks(double lo, double hi, int maxSteps, const std::function<int(double)>& pixelOf) {
  const TRoundScale scale = RoundScale(lo, hi, maxSteps);
  const double slack = scale.Step * 1e-9;
  std::vector<TTick> ticks;
  for (int i = 0; i <= scale.Steps; ++i) {
    const double v = scale.Tick(i);
    if (lo - slack <= v && v <= hi + slack) ticks.push_back({PlainTickLabel(v, scale.Step), pixelOf(v), true});
  }
  return ticks;
}
}  // namespace

// Scale labels are drawn in the scale font on the control colour; returns
// half the text height, the distance of labels from their ticks.
int TChartPanel::BeginScaleText(const TFont& font) {
  Surface.BrushColor = Color;
  SetTextFont(Surface, font);
  return Surface.TextHeight("X") / 2;
}

void TChartPanel::DrawXScale() {
  if (!Drawable(XMin(), XMax(), ScaledXMin, ScaledXMax)) return;
  const int h = BeginScaleText(ScaleXFont);

  std::vector<TTick> ticks;
  if (LogX()) {
    ticks = LogScaleTicks(XMin(), XMax(), [this](double v) { return DataToPixel(v, YMin()).x(); });
  } else if (RoundTicks) {
    ticks = RoundScaleTicks(XMin(), XMax(), ScaleXTicks(), [this](double v) { return DataToPixel(v, YMin()).x(); });
  } else {
    const TLinearTicks linear = LinearTicks(ScaledXMin, ScaledXMax, ScaleXTicks(), PlotWidth);
    for (int i = 0; i <= linear.Count; ++i)
      ticks.push_back({LinearTickLabel(FromScaleX(ScaledXMin + i * linear.Step), linear.Step),
                       PlotRect.Left + RoundToInt(i * linear.PixelsPerStep), false});
  }

  TLabelExtents drawn;
  for (const TTick& tick : ticks) {
    Surface.PenColor = GridLineColor;
    Surface.Line(tick.Pixel, PlotRect.Bottom, tick.Pixel, PlotRect.Top);
    const int left = tick.Pixel - Surface.TextWidth(tick.Label) / 2;
    const int right = left + Surface.TextWidth(tick.Label);
    if (tick.Crowdable && drawn.Overlaps(left, right)) continue;
    Surface.TextOut(left, PlotRect.Bottom + h, tick.Label);
    drawn.Add(left - 1, right + 1);
  }

  Surface.TextOut((DrawWidth - Surface.TextWidth(ScaleXLabel)) / 2, DrawHeight - 2 * h - 3, ScaleXLabel);
}

int TChartPanel::YLabelLeft(int labelWidth) const {
  switch (AxisType) {
    case xtCent0: return PlotRect.Left + (PlotWidth - labelWidth) / 2;
    case xtQuad1: return PlotRect.Left - labelWidth - 5;
    case xtQuad2: return PlotRect.Right + 5;
    case xtNone: break;
  }
  return PlotRect.Left - Surface.TextWidth("XX");
}

void TChartPanel::DrawYScale() {
  if (!Drawable(YMin(), YMax(), ScaledYMin, ScaledYMax)) return;
  const int h = BeginScaleText(ScaleYFont);

  std::vector<TTick> ticks;
  if (LogY()) {
    ticks = LogScaleTicks(YMin(), YMax(), [this](double v) { return DataToPixel(XMin(), v).y(); });
  } else if (RoundTicks) {
    ticks = RoundScaleTicks(YMin(), YMax(), ScaleYTicks(), [this](double v) { return DataToPixel(XMin(), v).y(); });
  } else {
    const TLinearTicks linear = LinearTicks(ScaledYMin, ScaledYMax, ScaleYTicks(), PlotHeight);
    const double rest = PlotHeight - linear.Count * linear.PixelsPerStep;
    for (int i = 0; i <= linear.Count; ++i)
      ticks.push_back({LinearTickLabel(FromScaleY(ScaledYMin + i * linear.Step), linear.Step),
                       PlotRect.Top + RoundToInt((linear.Count - i) * linear.PixelsPerStep + rest), false});
  }

  TLabelExtents drawn;
  for (const TTick& tick : ticks) {
    Surface.PenColor = GridLineColor;
    Surface.Line(PlotRect.Left, tick.Pixel, PlotRect.Right, tick.Pixel);
    if (tick.Crowdable && drawn.Overlaps(tick.Pixel - h, tick.Pixel + h)) continue;
    Surface.TextOut(YLabelLeft(Surface.TextWidth(tick.Label)), tick.Pixel - h, tick.Label);
    drawn.Add(tick.Pixel - h - 1, tick.Pixel + h + 1);
  }

  const int captionLeft = AxisType == xtQuad2 ? DrawWidth - Surface.TextHeight("X") - 2 : 1;
  const int captionBottom = (Surface.TextWidth(ScaleYLabel) + DrawHeight) / 2 + 2;
  TextOutAngle(Surface, ScaleYLabel, captionLeft, captionBottom, 90);
}

void TChartPanel::DrawAxes() {
  Surface.PenColor = AxesColor;
  const TRect& r = PlotRect;
  switch (AxisType) {
    case xtNone: break;
    case xtCent0:
      Surface.Line(r.Left + PlotWidth / 2, r.Top, r.Left + PlotWidth / 2, r.Bottom);
      Surface.Line(r.Left, r.Top + PlotHeight / 2, r.Right, r.Top + PlotHeight / 2);
      break;
    case xtQuad1:
      Surface.Line(r.Left, r.Top, r.Left, r.Bottom);
      Surface.Line(r.Left, r.Bottom, r.Right, r.Bottom);
      break;
    case xtQuad2:
      Surface.Line(r.Right, r.Top, r.Right, r.Bottom);
      Surface.Line(r.Left, r.Bottom, r.Right, r.Bottom);
      break;
  }
}

void TChartPanel::DrawTitle() {
  Surface.PenColor = AxesColor;
  Surface.BrushColor = Color;
  const int width = Surface.TextWidth(Title);
  int left = (DrawWidth - width) / 2;
  if (TitleAlignment == taLeftJustify) left = 5;
  if (TitleAlignment == taRightJustify) left = DrawWidth - width - 5;
  Surface.TextOut(left, 5, Title);
}

}  // namespace tarvex
