/*
 * Judges a loaded model against the minimum efficiency for its type and category. CurvePoint gives
 * pressure and shaft power at a flow. BestPoint samples the catalogue's flow span and narrows the
 * best sample by golden-section search. Ecodesign carries that point by the fan laws to the
 * highest allowed speed and the reference density. It then estimates the electric input, and sets
 * the efficiency, grade, target and verdict. Each step that cannot go on returns the partly filled
 * result, whose verdict stays OutsideScope.
 */
#include "fan/Ecodesign.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/Translate.h"
#include "fan/Maths.h"
#include "fan/MotorData.h"

namespace tarvex {

namespace {

constexpr double kReferenceDensity = 1.2;  // kg/m³, the regulation's air
constexpr double kLowestInput = 0.125;     // kW: smaller fans are outside its scope
constexpr double kHighestInput = 500;      // kW: larger ones too

// KindNames order: None, FCC, BCC, Prop, Axial, Radial, Mixed.
enum : std::uint8_t { kNone = 0, kFcc = 1, kBcc = 2, kProp = 3, kAxial = 4, kRadial = 5, kMixed = 6 };

// A point of the curve: flow, pressure on the category's basis, shaft power.
struct TPoint {
  double Flow = 0;
  double Pressure = 0;
  double ShaftPower = 0;
  // Returns zero when there is no shaft power, so such a point never beats a real one.
  double Efficiency() const { return ShaftPower > 0 ? Flow * Pressure / ShaftPower : 0; }
};

// The model's point at a flow at reference speed and the catalogue's air:
// static pressure from the fitted curve as the duty solve reads it (the
// catalogue's points joined where the fit failed), shaft power between the
// catalogue's points, and the outlet's dynamic pressure for a total category.
TPoint CurvePoint(const TFan& fan, TMeasurementCategory category, double flow) {
  const TFanModel& model = fan.ModelData;
  const TLocation at = Locate(model.Qa, model.PointCount, flow);
  // A FitStatus of 0 means the fit succeeded and its polynomial is used. Any other status falls
  // back to the catalogue's static pressures.
  double pressure = fan.FitStatus == 0 ? EvalPolynomial(fan.Coeffs, flow) : Interpolate(model.Ps, at);
  const double area = OutletArea(model);
  // Total categories (B, D) add the outlet's dynamic pressure. An outlet area of zero leaves the
  // static pressure unchanged.
  if (!StaticCategory(category) && area > 0) {
    const double velocity = flow / area;
    pressure += 0.5 * fan.Header.Density * velocity * velocity;
  }
  return {flow, pressure, Interpolate(model.Pw, at)};
}

// The point of best efficiency on the category's pressure over the model's
// catalogue flows, at reference speed and the catalogue's air: the best of
// evenly spaced flows, then narrowed by golden-section search between its
// neighbours (Kiefer, Proc. AMS 4 (1953) 502-506). None when no point has a
// shaft power.
std::optional<TPoint> BestPoint(const TFan& fan, TMeasurementCategory category) {
  const TFanModel& model = fan.ModelData;
  const std::size_t n = std::min({static_cast<std::size_t>(std::max(model.PointCount, 0)), model.Qa.size(),
                                  model.Ps.size(), model.Pw.size()});
  // Fewer than two points, or a last flow not above the first, leaves no span to search.
  if (n < 2 || !(model.Qa[n - 1] > model.Qa[0])) return std::nullopt;
  constexpr int kSamples = 64;
  // Sixty-four intervals give 65 samples. For flows from 1 to 5, step = 0.0625.
  const double low = model.Qa[0], step = (model.Qa[n - 1] - low) / kSamples;
  int best = -1;
  double bestEfficiency = 0;
  for (int i = 0; i <= kSamples; ++i) {
    const TPoint point = CurvePoint(fan, category, low + i * step);
    // Non-finite efficiencies are skipped. The strict comparison keeps the first of equal samples.
    if (point.ShaftPower > 0 && std::isfinite(point.Efficiency()) && (best < 0 || point.Efficiency() > bestEfficiency)) {
      best = i;
      bestEfficiency = point.Efficiency();
    }
  }
  if (best < 0) return std::nullopt;
  // The bracket spans the best sample's neighbours and is clamped at the ends: best = 0 gives low
  // to low + step.
  double a = low + std::max(best - 1, 0) * step, b = low + std::min(best + 1, kSamples) * step;
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  const auto efficiency = [&](double flow) { return CurvePoint(fan, category, flow).Efficiency(); };
  // Each pass shrinks the bracket by about 0.618, so 60 passes cut it to about 3e-13 of its width.
  // The loop stops earlier once the bracket falls below a relative 1e-12.
  for (int i = 0; i < 60 && b - a > 1e-12 * (1 + std::fabs(b)); ++i) {
    const double left = b - ratio * (b - a), right = a + ratio * (b - a);
    // Both inner efficiencies are recomputed on every pass. Ties keep the left part.
    if (efficiency(left) >= efficiency(right)) b = right;
    else a = left;
  }
  const TPoint narrowed = CurvePoint(fan, category, (a + b) / 2);
  const TPoint sampled = CurvePoint(fan, category, low + best * step);
  // The search assumes a single peak inside the bracket. The sampled point is returned instead
  // whenever the narrowed point has no shaft power or is less efficient.
  return narrowed.ShaftPower > 0 && narrowed.Efficiency() >= sampled.Efficiency() ? narrowed : sampled;
}

}  // namespace

const char* CategoryName(TMeasurementCategory category) {
  static constexpr const char* kNames[] = {"A", "B", "C", "D"};
  // Indexed by the enum's value, so the enum's order must stay A to D.
  return kNames[static_cast<int>(category)];
}

std::optional<TMeasurementCategory> CategoryFromName(const char* name) {
  // Only a single character is accepted; "AB" or an empty string gives none.
  if (name == nullptr || name[0] == '\0' || name[1] != '\0') return std::nullopt;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'D') return std::nullopt;
  // Relies on the enum values being 0 to 3 in letter order.
  return static_cast<TMeasurementCategory>(letter - 'A');
}

