#include "fan/OperatingCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "tests/fan/TempCatalogue.h"

using namespace tarvex;
using tarvex::test::kExampleCatalogue;
using tarvex::test::OpenFan;
using tarvex::test::TempCatalogue;

namespace {

void ExpectSameFigure(double curve, double duty, const char* what) {
  EXPECT_NEAR(curve, duty, 1e-9 * std::abs(duty)) << what;
}

}  // namespace

// The curves pass through the operating point: at the duty's flow and speed
// they give the duty's shaft power and efficiency, in the catalogue's air and
// in lighter and denser site air.
TEST(OperatingCurves, PassThroughTheDutyPoint) {
  TempCatalogue file(kExampleCatalogue);
  struct TCase {
    const char* model;
    double flow, pressure;
    std::optional<double> density;
  };
  const TCase cases[] = {
      {"BX-315", 1.0, 600, std::nullopt}, {"BX-315", 0.9, 650, 0.95},
      {"BX-315", 1.3, 500, 1.35},         {"BX-400", 1.8, 700, 1.1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " at " + std::to_string(c.flow));
    TFan fan = OpenFan(file, c.model);
    const TDutyPoint duty = SolveSiteDutyPoint(fan, c.flow, c.pressure, c.density);
    ASSERT_TRUE(duty.Computed);
    const TCurvePointAt at = OperatingCurvePoint(fan, duty.DutyFlow, duty.DutySpeed, DutyAir(fan, c.density));
    ASSERT_TRUE(at.Computed);
    EXPECT_EQ(at.Point.Flow, duty.DutyFlow);
    ExpectSameFigure(at.Point.Power, duty.DutyPower, "shaft power");
    ExpectSameFigure(at.Point.Efficiency, duty.DutyEfficiency, "efficiency");
  }
}

// The samples span the data flows carried to the speed; at site air the power
// scales with the density and the efficiency stays the catalogue's.
TEST(OperatingCurves, SpanTheFlowRangeAtTheSpeedAndScalePowerWithDensity) {
  TempCatalogue file(kExampleCatalogue);
  const TFan fan = OpenFan(file, "BX-315");
  const double speed = 1740;  // 1.2 times the reference speed
  const auto catalogue = OperatingCurves(fan, speed, {1.2, 1.2}, 31);
  const auto site = OperatingCurves(fan, speed, {1.2, 0.9}, 31);
  ASSERT_EQ(catalogue.size(), 31u);
  ASSERT_EQ(site.size(), 31u);
  EXPECT_DOUBLE_EQ(catalogue.front().Flow, 0.4 * 1.2);
  EXPECT_DOUBLE_EQ(catalogue.back().Flow, 1.4 * 1.2);
  for (std::size_t i = 0; i < site.size(); ++i) {
    EXPECT_EQ(site[i].Flow, catalogue[i].Flow);
    EXPECT_DOUBLE_EQ(site[i].Power, catalogue[i].Power * 0.9 / 1.2);
    EXPECT_EQ(site[i].Efficiency, catalogue[i].Efficiency);
    if (i > 0) {
      EXPECT_GT(site[i].Flow, site[i - 1].Flow);
    }
  }
}

// Points whose figures go beyond the range of numbers are left out; the rest
// of the curve stays, and the fan given keeps its status.
TEST(OperatingCurves, LeaveOutPointsBeyondTheRangeOfNumbers) {
  TempCatalogue file("[Catalog]\nDensity=1.2\n[M]\nModel=400,1000,500,3000,400,400,1\n"
                     "Qa=0.5,1,1.5\nPs=800,700,500\nPw=1,2,1e308\nLw=80,81,82\n");
  const TFan fan = OpenFan(file, "M");
  ASSERT_TRUE(fan.ModelValid);
  const auto curve = OperatingCurves(fan, 2000, {1.2, 1.2}, 21);
  EXPECT_GT(curve.size(), 5u);
  EXPECT_LT(curve.size(), 21u);
  for (const TCurvePoint& p : curve)
    for (double figure : {p.Flow, p.Power, p.Efficiency}) EXPECT_TRUE(std::isfinite(figure));
  EXPECT_EQ(fan.Status, fsReady);

  const TFan unloaded;
  EXPECT_TRUE(OperatingCurves(unloaded, 2000, {1.2, 1.2}, 21).empty());
}
