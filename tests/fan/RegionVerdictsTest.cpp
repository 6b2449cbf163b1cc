// The verdicts a region judges a fan by: the specific fan power and its class
// (Europe) and whether the FEI is required (North America).
#include "fan/FanEnergyIndex.h"
#include "fan/SpecificFanPower.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace tarvex;

TEST(SpecificFanPower, ClassBoundariesBelongToTheLowerClass) {
  struct Case { double sfp; int cls; };
  const Case cases[] = {
      {0, 0},       {300, 0},     {300.001, 1}, {500, 1},    {500.001, 2}, {750, 2},
      {750.001, 3}, {1250, 3},    {1250.01, 4}, {2000, 4},   {2000.01, 5}, {3000, 5},
      {3000.01, 6}, {4500, 6},    {4500.01, 7}, {1e6, 7},
  };
  for (const Case c : cases) EXPECT_EQ(SfpClass(c.sfp), c.cls) << c.sfp << " W/(m³/s)";
}

TEST(SpecificFanPower, InputOverFlowInWattsPerCubicMetrePerSecond) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case { std::optional<double> inputKw; double flow; std::optional<double> sfp; int cls; };
  const Case cases[] = {
      {1.5, 1.0, 1500, 4},
      {0.6, 2.0, 300, 0},          // exactly at the limit of SFP 0
      {9.0, 2.0, 4500, 6},
      {9.0001, 2.0, 4500.05, 7},
      {std::nullopt, 1.0, std::nullopt, 0},  // no input estimate
      {0, 1.0, std::nullopt, 0},
      {1.0, 0, std::nullopt, 0},   // no flow: no figure rather than infinity
      {1.0, -1, std::nullopt, 0},
      {nan, 1.0, std::nullopt, 0},
      {1.0, 1e-320, std::nullopt, 0},  // overflows to infinity
  };
  for (const Case& c : cases) {
    const auto sfp = SpecificFanPower(c.inputKw, c.flow);
    ASSERT_EQ(sfp.has_value(), c.sfp.has_value()) << c.inputKw.value_or(-1) << " kW over " << c.flow;
    if (!sfp) continue;
    EXPECT_NEAR(sfp->Value, *c.sfp, 1e-6);
    EXPECT_EQ(sfp->Class, c.cls);
  }
}

TEST(SpecificFanPower, VerdictAgainstTheLimitClass) {
  const TSpecificFanPower sfp3{1000, 3};
  struct Case { std::optional<TSpecificFanPower> sfp; std::optional<int> limit; std::optional<bool> meets; };
  const Case cases[] = {
      {sfp3, 3, true},   {sfp3, 4, true},  {sfp3, 2, false}, {sfp3, 0, false},
      {sfp3, std::nullopt, std::nullopt},                  // no limit: no verdict
      {std::nullopt, 3, std::nullopt},                     // no figure: no verdict
      {TSpecificFanPower{5000, 7}, 7, true},
  };
  for (const Case& c : cases) EXPECT_EQ(SfpMeets(c.sfp, c.limit), c.meets) << c.limit.value_or(-1);
}

TEST(FeiRequired, FromOneHorsepowerMotorsOnly) {
  struct Case { std::optional<double> motorKw; bool required; };
  const Case cases[] = {{0.55, false}, {0.74, false}, {0.75, true}, {1.1, true}, {500, true}, {std::nullopt, false}};
  for (const Case c : cases) EXPECT_EQ(FeiRequired(c.motorKw), c.required) << c.motorKw.value_or(-1);
}
