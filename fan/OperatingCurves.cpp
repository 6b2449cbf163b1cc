/*
 * Samples the loaded model along flow at one speed. Each point is computed by DutyPointAtSpeed,
 * carried to the site's air, and dropped if it does not compute. The sweep runs on a copy of the
 * fan, so the caller's status and state are left untouched.
 */
#include "fan/OperatingCurves.h"

#include <algorithm>
#include <cmath>

namespace tarvex {

TCurvePointAt OperatingCurvePoint(TFan& fan, double flow, double speed, const TAirDensities& air) {
  const TDutyPoint point = ToSiteAir(DutyPointAtSpeed(fan, flow, speed), air);
  TCurvePointAt at{{point.DutyFlow, point.DutyPower, point.DutyEfficiency}, point.Computed};
  // The power is checked again after the site conversion, since a duty point that computed can
  // still give a non-finite power there.
  at.Computed = at.Computed && std::isfinite(at.Point.Power);
  return at;
}

std::vector<TCurvePoint> OperatingCurves(const TFan& fan, double speed, const TAirDensities& air, int samples) {
  std::vector<TCurvePoint> curve;
  if (!fan.ModelValid) return curve;
  TFan probe = fan;  // the points place flows and may set a data error: the caller's fan stays as it is
  // The flow range follows the fan law Q ∝ n: at half the reference speed both ends halve.
  const double ratio = speed / fan.ModelData.RefSpeed;
  const double low = fan.MinFlow() * ratio;
  const double high = fan.MaxFlow() * ratio;
  const int count = std::max(samples, 2);
  for (int i = 0; i < count; ++i) {
    const double flow = low + (high - low) * i / (count - 1);
    const TCurvePointAt at = OperatingCurvePoint(probe, flow, speed, air);
    if (at.Computed) curve.push_back(at.Point);
  }
  return curve;
}

}  // namespace tarvex
