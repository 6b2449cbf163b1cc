/*
 * Computes the regulation's part-load curves from a loaded fan and explains outside-scope
 * ecodesign verdicts. PartLoadCurves works on a copy of the fan and scales the catalogue curve to
 * each speed share asked for. It converts each point's pressure and shaft power to 1.2 kg/m³ and
 * estimates the electric input there. OutsideScopeReason tests the verdict's conditions in a fixed
 * order and names the first that fails.
 */
#include "maker/PartLoadInformation.h"

#include <algorithm>
#include <cmath>

#include "common/Format.h"
#include "fan/MotorData.h"

namespace tarvex {

namespace {

constexpr double kReferenceDensity = 1.2;  // kg/m³, the regulation's air

}  // namespace

std::vector<TPartLoadCurve> PartLoadCurves(const TFan& fan, TMeasurementCategory category,
                                           const std::vector<double>& shares, int samples) {
  std::vector<TPartLoadCurve> curves;
  const TFanModel& model = fan.ModelData;
  // An invalid model, or a reference speed or density that is not positive (NaN included, through
  // the negated comparisons), gives no curves.
  if (!fan.ModelValid || !(model.RefSpeed > 0) || !(fan.Header.Density > 0)) return curves;
  TFan probe = fan;  // placing flows changes the fan's state; the caller's stays as it is
  const double inherent = HighestAllowedSpeed(model), air = kReferenceDensity / fan.Header.Density;
  const double area = OutletArea(model);
  const TDrive drive = ModelDrive(fan.Header, model);
  for (double share : shares) {
    TPartLoadCurve curve;
    curve.Share = share;
    curve.Speed = inherent * share / 100;
    // Half an rpm of slack at each end absorbs rounding: with a minimum of 900 rpm and an inherent
    // speed of 2000, a share of 45 gives 900 rpm, inside the range.
    curve.WithinSpeedRange = curve.Speed >= model.MinSpeed - 0.5 && curve.Speed <= inherent + 0.5;
    const double ratio = curve.Speed / model.RefSpeed;
    // The flow range is scaled by the speed ratio; samples below 2 still give two points, the two
    // ends.
    const double low = fan.MinFlow() * ratio, high = fan.MaxFlow() * ratio;
    for (int i = 0; i < std::max(samples, 2); ++i) {
      const double flow = low + (high - low) * i / (std::max(samples, 2) - 1);
      double pressure = probe.StaticPressureAt(flow, curve.Speed) * air;
      // For the categories that are not static, the outlet's dynamic pressure at the reference air
      // is added.
      if (!StaticCategory(category) && area > 0) pressure += 0.5 * kReferenceDensity * (flow / area) * (flow / area);
      const auto input = ElectricInputEstimate(drive, probe.ShaftPower(curve.Speed) * air);
      if (!input || !std::isfinite(pressure)) continue;
      // Efficiency in %: 1 m³/s at 500 Pa is 500 W, or 0.5 kW, and over a 1 kW input that gives 50
      // %.
      curve.Points.push_back({flow, pressure, *input, 100 * flow * pressure / 1000 / *input});
    }
    curves.push_back(curve);
  }
  return curves;
}

std::optional<std::string> OutsideScopeReason(const TEcodesign& eco) {
  if (eco.Verdict != TEcodesignVerdict::OutsideScope) return std::nullopt;
  if (EcodesignFanType(eco.Kind) == std::string("not known")) return "the fan type is not known (Kind None)";
  if (!eco.ElectricInput) return "no point of the curve has a shaft power";
  if (!eco.Efficiency) return "the efficiency cannot be computed";
  if (eco.Speed && *eco.Speed >= kEcodesignHighestSpeed)
    return Format("the inherent speed is %0.0f rpm, at or above 8,000 rpm", *eco.Speed);
  if (*eco.ElectricInput < 0.125 || *eco.ElectricInput > 500)
    return Format("the electric input at BEP is %0.3f kW, outside 0.125 to 500 kW", *eco.ElectricInput);
  return "no minimum efficiency applies";
}

}  // namespace tarvex
