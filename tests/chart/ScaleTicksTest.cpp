/*
 * Google Test cases for the scale tick helpers: step choice, linear runs of ticks from the
 * minimum, major and minor log ticks, number trimming, and label formatting. Several cases read
 * labels back with std::stod to check that a label never misstates its tick by more than a small
 * part of the step. The round-scale cases expect ticks on whole multiples of a 1-2-5 step that
 * enclose the requested range, labelled as plain decimals with no exponent.
 */
#include "chart/ScaleTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace tarvex;

// Neighbouring cases pin the thresholds: 1.05 stays at 1 but 1.2 rises to 2, and 500.1 stays at
// 500 while 500.2 rises to 1000; 24 gives 25, so 2.5 multiples are steps too.
TEST(ScaleTicks, NiceStepTakesTheFirstStepWhoseThresholdIsReached) {
  struct Case { double raw, step; };
  const Case cases[] = {{1.05, 1},      {1.2, 2},       {0.00012, 0.0002}, {2, 2},          {0.35, 0.5},
                        {0.00001, 0.0001}, {24, 25},    {500.1, 500},     {500.2, 1000},   {20000, 20000}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NiceStep(c.raw), c.step) << c.raw;
}

// Count is the number of whole steps from the minimum that still fit: 0.25 + 3 × 0.5 = 1.75 ≤ 2
// gives 3, and 1 + 4 × 2 = 9 ≤ 10 gives 4. With 200 pixels across 0 to 10 and step 2, one step is
// 200 × 2 / 10 = 40 pixels.
TEST(ScaleTicks, LinearTicksStartAtTheMinimum) {
  struct Case { double min, max; int wanted; double step; int count; };
  const Case cases[] = {{0, 10, 6, 2, 5}, {0.25, 2, 6, 0.5, 3}, {0, 1, 2, 1, 1}, {1, 10, 6, 2, 4}};
  for (const auto& c : cases) {
    const TLinearTicks ticks = LinearTicks(c.min, c.max, c.wanted, 200);
    EXPECT_DOUBLE_EQ(ticks.Step, c.step) << c.min << ".." << c.max;
    EXPECT_EQ(ticks.Count, c.count) << c.min << ".." << c.max;
  }
  EXPECT_DOUBLE_EQ(LinearTicks(0, 10, 6, 200).PixelsPerStep, 40);
}

// Even an absurd number of wanted ticks yields at most 10000.
TEST(ScaleTicks, ExcessiveTickWishIsBounded) {
  EXPECT_LE(LinearTicks(0, 1e6, 1000000000, 200).Count, 10000);
}

// Minor ticks come decade by decade in the order 2, 1.5, 4, 3, 8, 6, scaled by the decade; 5 is
// not among them.
TEST(ScaleTicks, LogTicksOfThreeDecades) {
  const TLogTicks ticks = LogTicks(1, 1000);
  EXPECT_EQ(ticks.MajorTicks, (std::vector<double>{1, 10, 100, 1000}));
  EXPECT_EQ(ticks.MinorTicks, (std::vector<double>{2, 1.5, 4, 3, 8, 6, 20, 15, 40, 30, 80, 60, 200, 150, 400, 300,
                                                   800, 600}));
}

// When the range is less than a doubling, its two ends are the major ticks, and 2.25 and 2.5 are
// minor ticks inside it.
TEST(ScaleTicks, LogTicksOfLessThanADoublingGetQuarterAndHalf) {
  const TLogTicks ticks = LogTicks(2, 3);
  EXPECT_EQ(ticks.MajorTicks, (std::vector<double>{2, 3}));
  EXPECT_EQ(ticks.MinorTicks, (std::vector<double>{2.25, 2.5}));
}

// The decade argument is updated in place: reaching a power of ten advances it from 1 to 10, while
// a value past 10^7 is reported as no power of ten.
TEST(ScaleTicks, NextLogTickStepsToTheNextPowerOfTen) {
  double decade = 1;
  const TLogTick doubled = NextLogTick(decade, 2);
  EXPECT_DOUBLE_EQ(doubled.Value, 2);
  EXPECT_FALSE(doubled.PowerOfTen);
  const TLogTick power = NextLogTick(decade, 16);
  EXPECT_DOUBLE_EQ(power.Value, 10);
  EXPECT_TRUE(power.PowerOfTen);
  EXPECT_DOUBLE_EQ(decade, 10);
  decade = 1e7;
  EXPECT_FALSE(NextLogTick(decade, 3e7).PowerOfTen);  // no power of ten beyond 10^7
}

// The lookup uses exact equality, so a value off by 1e-7 is not found.
TEST(ScaleTicks, ValueInListComparesExactly) {
  const std::vector<double> list{1, 2.5};
  EXPECT_TRUE(ValueInList(list, 2.5));
  EXPECT_FALSE(ValueInList(list, 2.5000001));
}

