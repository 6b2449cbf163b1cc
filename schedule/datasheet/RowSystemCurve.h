#pragma once
// A row's set of fans as its curve chart shows it: in one fan's terms (each
// of N fans in parallel takes the flow's share at the set's pressure, each of
// N in series the full flow at the pressure's share) and in the catalogue's
// air, as the chart is. The system curve keeps its offset at no flow and
// passes through the duty; each step of the load profile is a point on the
// fan's curve at its speed. Plain data: the chart's drawing is elsewhere.
#include <utility>
#include <vector>

#include "fan/SiteDuty.h"
#include "schedule/core/ScheduleRow.h"

namespace tarvex {

// One step of the load profile where one fan runs.
struct TPartLoadMark {
  double Percent = 100;  // of the design flow
  double Speed = 0;      // rpm
  double Flow = 0;       // m³/s
  double Pressure = 0;   // Pa, static
  bool Ready = false;    // Ready, with the speed within the model's limits
};

struct TRowSystemCurve {
  double DesignFlow = 0;      // m³/s, one fan's share of the duty
  double DesignPressure = 0;  // Pa, static
  double Offset = 0;          // Pa, one fan's share of the system's pressure at no flow
  std::vector<TPartLoadMark> PartLoad;  // the steps whose point was computed
};

// The row's duty and system as one fan of its set meets them, pressures
// referred to the catalogue's air.
TRowSystemCurve RowSystemCurve(const TScheduleRow& row, const TRowResult& result, const TAirDensities& air);

// The curve at samples flows evenly from flowLow to flowHigh, keeping the
// points whose pressure lies from pressureLow to pressureHigh; (flow, pressure).
std::vector<std::pair<double, double>> SystemCurvePoints(const TRowSystemCurve& curve, double flowLow, double flowHigh,
                                                         double pressureLow, double pressureHigh, int samples);

}  // namespace tarvex
