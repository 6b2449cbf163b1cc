// The submittal figures in words: the motor, the two verdicts, the warnings
// beside the status.
#include <gtest/gtest.h>

#include "schedule/core/SubmittalTexts.h"

#include "schedule/core/RowTexts.h"

namespace tarvex {
namespace {

// Judged builds a TEcodesign straight from a verdict and its two figures, so each case below fixes
// what EcodesignText receives; nullopt for both figures stands for a fan outside scope.
TEcodesign Judged(TEcodesignVerdict verdict, std::optional<double> efficiency, std::optional<double> target) {
  TEcodesign ecodesign;
  ecodesign.Verdict = verdict;
  ecodesign.Efficiency = efficiency;
  ecodesign.Target = target;
  return ecodesign;
}

TEST(SubmittalTexts, VerdictsStateFiguresMarginAndOutcome) {
  // The verdict names the regulation as amended, and says it is an estimate.
  const std::pair<TEcodesign, const char*> ecodesign[] = {
      {Judged(TEcodesignVerdict::Meets, 61.24, 58.31),
       "EU ecodesign, Regulation (EU) 2024/1834 as amended by (EU) 2025/2481, category D: efficiency 61.2 %, "
       "minimum 58.3 %, margin +2.9 points: meets (estimated from shaft power)"},
      {Judged(TEcodesignVerdict::Fails, 50.0, 58.31),
       "EU ecodesign, Regulation (EU) 2024/1834 as amended by (EU) 2025/2481, category D: efficiency 50.0 %, "
       "minimum 58.3 %, margin -8.3 points: fails (estimated from shaft power)"},
      {Judged(TEcodesignVerdict::OutsideScope, std::nullopt, std::nullopt),
       "EU ecodesign, Regulation (EU) 2024/1834 as amended by (EU) 2025/2481, category D: outside scope "
       "(estimated from shaft power)"},
  };
  for (const auto& [judged, text] : ecodesign) EXPECT_EQ(EcodesignText(judged), text);

  // One figures object serves all three FEI cases; each pass overwrites both FeiTotal and
  // FeiMeets, so no earlier case leaks into the next.
  TSelectionFigures figures;
  // The index prints to two decimals, so 1.124 reads 1.12; an absent index prints as a dash and an
  // absent verdict as not computed, while the limit 1.00 comes from the second argument.
  const std::tuple<std::optional<double>, std::optional<bool>, const char*> fei[] = {
      {1.124, true, "ASHRAE 90.1 FEI 1.12 (bare shaft, reference motor and transmission, AMCA 208) at the duty, "
                    "limit 1.00: meets"},
      {0.93, false, "ASHRAE 90.1 FEI 0.93 (bare shaft, reference motor and transmission, AMCA 208) at the duty, "
                    "limit 1.00: fails"},
      {std::nullopt, std::nullopt, "ASHRAE 90.1 FEI – (bare shaft, reference motor and transmission, AMCA 208) "
                                   "at the duty, limit 1.00: not computed"},
  };
  for (const auto& [index, meets, text] : fei) {
    figures.FeiTotal = index;
    figures.FeiMeets = meets;
    EXPECT_EQ(FeiVerdictText(figures, 1.0), text);
  }
}

TEST(SubmittalTexts, MotorNamesRatingPolesClassLoadAndInput) {
  TSelectionFigures figures;
  figures.MotorKw = 5.5;
  // The expected texts show the last two values as the load at the duty, 0.8123 as 81 %, and the
  // electric input, 5.4321 as 5.43 kW.
  figures.Motor = {TDrive::Belt, TSpeedControl::Variable, 4, 1500, "IE3", 0.8123, 5.4321};
  EXPECT_EQ(MotorText(figures), "5.5 kW 4-pole IE3");
  TProjectSettings settings;
  settings.Supply = "230 V 1~ 50 Hz";
  const TLabelledTexts expected = {{"Rating", "5.5 kW"},
                                   {"Poles", "4 (1500 rpm synchronous at 50 Hz)"},
                                   {"Drive", "Belt"},
                                   {"Supply", "230 V 1~ 50 Hz"},
                                   {"Minimum class", "IE3 (EU 2019/1781)"},
                                   {"Load at the duty", "81 %"},
                                   {"Electric input", "5.43 kW (estimated)"}};
  EXPECT_EQ(MotorTexts(figures, settings), expected);

  // Clearing the class drops it from the short text and turns entry 4, Minimum class, into no
  // class required; clearing the rating then leaves only the poles.
  figures.Motor.MinimumClass.reset();
  EXPECT_EQ(MotorText(figures), "5.5 kW 4-pole");
  EXPECT_EQ(MotorTexts(figures, settings)[4].second, "no class required");
  figures.MotorKw.reset();
  EXPECT_EQ(MotorText(figures), "4-pole");
}

}  // namespace
}  // namespace tarvex
