/*
 * Gathers a model's ecodesign result and part-load curves, and formats the texts that catalogue
 * info shows of them.
 */
#include "cli/ModelInformation.h"

#include "common/Format.h"
#include "fan/MotorData.h"

namespace tarvex {

TModelInformation InformationOf(const TFan& fan, TMeasurementCategory category, const std::vector<double>& shares) {
  TModelInformation info;
  info.Eco = Ecodesign(fan, category);
  info.FixedSpeed = ModelSpeedControl(fan.ModelData) == TSpeedControl::Fixed;
  // A fixed-speed model gets one curve at 100 % of its speed, whatever shares were asked for.
  info.Curves = PartLoadCurves(fan, category, info.FixedSpeed ? std::vector<double>{100} : shares, kCurvePoints);
  return info;
}

std::string VerdictText(const TEcodesign& eco) {
  if (const auto reason = OutsideScopeReason(eco)) return std::string("outside scope: ") + *reason;
  // Reached only when OutsideScopeReason gives no reason.
  const double margin = *eco.Margin();
  // Example: a margin of 3.24 prints "+3.2"; a negative one carries its own minus sign.
  return Format("%s (margin %s%0.1f percentage points, estimated)", EcodesignVerdictText(eco.Verdict),
                margin >= 0 ? "+" : "", margin);
}

std::string CurveTitle(const TPartLoadCurve& curve) {
  // %g keeps shares short: 45 prints as 45, 12.5 as 12.5.
  return Format("%g %% of the inherent speed, %0.0f rpm%s", curve.Share, curve.Speed,
                curve.WithinSpeedRange ? "" : " (below the model's lowest speed)");
}

std::vector<std::string> PartLoadFigures(const TPartLoadCurve& curve, const TPartLoadCurvePoint& point) {
  return {Format("%0.3f", point.Flow), Format("%0.0f", point.Pressure), Format("%0.3f", point.ElectricInput),
          Format("%0.0f", curve.Speed), Format("%0.1f", point.Efficiency)};
}

}  // namespace tarvex
