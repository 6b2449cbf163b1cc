// The sample catalogues that ship with the program are physically plausible,
// and the one a first run opens meets the default duty on its first model.
// The worked example, whose figures are not physically possible, is a test
// fixture and not shipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fan/OperatingPoint.h"
#include "platform/FileSearch.h"

using namespace tarvex;

namespace {

// The samples in the order the window lists them.
std::vector<std::string> SampleFiles() {
  std::vector<std::string> files;
  FindFiles(TARVEX_CATALOGUES "/", "*.tfn", files);
  return files;
}

}  // namespace

TEST(SampleCatalogues, EveryModelHasEfficiencyBelow90PercentAndPowerRisingWithFlow) {
  const std::vector<std::string> files = SampleFiles();
  ASSERT_GE(files.size(), 2u);
  for (const std::string& file : files) {
    TFan fan;
    fan.LoadCatalogue(file);
    ASSERT_EQ(fan.Status, fsReady) << file;
    ASSERT_FALSE(fan.Models.empty()) << file;
    for (const std::string& name : fan.Models) {
      SCOPED_TRACE(file + " " + name);
      fan.SelectModel(name);
      ASSERT_TRUE(fan.ModelValid);
      ASSERT_EQ(fan.Status, fsReady);
      // Along the reference-speed curve, the figures the report would show.
      const double speed = fan.ModelData.RefSpeed;
      double lastPower = 0;
      for (int j = 0; j <= 20; ++j) {
        const double flow = fan.MinFlow() + (fan.MaxFlow() - fan.MinFlow()) * j / 20;
        const double total = fan.StaticPressureAt(flow, speed) + fan.DynamicPressure(flow);
        const double power = fan.ShaftPower(speed);
        const double efficiency = 0.1 * flow * total / power;
        EXPECT_GT(efficiency, 0) << flow;
        EXPECT_LT(efficiency, 90) << flow;
        EXPECT_GT(power, lastPower) << flow;
        lastPower = power;
      }
    }
  }
}

TEST(SampleCatalogues, FirstRunMeetsTheDefaultDutyNearTheFirstModelsBestPoint) {
  TFan fan;
  fan.LoadCatalogue(SampleFiles().front());
  fan.SelectModel(fan.Models.front());
  const TDutyPoint point = SolveDutyPoint(fan, 1.0, 480.0);
  const std::vector<std::string> lines = ReportLines(fan, point);
  ASSERT_EQ(lines.size(), 9u) << lines.front();
  EXPECT_EQ(lines[0].rfind("Fan Speed\t", 0), 0u) << lines[0];  // within the speed limits
  // The duty lies near the nominal flow carried to the operating speed.
  const double nominal = fan.ModelData.NominalFlow * point.DutySpeed / fan.ModelData.RefSpeed;
  EXPECT_NEAR(point.DutyFlow / nominal, 1.0, 0.2);
  EXPECT_GT(point.DutyEfficiency, 70);
}

TEST(SampleCatalogues, WorkedExampleFixtureGivesItsStaticPressuresAndAnImpossibleEfficiency) {
  TFan fan;
  fan.LoadCatalogue(TARVEX_FIXTURES "/AirMovers.tfn");
  fan.SelectModel("BX-315");
  ASSERT_EQ(fan.Status, fsReady);
  const double expected[] = {802.93, 761.60, 691.73, 583.33, 436.40, 240.93};
  ASSERT_EQ(fan.ModelData.PointCount, 6);
  for (int j = 0; j < 6; ++j) EXPECT_NEAR(fan.ModelData.Ps[j], expected[j], 0.005) << j;
  // Its BX-400 has one shaft power for every flow: more air power out than shaft power in.
  fan.SelectModel("BX-400");
  const TDutyPoint point = SolveDutyPoint(fan, 2.2, 500);
  EXPECT_GT(point.DutyEfficiency, 100);
}