// Only zeros after a decimal point and leading zeros of an exponent go; "250" and "100" have no
// decimal point and stay whole, and an empty string stays empty.
TEST(ScaleTicks, TrimNumberDropsOnlyRedundantZeros) {
  struct Case { const char* in; const char* out; };
  const Case cases[] = {{"12.50", "12.5"},          {"3.000", "3"},   {"0.0010", "0.001"}, {"250", "250"},
                        {"1.50E+010", "1.5E+010"}, {"1.2E004", "1.2E4"}, {"100", "100"},   {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(TrimNumber(c.in), c.out) << c.in;
}

// Large values switch to exponent form, as 12000 becomes "1.2E4", while 1000 with step 200 stays
// plain.
TEST(ScaleTicks, TickLabelsFollowTheSizeOfTheirValue) {
  struct Case { double v; double step; const char* label; };
  const Case cases[] = {{0, 2, "0"},         {2, 2, "2"},         {8, 2, "8"},         {10, 2, "10"},
                        {0.25, 0.05, "0.25"}, {12000, 1000, "1.2E4"}, {1000, 200, "1000"}, {0.5, 0.1, "0.5"}};
  for (const auto& c : cases) EXPECT_EQ(LinearTickLabel(c.v, c.step), c.label) << c.v;
  EXPECT_EQ(LogTickLabel(1.5), "1.5");
  EXPECT_EQ(LogTickLabel(600), "600");
}

// Every tick value of a scale with its label read back as a number.
struct TReadTick {
  // The tick as computed from the minimum and step.
  double Value;
  // The tick's label parsed back with std::stod.
  double Read;
};

// Ticks run from i = 0 to Count inclusive, at min + i × step, on a 300-pixel scale.
std::vector<TReadTick> ReadLinearLabels(double min, double max) {
  const TLinearTicks ticks = LinearTicks(min, max, 6, 300);
  std::vector<TReadTick> read;
  for (int i = 0; i <= ticks.Count; ++i) {
    const double v = min + i * ticks.Step;
    read.push_back({v, std::stod(LinearTickLabel(v, ticks.Step))});
  }
  return read;
}

TEST(ScaleTicks, LinearLabelMisstatingItsTickGetsTheDecimalsItsStepNeeds) {
  // The main window's flow axis: 0.25 m³/s steps of the range, 0.5 m³/s between ticks.
  const TLinearTicks ticks = LinearTicks(0.25, 2.5, 6, 300);
  ASSERT_EQ(ticks.Step, 0.5);
  std::vector<std::string> labels;
  for (int i = 0; i <= ticks.Count; ++i) labels.push_back(LinearTickLabel(0.25 + i * ticks.Step, ticks.Step));
  EXPECT_EQ(labels, (std::vector<std::string>{"0.25", "0.75", "1.25", "1.75", "2.25"}));
  // In exponent form, 10500 keeps three significant digits so that it does not read as 1E4 or
  // 1.1E4.
  EXPECT_EQ(LinearTickLabel(10500, 500), "1.05E4");
  EXPECT_EQ(LinearTickLabel(100.5, 0.5), "100.5");

  const double ranges[][2] = {{0.25, 2.5}, {0.1, 0.75}, {-0.3, 0.7}, {100.5, 103}, {10000, 12500}, {0.00012, 0.0009},
                              {75, 400}, {0.1, 0.7}};
  for (const auto& range : ranges) {
    const double step = LinearTicks(range[0], range[1], 6, 300).Step;
    // Each read-back label must lie within one percent of the step from its tick.
    for (const TReadTick& tick : ReadLinearLabels(range[0], range[1]))
      EXPECT_NEAR(tick.Read, tick.Value, step * 0.01) << range[0] << ".." << range[1];
  }
}

// Every tick must lie inside the range, its label must read back within one percent of its value,
// and each full decade from the minimum needs at least one tick: for 1 to 1000 these are the
// decades 1, 10 and 100.
TEST(ScaleTicks, LogTicksOfSmallRangesStayInsideAndReachEveryDecade) {
  const TLogTicks narrow = LogTicks(0.0001, 0.0005);
  EXPECT_EQ(narrow.MajorTicks, (std::vector<double>{0.0001, 0.0005}));

  const double ranges[][2] = {{0.0001, 0.0005}, {1e-6, 1e-3}, {0.00095, 0.1}, {0.002, 0.05}, {1e-9, 2e-9}, {1, 1000}};
  for (const auto& range : ranges) {
    const TLogTicks ticks = LogTicks(range[0], range[1]);
    std::vector<double> all = ticks.MajorTicks;
    all.insert(all.end(), ticks.MinorTicks.begin(), ticks.MinorTicks.end());
    for (const double v : all) {
      EXPECT_GE(v, range[0]) << range[0] << ".." << range[1];
      EXPECT_LE(v, range[1]) << range[0] << ".." << range[1];
      EXPECT_NEAR(std::stod(LogTickLabel(v)), v, v * 0.01) << v;
    }
    for (double decade = range[0]; decade * 10 <= range[1]; decade *= 10)
      EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](double v) { return decade <= v && v < decade * 10; }))
          << "no tick from " << decade << " in " << range[0] << ".." << range[1];
  }
  // Very small log labels are written as plain decimals, not in exponent form.
  EXPECT_EQ(LogTickLabel(1e-6), "0.000001");
}

