#include "fan/Ecodesign.h"

#include <cctype>
#include <cmath>

#include "fan/MotorData.h"

namespace tarvex {

namespace {

constexpr double kReferenceDensity = 1.2;  // kg/m³, the regulation's air
constexpr double kLowestInput = 0.125;     // kW: smaller fans are outside its scope
constexpr double kHighestInput = 500;      // kW: larger ones too

// KindNames order: None, FCC, BCC, Prop, Axial, Radial, Mixed.
enum : std::uint8_t { kNone = 0, kFcc = 1, kBcc = 2, kProp = 3, kAxial = 4, kRadial = 5, kMixed = 6 };

// A catalogue point carried to the highest allowed speed and the regulation's
// air: flow, pressure on the category's basis, shaft power.
struct TPoint {
  double Flow = 0;
  double Pressure = 0;
  double ShaftPower = 0;
};

// The point of best fan efficiency on the category's pressure, at reference
// speed and the catalogue's air; none when no point has a shaft power.
std::optional<TPoint> BestPoint(const TFan& fan, TMeasurementCategory category) {
  const TFanModel& model = fan.ModelData;
  const double area = OutletArea(model);
  std::optional<TPoint> best;
  double bestEfficiency = 0;
  for (std::size_t j = 0; j < model.Qa.size() && j < model.Ps.size() && j < model.Pw.size(); ++j) {
    if (!(model.Pw[j] > 0)) continue;
    double pressure = model.Ps[j];
    if (!StaticCategory(category) && area > 0) {
      const double velocity = model.Qa[j] / area;
      pressure += 0.5 * fan.Header.Density * velocity * velocity;
    }
    const double efficiency = model.Qa[j] * pressure / model.Pw[j];
    if (!best || efficiency > bestEfficiency) {
      best = TPoint{model.Qa[j], pressure, model.Pw[j]};
      bestEfficiency = efficiency;
    }
  }
  return best;
}

}  // namespace

const char* CategoryName(TMeasurementCategory category) {
  static constexpr const char* kNames[] = {"A", "B", "C", "D"};
  return kNames[static_cast<int>(category)];
}

std::optional<TMeasurementCategory> CategoryFromName(const char* name) {
  if (name == nullptr || name[0] == '\0' || name[1] != '\0') return std::nullopt;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'D') return std::nullopt;
  return static_cast<TMeasurementCategory>(letter - 'A');
}

bool StaticCategory(TMeasurementCategory category) {
  return category == TMeasurementCategory::A || category == TMeasurementCategory::C;
}

const char* EcodesignVerdictText(TEcodesignVerdict verdict) {
  switch (verdict) {
    case TEcodesignVerdict::Meets:
      return "meets";
    case TEcodesignVerdict::Fails:
      return "fails";
    case TEcodesignVerdict::OutsideScope:
      break;
  }
  return "outside scope";
}

std::optional<double> EfficiencyGrade(std::uint8_t kind, TMeasurementCategory category, double electricInput) {
  const bool isStatic = StaticCategory(category);
  switch (kind) {
    case kProp:
    case kAxial:
      return isStatic ? 50 : 64;
    case kFcc:
      if (electricInput < 5) return isStatic ? 52 : 57;
      return isStatic ? 64 : 67;
    case kBcc:
    case kRadial:
      return isStatic ? 64 : 67;
    case kMixed:
      return isStatic ? 57 : 67;
    default:
      return std::nullopt;
  }
}

std::optional<double> EcodesignTarget(std::uint8_t kind, TMeasurementCategory category, double electricInput) {
  const auto grade = EfficiencyGrade(kind, category, electricInput);
  if (!grade || !(electricInput > 0)) return std::nullopt;
  if (electricInput < 10) return 4.56 * std::log(electricInput) - 10.5 + *grade;
  return 1.1 * std::log(electricInput) - 2.6 + *grade;
}

std::optional<double> TEcodesign::Margin() const {
  if (!Efficiency || !Target) return std::nullopt;
  return *Efficiency - *Target;
}

TEcodesign Ecodesign(const TFan& fan, TMeasurementCategory category) {
  TEcodesign result;
  result.Category = category;
  const TFanModel& model = fan.ModelData;
  const auto best = BestPoint(fan, category);
  if (!best || !(model.RefSpeed > 0) || !(fan.Header.Density > 0)) return result;
  const double speedRatio = HighestAllowedSpeed(model) / model.RefSpeed;
  const double densityRatio = kReferenceDensity / fan.Header.Density;
  const double flow = best->Flow * speedRatio;
  const double pressure = best->Pressure * speedRatio * speedRatio * densityRatio;
  const double shaftPower = best->ShaftPower * speedRatio * speedRatio * speedRatio * densityRatio;
  result.Flow = flow;
  result.Pressure = pressure;
  result.ElectricInput = ElectricInputEstimate(ModelDrive(fan.Header, model), shaftPower);
  if (!result.ElectricInput || !std::isfinite(flow * pressure)) return result;
  result.Efficiency = 100 * flow * pressure / 1000 / *result.ElectricInput;
  const bool inScope = *result.ElectricInput >= kLowestInput && *result.ElectricInput <= kHighestInput;
  result.Target = EcodesignTarget(fan.Header.Kind, category, *result.ElectricInput);
  if (!inScope || !result.Target) return result;
  result.Verdict = *result.Efficiency >= *result.Target ? TEcodesignVerdict::Meets : TEcodesignVerdict::Fails;
  return result;
}

}  // namespace tarvex
