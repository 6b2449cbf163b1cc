#include "schedule/core/SubmittalTexts.h"

#include "common/Format.h"
#include "common/Translate.h"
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
      {Tx("Motor", "Rating"),
       figures.MotorKw ? Format("%g kW", *figures.MotorKw) : Format(Tx("Motor", "%s (no standard rating)"), kNone)},
      {Tx("Motor", "Poles"),
       Format(Tx("Motor", "%d (%d rpm synchronous at 50 Hz)"), motor.Poles, motor.SynchronousSpeed)},
      {Tx("Motor", "Drive"), Tx("Motor", DriveName(motor.Drive))},
      {Tx("Motor", "Supply"), settings.Supply},
      {Tx("Motor", "Minimum class"),
       motor.MinimumClass ? *motor.MinimumClass + " (EU 2019/1781)" : Tx("Motor", "no class required")},
      {Tx("Motor", "Load at the duty"), motor.Load ? Format("%0.0f %%", *motor.Load * 100) : kNone},
      {Tx("Motor", "Electric input"),
       motor.ElectricInput ? Format(Tx("Motor", "%s kW (estimated)"), PowerReading(*motor.ElectricInput)) : kNone},
  };
}

std::vector<std::string> OctaveBandNames() {
  std::vector<std::string> names;
  for (const double frequency : OctaveBandFrequencies)
    names.push_back(frequency < 1000 ? Format("%0.0f", frequency) : Format("%0.0fk", frequency / 1000));
  return names;
}

std::string SoundPressureText(const TOctaveSound& sound, const TSoundOptions& options) {
  return Format(Tx("Sound", "%s dB(A) at %g m, %s"), SoundReading(sound.LpA), options.Distance,
                Tx("Sound", DirectivityText(options.Directivity)));
}

std::string EcodesignText(const TEcodesign& ecodesign) {
  const std::string verdict = Tx("Verdicts", EcodesignVerdictText(ecodesign.Verdict));
  const std::optional<double> margin = ecodesign.Margin();
  if (ecodesign.Verdict == TEcodesignVerdict::OutsideScope || !margin)
    return Format(Tx("Ecodesign", "EU ecodesign, %s, category %s: %s (estimated from shaft power)"), kEcodesignSource,
                  CategoryName(ecodesign.Category), verdict);
  return Format(Tx("Ecodesign",
                   "EU ecodesign, %s, category %s: efficiency %s %%, minimum %s %%, margin %s points: "
                   "%s (estimated from shaft power)"),
                kEcodesignSource, CategoryName(ecodesign.Category), EfficiencyReading(*ecodesign.Efficiency),
                EfficiencyReading(*ecodesign.Target), (*margin >= 0 ? "+" : "") + EfficiencyReading(*margin), verdict);
}

std::string FeiVerdictText(const TSelectionFigures& figures, double limit) {
  const std::string verdict = !figures.FeiMeets   ? Tx("Verdicts", "not computed")
                              : *figures.FeiMeets ? Tx("Verdicts", "meets")
                                                  : Tx("Verdicts", "fails");
  return Format(Tx("Verdicts", "ASHRAE 90.1 FEI %s (%s) at the duty, limit %0.2f: %s"), FeiText(figures.FeiTotal),
                Tx("Verdicts", kFeiBasis), limit, verdict);
}

std::vector<std::string> WarningsBesideStatus(const TRowResult& result) {
  std::vector<std::string> texts;
  if (!result.Figures) return texts;
  for (const TSelectionWarning& warning : result.Figures->Warnings)
    if (warning.Text != result.Status) texts.push_back(warning.Text);
  return texts;
}

}  // namespace tarvex
