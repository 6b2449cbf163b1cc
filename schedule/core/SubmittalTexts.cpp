/*
 * Builds the translated texts of a row's submittal: the motor's labelled lines, the octave band
 * names, the sound pressure, and the regulation verdicts for the project's region. Each function
 * takes a row's figures or result and the project settings, and returns strings made with Tx and
 * Format. kNone stands wherever a figure is absent. RegulationTexts puts together the ecodesign,
 * motor class, SFP and FEI texts.
 */
#include "schedule/core/SubmittalTexts.h"

#include "common/Format.h"
#include "common/Translate.h"
#include "fan/FanEnergyIndex.h"
#include "selection/ReadingNumbers.h"
#include "selection/SelectionOutput.h"
#include "schedule/core/RowTexts.h"

namespace tarvex {

namespace {
// The dash shown in place of a figure that was not computed.
constexpr const char* kNone = "–";
}  // namespace

// Without a standard rating, the Rating line reads "– (no standard rating)". The load is a
// fraction shown as a percent, so a Load of 0.85 reads "85 %".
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

// Bands below 1000 Hz are named by their whole frequency and the rest in thousands with a k: 500
// gives "500" and 2000 gives "2k".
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

// Outside the scope, or with no margin, only the verdict is given; otherwise the efficiency, the
// minimum and the margin come before it. A margin of zero or above gets a "+" in front of it.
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

// An empty FeiMeets reads "not computed", not a failure.
std::string FeiVerdictText(const TSelectionFigures& figures, double limit) {
  const std::string verdict = !figures.FeiMeets   ? Tx("Verdicts", "not computed")
                              : *figures.FeiMeets ? Tx("Verdicts", "meets")
                                                  : Tx("Verdicts", "fails");
  return Format(Tx("Verdicts", "ASHRAE 90.1 FEI %s (%s) at the duty, limit %0.2f: %s"), FeiText(figures.FeiTotal),
                Tx("Verdicts", kFeiBasis), limit, verdict);
}

// A set's SFP at its design point comes before the figures' own SFP for the single fan.
std::optional<TSpecificFanPower> RowSfp(const TRowResult& result) {
  if (result.System) return SetSpecificFanPower(result.System->Design);
  return result.Figures ? result.Figures->Sfp : std::nullopt;
}

// When there is no verdict against the project's limit class, the text gives the class alone.
std::string SfpClassText(const std::optional<TSpecificFanPower>& sfp, const TProjectSettings& settings) {
  if (!sfp) return kNone;
  const std::optional<bool> meets = SfpMeets(sfp, settings.SfpLimitClass);
  if (!meets) return Format("SFP %d", sfp->Class);
  return Format(Tx("Verdicts", "SFP %d: %s"), sfp->Class, FeiVerdictText(meets));
}

std::string IeClassText(const TSelectionFigures& figures) {
  // Reads "none" when no minimum motor class is required.
  return figures.Motor.MinimumClass.value_or(Tx("Verdicts", "none"));
}

// Requires result.Figures to hold a value, since it is dereferenced without a check. Europe gets
// three lines; North America gets the FEI line alone, replaced by "not required" when FeiRequired
// says so; any other region gets the ecodesign and FEI lines.
std::vector<std::string> RegulationTexts(const TRowResult& result, const TProjectSettings& settings) {
  const TSelectionFigures& figures = *result.Figures;
  if (settings.Region == TRegion::Europe)
    return {EcodesignText(figures.Ecodesign),
            Format(Tx("Verdicts", "Motor efficiency class, EU 2019/1781: %s the least required"), IeClassText(figures)),
            Format(Tx("Verdicts", "Specific fan power, %s: %s"), kSfpSource,
                   SfpText(RowSfp(result), settings.SfpLimitClass))};
  const std::string fei = FeiVerdictText(figures, settings.FeiLimit);
  if (settings.Region == TRegion::NorthAmerica)
    return {FeiRequired(figures.MotorKw) ? fei
                                         : Format(Tx("Verdicts", "ASHRAE 90.1 FEI %s: not required, motor below 1 hp"),
                                                  FeiText(figures.FeiTotal))};
  return {EcodesignText(figures.Ecodesign), fei};
}

// Warnings whose text equals the status are left out so they are not shown twice. The list is
// empty when the row has no figures.
std::vector<std::string> WarningsBesideStatus(const TRowResult& result) {
  std::vector<std::string> texts;
  if (!result.Figures) return texts;
  for (const TSelectionWarning& warning : result.Figures->Warnings)
    if (warning.Text != result.Status) texts.push_back(warning.Text);
  return texts;
}

}  // namespace tarvex
