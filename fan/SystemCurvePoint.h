#pragma once
// Where a fan held at one speed really runs on a variable-air-volume system:
// the crossing of its curve at that speed with the system curve, for a fan
// whose speed cannot follow the duty further (at a speed limit).
#include <optional>

#include "fan/FanSet.h"
#include "fan/OperatingPoint.h"

namespace tarvex {

// The system curve a set of fans runs on: p0 + (p_design − p0)·(Q / Q_design)²
// of the set's flow and site pressure, shared among the set's running fans.
struct TSetSystemCurve {
  double DesignFlow = 0;      // m³/s, the set's
  double DesignPressure = 0;  // Pa, the set's, at site air
  double Offset = 0;          // Pa, at no flow
  TArrangement Arrangement = TArrangement::Parallel;
  int Running = 1;
};

// One fan's operating point, at site air, where its curve at speed crosses
// the curve of the set; none when the two do not cross within the model's
// catalogue flows at that speed. The fan is left at that point.
std::optional<TDutyPoint> SystemPointAtSpeed(TFan& fan, double speed, const TSetSystemCurve& curve,
                                             std::optional<double> siteDensity);

}  // namespace tarvex
