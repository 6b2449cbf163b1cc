// An answer takes the search's judgement and its point from one speed solve:
// its deviation, whether it qualifies, its status and its point are, to the
// last bit, those of the model solved on its own (DutyDeviation, then
// SolveSiteDutyPoint), over every sample catalogue, in the catalogue's air
// and at a site's.
#include <gtest/gtest.h>

#include <filesystem>

#include "fan/Fan.h"
#include "fan/SiteDuty.h"
#include "selection/ModelChoice.h"
#include "tests/support/SamePoint.h"

using namespace tarvex;

TEST(ModelAnswer, IsTheModelSolvedOnItsOwn) {
  const struct {
    double flow, pressure;
    std::optional<double> site;
  } duties[] = {{1.0, 480, std::nullopt}, {4.0, 900, std::nullopt}, {0.3, 150, std::nullopt},
                {1.0, 480, 0.95},         {2.5, 700, 1.25}};
  for (const auto& entry : std::filesystem::directory_iterator(TARVEX_CATALOGUES)) {
    if (entry.path().extension() != ".tfn") continue;
    for (const auto& duty : duties) {
      SCOPED_TRACE(entry.path().filename().string() + " " + std::to_string(duty.flow));
      TSelectionOptions options;
      options.SiteDensity = duty.site;
      TFan ranked;
      ranked.LoadCatalogue(entry.path());
      for (const TModelAnswer& answer : RankAnswers(ranked, duty.flow, duty.pressure, options)) {
        SCOPED_TRACE(answer.Model);
        TFan alone;
        alone.LoadCatalogue(entry.path());
        alone.SelectModel(answer.Model);
        if (!alone.ModelValid || alone.Status != fsReady) continue;
        alone.Flow = duty.flow;
        alone.PStatic = ToCatalogueAir(duty.pressure, DutyAir(alone, duty.site));
        const double deviation = alone.DutyDeviation();
        EXPECT_EQ(answer.Deviation, deviation);
        EXPECT_EQ(answer.Qualifies, alone.Status == fsReady && deviation < 1.7E308);
        tarvex::test::ExpectSamePoint(answer.Point, SolveSiteDutyPoint(alone, duty.flow, duty.pressure, duty.site));
        EXPECT_EQ(answer.Status, ReportStatus(alone));
      }
    }
  }
}
