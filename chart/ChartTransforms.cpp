// Ranges, the plot rectangle and the transforms between data and pixels.
#include <algorithm>
#include <cmath>

#include "chart/ChartPanel.h"
#include "common/Rounding.h"

namespace tarvex {

namespace {
// Scaled value of a non-positive number on a logarithmic axis (log10 of 0.01).
constexpr double kLogFloor = -2;
// Pixel offsets are kept within this distance of the plot, so wild data never
// overflows integers or sends line drawing on a long walk.
constexpr long double kFarAway = 1e6;

// Examples: 1000 gives 3, while 0 and -5 both give -2.
double ToLog(double value) {
  const double scaled = value > 0 ? std::log10(value) : kLogFloor;
  return std::isnan(scaled) ? kLogFloor : scaled;
}

// Example: 2.5e9 clamps to 1000000, and -3.7 truncates to -3.
int PixelOffset(long double offset) { return TruncToInt(static_cast<double>(std::clamp(offset, -kFarAway, kFarAway))); }

long double FactorOf(int pixels, double scaledMin, double scaledMax) {
  // Equal ends would divide by zero, so the span counts as 1 there.
  return scaledMax == scaledMin ? pixels / 1.0L : pixels / static_cast<long double>(scaledMax - scaledMin);
}

double PixelToScaled(int pixels, long double factor, double scaledMin) {
  return static_cast<double>(pixels / factor + scaledMin);
}

// Examples: 4, 4 becomes 2, 6, and 0, 0 becomes 0, 1.
void EqualEndsApart(double& min, double& max) {
  if (min != max) return;
  if (min == 0) {
    max = 1;
  } else {
    min *= 0.5;
    max *= 1.5;
  }
}
}  // namespace

double TChartPanel::ToScaleX(double value) const { return LogX() ? ToLog(value) : value; }
double TChartPanel::ToScaleY(double value) const { return LogY() ? ToLog(value) : value; }
double TChartPanel::FromScaleX(double scaled) const { return LogX() ? std::pow(10.0, scaled) : scaled; }
double TChartPanel::FromScaleY(double scaled) const { return LogY() ? std::pow(10.0, scaled) : scaled; }

void TChartPanel::SetRange(double xMin, double xMax, double yMin, double yMax) {
  // The X range is set before the Y range. Each end is scaled under the scale type that is current
  // at the call.
  SetXRange(xMin, xMax);
  SetYRange(yMin, yMax);
}

void TChartPanel::SetXRange(double min, double max) {
  EqualEndsApart(min, max);
  SetXMin(min);
  SetXMax(max);
}

void TChartPanel::SetYRange(double min, double max) {
  EqualEndsApart(min, max);
  SetYMin(min);
  SetYMax(max);
}

void TChartPanel::CalcLayout() {
  PlotRect = {LeftMargin, TopMargin, DrawWidth - RightMargin, DrawHeight - BottomMargin};
  PlotWidth = PlotRect.Right - PlotRect.Left;
  PlotHeight = PlotRect.Bottom - PlotRect.Top;
  // The factors read the scaled ranges as they are at this call. A range set later reaches
  // DataToPixel and PixelToData only once this runs again. Example: 400 pixels over 1..10 gives
  // 400 / 9 ≈ 44.4.
  XFactor = FactorOf(PlotWidth, ScaledXMin, ScaledXMax);
  YFactor = FactorOf(PlotHeight, ScaledYMin, ScaledYMax);
}

QPoint TChartPanel::DataToPixel(double x, double y) const {
  // Pixel y grows downward, so the Y offset is taken from Bottom. Example: scaled x 5.5 on 1..10
  // at a factor of 44.4 lands 199 pixels right of Left.
  return {PlotRect.Left + PixelOffset((ToScaleX(x) - ScaledXMin) * XFactor),
          PlotRect.Bottom - PixelOffset((ToScaleY(y) - ScaledYMin) * YFactor)};
}

TRealPoint TChartPanel::PixelToData(int px, int py) const {
  TRealPoint data;
  // A zero factor leaves that coordinate at 0.
  if (XFactor != 0) data.X = FromScaleX(PixelToScaled(px - PlotRect.Left, XFactor, ScaledXMin));
  if (YFactor != 0) data.Y = FromScaleY(PixelToScaled(PlotRect.Bottom - py, YFactor, ScaledYMin));
  return data;
}

bool TChartPanel::InPlotArea(int px, int py) const {
  // All four edges count as inside.
  return PlotRect.Left <= px && px <= PlotRect.Right && PlotRect.Top <= py && py <= PlotRect.Bottom;
}

bool TChartPanel::InDataRange(double x, double y) const {
  // The ends are compared in scaled form, so on a logarithmic axis a non-positive value is tested
  // as if it were 0.01.
  const double sx = ToScaleX(x);
  const double sy = ToScaleY(y);
  return ScaledYMin <= sy && sy <= ScaledYMax && ScaledXMin <= sx && sx <= ScaledXMax;
}

}  // namespace tarvex
