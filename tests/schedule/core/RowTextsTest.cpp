// The motor and FEI verdict texts the schedule shows.
#include "schedule/core/RowTexts.h"

#include <gtest/gtest.h>

using namespace tarvex;

TEST(RowTexts, MotorNamesRatingPolesAndTheClassRequiredWhereThereAreThose) {
  const struct {
    // An absent rating drops the leading "kW" part, so the third case reads just "6-pole".
    std::optional<double> rating;
    int poles;
    // An absent class leaves off the trailing class, as in "0.09 kW 8-pole".
    std::optional<std::string> minimumClass;
    std::string text;
  } cases[] = {
      {5.5, 4, "IE3", "5.5 kW 4-pole IE3"},
      {0.37, 2, "IE2", "0.37 kW 2-pole IE2"},
      {std::nullopt, 6, std::nullopt, "6-pole"},  // no standard rating
      {0.09, 8, std::nullopt, "0.09 kW 8-pole"},  // below the regulation
  };
  for (const auto& c : cases) {
    // Built anew in each pass, so no field set by one case reaches the next.
    TSelectionFigures figures;
    figures.MotorKw = c.rating;
    figures.Motor.Poles = c.poles;
    figures.Motor.MinimumClass = c.minimumClass;
    EXPECT_EQ(MotorText(figures), c.text);
  }
}

TEST(RowTexts, FeiVerdictIsEmptyWithoutAnFei) {
  EXPECT_EQ(FeiVerdictText(true), "meets");
  EXPECT_EQ(FeiVerdictText(false), "fails");
  // Without an FEI there is no verdict, so the text is empty rather than "fails".
  EXPECT_EQ(FeiVerdictText(std::nullopt), "");
}