TEST(ScaleTicks, Step125TakesTheFirstOneTwoOrFiveAtLeastTheRawStep) {
  struct Case { double raw, step; };
  const Case cases[] = {{1, 1},         {1.05, 2},     {2.1, 5},   {5, 5},   {5.01, 10}, {0.00012, 0.0002},
                        {2333.3, 5000}, {475, 500},    {0.3, 0.5}, {0, 1},   {-3, 1},    {std::nan(""), 1}};
  // Zero, negative and NaN input fall back to a step of 1 rather than failing.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Step125(c.raw), c.step) << c.raw;
}

// Chart scales of our own windows once read "1.4E4" and "2.85E4": their ticks
// lie on whole multiples of a 1-2-5 step and read as plain decimals, with the
// decimals the step needs and no more.
TEST(ScaleTicks, RoundScalesHaveOneTwoFiveStepsAndPlainLabels) {
  struct Case {
    double low, high;
    int maxSteps;
    double step;
    std::vector<std::string> labels;
  };
  // For 0 to 14000 with at most six steps, the raw step 14000 / 6 ≈ 2333 rounds up to 5000, so the
  // scale encloses the range as 0 to 15000 in three steps; an empty range such as 12 to 12 still
  // gets one step of 2.
  const Case cases[] = {
      {0, 14000, 6, 5000, {"0", "5000", "10000", "15000"}},
      {0, 28500, 6, 5000, {"0", "5000", "10000", "15000", "20000", "25000", "30000"}},
      {0.25, 3.5, 6, 1, {"0", "1", "2", "3", "4"}},
      {0, 0.012, 6, 0.002, {"0.000", "0.002", "0.004", "0.006", "0.008", "0.010", "0.012"}},
      {100, 600, 6, 100, {"100", "200", "300", "400", "500", "600"}},
      {-0.3, 0.7, 5, 0.5, {"-0.5", "0.0", "0.5", "1.0"}},
      {1200, 2850, 6, 500, {"1000", "1500", "2000", "2500", "3000"}},
      {0.9, 2.45, 6, 0.5, {"0.5", "1.0", "1.5", "2.0", "2.5"}},
      {0, 1.5e6, 6, 500000, {"0", "500000", "1000000", "1500000"}},
      {12, 12, 6, 2, {"12", "14"}},
  };
  // Low and High must enclose the requested range, and labels are taken for Tick(0) through
  // Tick(Steps) inclusive.
  for (const auto& c : cases) {
    const TRoundScale scale = RoundScale(c.low, c.high, c.maxSteps);
    EXPECT_DOUBLE_EQ(scale.Step, c.step) << c.low << ".." << c.high;
    EXPECT_LE(scale.Low(), c.low) << c.low << ".." << c.high;
    EXPECT_GE(scale.High(), c.high) << c.low << ".." << c.high;
    std::vector<std::string> labels;
    for (int i = 0; i <= scale.Steps; ++i) labels.push_back(PlainTickLabel(scale.Tick(i), scale.Step));
    EXPECT_EQ(labels, c.labels) << c.low << ".." << c.high;
  }
}

// Decimals come from the step: 0.2 with step 0.05 keeps two as "0.20", 3 × 0.1 reads "0.3" despite
// its binary rounding error, and −1e-17 reads "0.0" with no minus sign.
TEST(ScaleTicks, PlainTickLabelsNeverUseExponents) {
  struct Case { double v, step; const char* label; };
  const Case cases[] = {{12000, 1000, "12000"}, {28500, 500, "28500"}, {2.5e7, 5e6, "25000000"},
                        {0.15, 0.05, "0.15"},  {0.2, 0.05, "0.20"},   {3 * 0.1, 0.1, "0.3"},
                        {-1e-17, 0.1, "0.0"},  {0.0002, 0.0001, "0.0002"}, {0.75, 0.25, "0.75"}};
  for (const auto& c : cases) {
    EXPECT_EQ(PlainTickLabel(c.v, c.step), c.label) << c.v;
    EXPECT_EQ(PlainTickLabel(c.v, c.step).find('E'), std::string::npos) << c.v;
  }
}
