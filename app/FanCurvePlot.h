#pragma once
// What the Fan Selector window puts on its chart: the model's fan curves over
// its speed range, the reference curve, the curve at the operating speed, the
// system curve through the operating point, and markers for the requested
// duty and the operating point. Everything is in base units (m³/s, Pa).
#include "fan/Fan.h"
#include "fan/OperatingPoint.h"
#include "platform/Colors.h"

namespace tarvex {

// The curves' colours.
inline constexpr TColor kFanCurveColor = 0xE6D8AD;     // light blue
inline constexpr TColor kRefCurveColor = 0x808080;     // grey
inline constexpr TColor kDutyCurveColor = 0xFF0000;    // blue
inline constexpr TColor kSystemCurveColor = 0x0000FF;  // red

class TChartPanel;

// The plotted ranges; mouse positions outside them do not count.
struct TPlotRange {
  double FlowMin = 1, FlowMax = 10;
  double PressMin = 1, PressMax = 10;
  bool Contains(double flow, double pressure) const {
    return FlowMin <= flow && flow <= FlowMax && PressMin <= pressure && pressure <= PressMax;
  }
};

// The chart's design settings: margins, colours, fonts, ticks, captions.
void SetUpCurvePanel(TChartPanel& chart);

// Flow range in steps of 0.25 m³/s and pressure range in steps of 25 Pa, from
// the data at the lowest and highest speed; set on the chart. A model that
// gives no finite range (or none at all) leaves the range from the first
// value that could not be computed on as it was.
void SetPlotRange(TChartPanel& chart, const TFan& fan, TPlotRange& range);

// Adds the fan's static pressure curve at speed (rpm) over the data flows
// carried to that speed by the fan laws; nothing is drawn.
void AddScaledCurve(TChartPanel& chart, TFan& fan, TColor color, double speed);

// Clears the chart and draws every series of the operating point; the
// requested duty is what the edits hold. A model whose load stopped shows
// no curves.
void PlotCurves(TChartPanel& chart, TFan& fan, const TDutyPoint& duty, double requestedFlow, double requestedPressure);

}  // namespace tarvex
