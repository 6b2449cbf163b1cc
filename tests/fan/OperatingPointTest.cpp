/*
 * Checks the duty-point solvers and the report built from their result. The fixture writes the
 * example catalogue to a temporary file, loads it into a TFan and selects BX-315. Each solver
 * (SolveDutyPoint, BrowseDutyPoint, FindDutyPoint, ReferenceDutyPoint) returns a TDutyPoint and
 * leaves its outcome in fan.Status, and PressureAtSpeed works on the same fan. ReportLines reads
 * that status together with a point and gives either nine tab-separated lines or one status line,
 * so a report is read from the fan after its solver has run.
 */
#include "fan/OperatingPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/fan/TempCatalogue.h"

using namespace tarvex;
using tarvex::test::kExampleCatalogue;
using tarvex::test::TempCatalogue;

namespace {

class OperatingPoint : public ::testing::Test {
 protected:
  // Declared before fan so it is constructed first, and as a member it lives through the whole
  // test, so the path SetUp loads from stays valid.
  TempCatalogue file{kExampleCatalogue};
  TFan fan;
  // Runs before each test body, so every test begins with BX-315 selected from the loaded
  // catalogue.
  void SetUp() override {
    fan.LoadCatalogue(file.Path());
    fan.SelectModel("BX-315");
  }
};

}  // namespace

TEST_F(OperatingPoint, DutyModeReportsNineLines) {
  // RootSpeed is the speed that meets 1.0 m³/s at 480 Pa exactly; BX-315 runs at a listed speed,
  // so DutySpeed is the listed one above it.
  const TDutyPoint point = SolveDutyPoint(fan, 1.0, 480);
  ASSERT_EQ(fan.Status, fsReady);
  EXPECT_EQ(point.DutySpeed, 1450);  // raised to the listed speed
  EXPECT_LT(point.RootSpeed, 1450);
  EXPECT_NEAR(point.DutyPTotal, point.DutyPStatic + point.DutyPDynamic, 1e-9);
  // Efficiency in percent from flow in m³/s, pressure in Pa and power in kW is Q·p/(1000·P)·100,
  // which gives the factor 0.1.
  EXPECT_NEAR(point.DutyEfficiency, 0.1 * point.DutyFlow * point.DutyPTotal / point.DutyPower, 1e-9);
  const auto lines = ReportLines(fan, point);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "Fan Speed\t1450\trpm");
  EXPECT_EQ(lines[2], "Nominal Flow\t0.95\tm³/s");
  EXPECT_EQ(lines[8].substr(0, 12), "Sound Power\t");
  EXPECT_EQ(lines[8].substr(lines[8].size() - 6), "\tdB(a)");
}

// A hand-filled point is formatted like a solved one: 1450.4 rpm prints as 1450, flow with two
// decimals, efficiency as a whole percent.
TEST_F(OperatingPoint, ReportLineFormats) {
  TDutyPoint point;
  point.DutySpeed = 1450.4;
  point.DutyFlow = 2.0;
  point.DutyPTotal = 600;
  point.DutyPower = 1.5;
  point.DutyEfficiency = 80;
  const auto lines = ReportLines(fan, point);
  EXPECT_EQ(lines[0], "Fan Speed\t1450\trpm");
  EXPECT_EQ(lines[1], "Volume Flow\t2.00\tm³/s");
  EXPECT_EQ(lines[7], "Fan Efficiency\t80\t%");
}

// BX-315's limits of 900 and 2100 rpm are themselves accepted. One rpm outside either, or a NaN
// speed, replaces lines[0] with a limit message while the report keeps nine lines.
TEST_F(OperatingPoint, SpeedLimitMessagesReplaceTheSpeedLine) {
  struct Case { double speed; const char* line; };
  const Case cases[] = {{2100, "Fan Speed\t2100\trpm"},
                        {900, "Fan Speed\t900\trpm"},
                        {2101, "Speed exceeds fan limit..."},
                        {NAN, "Speed exceeds fan limit..."},
                        {899, "Speed is below low limit..."}};
  for (const auto& c : cases) {
    TDutyPoint point;
    point.DutySpeed = c.speed;
    const auto lines = ReportLines(fan, point);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], c.line) << c.speed;
  }
}

// When the fan is not ready, the whole report is one status text. Here that is an unknown model
// name, or a fan whose catalogue was never loaded.
TEST_F(OperatingPoint, StatusTextReplacesTheReport) {
  fan.SelectModel("nothing");
  EXPECT_EQ(ReportLines(fan, SolveDutyPoint(fan, 1.0, 480)), std::vector<std::string>{"Fan model not found"});
  TFan fresh;
  EXPECT_EQ(ReportLines(fresh, BrowseDutyPoint(fresh)), std::vector<std::string>{"Data file not loaded"});
}

TEST_F(OperatingPoint, BrowseModeShowsTheModelAtItsNominalPoint) {
  // An error status set beforehand is cleared: browsing resets the fan to fsReady and places the
  // point at the model's nominal 0.95 m³/s and 1450 rpm.
  fan.Status = fsSpeedRangeError;
  const TDutyPoint point = BrowseDutyPoint(fan);
  EXPECT_EQ(fan.Status, fsReady);
  EXPECT_EQ(point.DutyFlow, 0.95);
  EXPECT_EQ(point.DutySpeed, 1450);
  const auto lines = ReportLines(fan, point);
  EXPECT_EQ(lines[1], "Volume Flow\t0.95\tm³/s");
  EXPECT_EQ(lines[2], "Nominal Flow\t0.95\tm³/s");
}

