#include "schedule/core/SubmittalTexts.h"

#include "common/Format.h"
#include "fan/FanEnergyIndex.h"
#include "selection/ReadingNumbers.h"
#include "selection/SelectionOutput.h"
#include "schedule/core/RowTexts.h"

namespace tarvex {

namespace {
constexpr const char* kNone = "–";
}  // namespace

TLabelledTexts MotorTexts(const TSelectionFigures& figures, const TProjectSettings& settings) {
  const TMotorData& motor = figures.Motor;
  return {
      {"Rating", figures.MotorKw ? Format("%g kW", *figures.MotorKw) : std::string(kNone) + " (no standard rating)"},
      {"Poles", Format("%d (%d rpm synchronous at 50 Hz)", motor.Poles, motor.SynchronousSpeed)},
      {"Drive", DriveName(motor.Drive)},
      {"Supply", settings.Supply},
      {"Minimum class", motor.MinimumClass ? *motor.MinimumClass + " (EU 2019/1781)" : "no class required"},
      {"Load at the duty", motor.Load ? Format("%0.0f %%", *motor.Load * 100) : kNone},
      {"Electric input", motor.ElectricInput ? PowerReading(*motor.ElectricInput) + " kW (estimated)" : kNone},
  };
}

std::vector<std::string> OctaveBandNames() {
  std::vector<std::string> names;
  for (const double frequency : OctaveBandFrequencies)
    names.push_back(frequency < 1000 ? Format("%0.0f", frequency) : Format("%0.0fk", frequency / 1000));
  return names;
}

std::string SoundPressureText(const TOctaveSound& sound, const TSoundOptions& options) {
  return SoundReading(sound.LpA) + Format(" dB(A) at %g m, ", options.Distance) + DirectivityText(options.Directivity);
}

std::string EcodesignText(const TEcodesign& ecodesign) {
  std::string text = std::string("EU ecodesign, ") + kEcodesignSource + ", category " +
                     CategoryName(ecodesign.Category) + ": ";
  const std::optional<double> margin = ecodesign.Margin();
  if (ecodesign.Verdict != TEcodesignVerdict::OutsideScope && margin)
    text += "efficiency " + EfficiencyReading(*ecodesign.Efficiency) + " %, minimum " +
            EfficiencyReading(*ecodesign.Target) + " %, margin " + (*margin >= 0 ? "+" : "") +
            EfficiencyReading(*margin) + " points: ";
  return text + EcodesignVerdictText(ecodesign.Verdict) + " (estimated from shaft power)";
}

std::string FeiVerdictText(const TSelectionFigures& figures, double limit) {
  const char* verdict = !figures.FeiMeets ? "not computed" : *figures.FeiMeets ? "meets" : "fails";
  return "ASHRAE 90.1 FEI " + FeiText(figures.FeiTotal) + " (" + kFeiBasis + ")" +
         Format(" at the duty, limit %0.2f: ", limit) + verdict;
}

std::optional<TSpecificFanPower> RowSfp(const TRowResult& result) {
  if (result.System) return SetSpecificFanPower(result.System->Design);
  return result.Figures ? result.Figures->Sfp : std::nullopt;
}

std::string SfpClassText(const std::optional<TSpecificFanPower>& sfp, const TProjectSettings& settings) {
  if (!sfp) return kNone;
  std::string text = Format("SFP %d", sfp->Class);
  if (const std::optional<bool> meets = SfpMeets(sfp, settings.SfpLimitClass)) text += ": " + FeiVerdictText(meets);
  return text;
}

std::string IeClassText(const TSelectionFigures& figures) { return figures.Motor.MinimumClass.value_or("none"); }

std::vector<std::string> RegulationTexts(const TRowResult& result, const TProjectSettings& settings) {
  const TSelectionFigures& figures = *result.Figures;
  if (settings.Region == TRegion::Europe)
    return {EcodesignText(figures.Ecodesign),
            "Motor efficiency class, EU 2019/1781: " + IeClassText(figures) + " the least required",
            std::string("Specific fan power, ") + kSfpSource + ": " + SfpText(RowSfp(result), settings.SfpLimitClass)};
  const std::string fei = FeiVerdictText(figures, settings.FeiLimit);
  if (settings.Region == TRegion::NorthAmerica)
    return {FeiRequired(figures.MotorKw) ? fei
                                         : "ASHRAE 90.1 FEI " + FeiText(figures.FeiTotal) + ": not required, motor below 1 hp"};
  return {EcodesignText(figures.Ecodesign), fei};
}

std::vector<std::string> WarningsBesideStatus(const TRowResult& result) {
  std::vector<std::string> texts;
  if (!result.Figures) return texts;
  for (const TSelectionWarning& warning : result.Figures->Warnings)
    if (warning.Text != result.Status) texts.push_back(warning.Text);
  return texts;
}

}  // namespace tarvex
