#include "fan/SystemCurvePoint.h"

#include <cmath>

#include "fan/LoadProfile.h"
#include "fan/Root.h"
#include "fan/SiteDuty.h"

namespace tarvex {

namespace {

// The system curve's pressure on one fan running at flow.
double OneFanSystemPressure(const TSetSystemCurve& curve, double flow) {
  const bool parallel = curve.Arrangement == TArrangement::Parallel;
  const double setFlow = parallel ? flow * curve.Running : flow;
  const double setPressure = SystemCurvePressure(setFlow, curve.DesignFlow, curve.DesignPressure, curve.Offset);
  return parallel ? setPressure : setPressure / curve.Running;
}

}  // namespace

std::optional<TDutyPoint> SystemPointAtSpeed(TFan& fan, double speed, const TSetSystemCurve& curve,
                                             std::optional<double> siteDensity) {
  const TFanModel& model = fan.ModelData;
  if (!fan.ModelValid || !IsRunningSpeed(speed) || !(model.RefSpeed > 0) || fan.MaxFlow() <= fan.MinFlow())
    return std::nullopt;
  const double ratio = speed / model.RefSpeed;
  // The fan's pressure over the system's: falls from left to right where the
  // two cross, as a fan curve falls and a system curve rises.
  bool numbers = true;
  const auto residual = [&](double flow) {
    const auto pressure = SitePressureAtSpeed(fan, flow, speed, siteDensity);
    if (!pressure) {
      numbers = false;
      return 0.0;
    }
    return *pressure - OneFanSystemPressure(curve, flow);
  };
  const double low = fan.MinFlow() * ratio, high = fan.MaxFlow() * ratio;
  const double atLow = residual(low), atHigh = residual(high);
  if (!numbers || !(atLow >= 0) || !(atHigh <= 0)) return std::nullopt;
  TRootOf root(residual);
  root.SetLimits(100, 1e-9 * (1 + std::fabs(curve.DesignPressure)));
  const double flow = root.SolveBracket(low, high);
  if (root.State != rsConverged || !numbers) return std::nullopt;
  TDutyPoint point = ToSiteAir(DutyPointAtSpeed(fan, flow, speed), DutyAir(fan, siteDensity));
  if (!point.Computed) return std::nullopt;
  point.RootSpeed = speed;
  return point;
}

}  // namespace tarvex