TEST_F(OperatingPoint, TypedSpeedGivesThePressureOnTheCurve) {
  // Reads the pressure the curve gives at 0.8 m³/s and 1000 rpm. Solving that duty back must land
  // on a root speed of 1000, reported at the listed speed 1150.
  const auto pressure = PressureAtSpeed(fan, 0.8, 1000);
  ASSERT_TRUE(pressure);
  const TDutyPoint point = SolveDutyPoint(fan, 0.8, *pressure);
  EXPECT_NEAR(point.RootSpeed, 1000, 1e-3);
  EXPECT_EQ(point.DutySpeed, 1150);
}

TEST_F(OperatingPoint, FindLeavesTheChosenModelLoaded) {
  // Searching for 1.6 m³/s at 780 Pa picks index 1 and leaves BX-400 selected on the fan, so the
  // report describes the found model.
  const TFindResult found = FindDutyPoint(fan, 1.6, 780);
  EXPECT_EQ(found.Index, 1);
  EXPECT_EQ(fan.ModelData.ModelName, "BX-400");
  EXPECT_EQ(ReportLines(fan, found.Point).size(), 9u);
}

// Zero shaft power leaves the efficiency at 0 instead of a division by zero.
TEST(OperatingPointData, ZeroPowerGivesZeroEfficiency) {
  // A one-model catalogue whose power curve is zero.
  TempCatalogue file("[Catalog]\n[M]\nQa=0.4,0.6,0.8\nPs=800,700,500\nPw=0\nLw=80\n");
  TFan fan;
  fan.LoadCatalogue(file.Path());
  fan.SelectModel("M");
  const TDutyPoint point = BrowseDutyPoint(fan);
  EXPECT_EQ(point.DutyEfficiency, 0);
  EXPECT_EQ(ReportLines(fan, point)[7], "Fan Efficiency\t0\t%");
}

// Every figure a point carries is a number: a duty that overflows gives
// "Data error" with nothing computed, never NaN or infinity, and the duty (not
// the catalogue) is to blame when the model computes at its nominal point.
TEST(OperatingPointData, FiguresBeyondTheRangeOfNumbersAreADataError) {
  // Appends a model whose catalogue flows are near the top of the double range, so even its
  // nominal point cannot be computed.
  TempCatalogue file(std::string(kExampleCatalogue) + "\n[Huge]\nQa=1e300,2e300,3e300\nPs=100,90,50\nPw=1\n");
  // Three ways to push BX-315 past the range of doubles: a huge duty flow, a huge negative
  // argument to ReferenceDutyPoint, and a huge flow to the search.
  const std::function<TDutyPoint(TFan&)> computations[] = {
      [](TFan& fan) { return SolveDutyPoint(fan, 1e308, 1); },
      [](TFan& fan) { return ReferenceDutyPoint(fan, -1e300); },
      [](TFan& fan) { return FindDutyPoint(fan, 1e308, 1).Point; },
  };
  for (const auto& compute : computations) {
    TFan fan;
    fan.LoadCatalogue(file.Path());
    fan.SelectModel("BX-315");
    const TDutyPoint point = compute(fan);
    EXPECT_EQ(fan.Status, fsDataError);
    EXPECT_FALSE(point.Computed);
    for (double figure : {point.DutyFlow, point.DutyPStatic, point.DutySpeed, point.RootSpeed, point.DutyPDynamic,
                          point.DutyPTotal, point.DutyPower, point.DutyEfficiency, point.DutySoundPower})
      EXPECT_TRUE(std::isfinite(figure));
    EXPECT_EQ(ReportLines(fan, point), std::vector<std::string>{"Data error"});
    // BX-315 computes at its nominal point, so the duty is blamed.
    EXPECT_TRUE(DutyBeyondNumbers(fan, point));
    EXPECT_EQ(fan.Status, fsDataError) << "the blame test leaves the fan as it was";
  }
  // Huge fails even at its own nominal point, so DutyBeyondNumbers blames the catalogue and
  // returns false.
  TFan fan;
  fan.LoadCatalogue(file.Path());
  fan.SelectModel("Huge");
  const TDutyPoint point = SolveDutyPoint(fan, 2e300, 80);
  EXPECT_EQ(ReportLines(fan, point), std::vector<std::string>{"Data error"});
  EXPECT_FALSE(DutyBeyondNumbers(fan, point)) << "the catalogue is to blame";
}

TEST_F(OperatingPoint, TypedSpeedBeyondTheRangeOfNumbersGivesNoPressure) {
  // An overflowing speed or flow gives an empty optional rather than a non-finite pressure, while
  // an ordinary duty is not beyond numbers.
  EXPECT_FALSE(PressureAtSpeed(fan, 0.8, 1e300));
  EXPECT_FALSE(PressureAtSpeed(fan, 1e300, 1000));
  EXPECT_FALSE(DutyBeyondNumbers(fan, SolveDutyPoint(fan, 1.0, 480)));
}
