#pragma once
// The shaft power and the efficiency of the loaded model against flow at one
// speed, in the air of a site: what a datasheet draws beside the fan curve.
// Each point is derived as the operating point is (DutyPointAtSpeed), so the
// curves pass through the duty's own figures. Power scales with the site's
// density over the catalogue's; flow and efficiency do not.
#include <vector>

#include "fan/SiteDuty.h"

namespace tarvex {

struct TCurvePoint {
  double Flow = 0;        // m³/s
  double Power = 0;       // kW, shaft power at the site's density
  double Efficiency = 0;  // %
};

// The point at a flow and speed (rpm); Computed false when a figure there is
// beyond the range of numbers.
struct TCurvePointAt {
  TCurvePoint Point;
  bool Computed = false;
};
TCurvePointAt OperatingCurvePoint(TFan& fan, double flow, double speed, const TAirDensities& air);

// samples points (at least two) evenly over the model's flow range carried to
// speed by the fan laws, in order of flow; points that cannot be computed are
// left out. Empty for a model that is not valid. The fan is only read.
std::vector<TCurvePoint> OperatingCurves(const TFan& fan, double speed, const TAirDensities& air, int samples);

}  // namespace tarvex