bool StaticCategory(TMeasurementCategory category) {
  return category == TMeasurementCategory::A || category == TMeasurementCategory::C;
}

const char* EcodesignVerdictText(TEcodesignVerdict verdict) {
  switch (verdict) {
    case TEcodesignVerdict::Meets:
      return TxNoop("Verdicts", "meets");
    case TEcodesignVerdict::Fails:
      return TxNoop("Verdicts", "fails");
    case TEcodesignVerdict::OutsideScope:
      break;
  }
  // Reached for OutsideScope and for any value outside the enum.
  return TxNoop("Verdicts", "outside scope");
}

std::optional<double> EfficiencyGrade(std::uint8_t kind, TMeasurementCategory category, double electricInput) {
  const bool isStatic = StaticCategory(category);
  switch (kind) {
    case kProp:
    case kAxial:
      return isStatic ? 50 : 64;
    case kFcc:
      // Forward-curved fans below 5 kW have a lower grade than those from 5 kW up.
      if (electricInput < 5) return isStatic ? 52 : 57;
      return isStatic ? 64 : 67;
    case kBcc:
    case kRadial:
      return isStatic ? 64 : 67;
    case kMixed:
      return isStatic ? 57 : 67;
    // kNone and any index past kMixed have no grade, so they also have no target and no verdict.
    default:
      return std::nullopt;
  }
}

const char* EcodesignFanType(std::uint8_t kind) {
  switch (kind) {
    case kProp:
    case kAxial:
      return TxNoop("Ecodesign", "axial");
    case kFcc:
      return TxNoop("Ecodesign", "centrifugal forward curved");
    case kBcc:
      return TxNoop("Ecodesign", "centrifugal backward curved");
    case kRadial:
      return TxNoop("Ecodesign", "centrifugal radial bladed");
    case kMixed:
      return TxNoop("Ecodesign", "mixed flow");
    default:
      return TxNoop("Ecodesign", "not known");
  }
}

std::optional<double> EcodesignTarget(std::uint8_t kind, TMeasurementCategory category, double electricInput) {
  const auto grade = EfficiencyGrade(kind, category, electricInput);
  // The logarithm needs an input above zero.
  if (!grade || !(electricInput > 0)) return std::nullopt;
  // Kind BCC, category D (grade 67) at 2 kW: 4.56 × ln 2 − 10.5 + 67 ≈ 59.66 %. The two formulas
  // meet close to N at 10 kW.
  if (electricInput < 10) return 4.56 * std::log(electricInput) - 10.5 + *grade;
  return 1.1 * std::log(electricInput) - 2.6 + *grade;
}

std::optional<double> TEcodesign::Margin() const {
  if (!Efficiency || !Target) return std::nullopt;
  return *Efficiency - *Target;
}

TEcodesign Ecodesign(const TFan& fan, TMeasurementCategory category) {
  TEcodesign result;
  const TFanModel& model = fan.ModelData;
  result.Maker = fan.Header.Maker;
  result.Model = model.ModelName;
  result.Kind = fan.Header.Kind;
  result.Category = category;
  // Set before any early return, so it is reported even when no verdict follows.
  result.VsdAssumed = ModelSpeedControl(model) == TSpeedControl::Variable;
  const auto best = BestPoint(fan, category);
  // Without a best point, a positive reference speed or a positive density, the result ends with
  // only its identity fields set.
  if (!best || !(model.RefSpeed > 0) || !(fan.Header.Density > 0)) return result;
  const double speed = HighestAllowedSpeed(model);
  const double speedRatio = speed / model.RefSpeed;
  const double densityRatio = kReferenceDensity / fan.Header.Density;
  const double flow = best->Flow * speedRatio;
  const double pressure = best->Pressure * speedRatio * speedRatio * densityRatio;
  // Flow scales with the speed ratio, pressure with its square, and power with its cube; both
  // pressure and power also scale with the density ratio. Speed 2900 from a reference of 1450 at
  // 1.2 kg/m³ doubles the flow, quadruples the pressure and multiplies the power by 8.
  const double shaftPower = best->ShaftPower * speedRatio * speedRatio * speedRatio * densityRatio;
  result.Speed = speed;
  result.Flow = flow;
  result.Pressure = pressure;
  result.ElectricInput = ElectricInputEstimate(ModelDrive(fan.Header, model), shaftPower);
  if (!result.ElectricInput || !std::isfinite(flow * pressure)) return result;
  // Flow in m³/s times pressure in Pa gives W, and /1000 gives kW. For example, 2 m³/s at 600 Pa
  // is 1.2 kW; over an input of 2 kW, that is 60 %.
  result.Efficiency = 100 * flow * pressure / 1000 / *result.ElectricInput;
  const bool inScope = *result.ElectricInput >= kLowestInput && *result.ElectricInput <= kHighestInput &&
                       speed < kEcodesignHighestSpeed;
  // Grade and target are filled even when the fan is out of scope, so they can be shown next to
  // the OutsideScope verdict.
  result.Grade = EfficiencyGrade(fan.Header.Kind, category, *result.ElectricInput);
  result.Target = EcodesignTarget(fan.Header.Kind, category, *result.ElectricInput);
  if (!inScope || !result.Target) return result;
  result.Verdict = *result.Efficiency >= *result.Target ? TEcodesignVerdict::Meets : TEcodesignVerdict::Fails;
  return result;
}

}  // namespace tarvex
