#include "chart/ScaleTicks.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tarvex;

TEST(ScaleTicks, NiceStepTakesTheFirstStepWhoseThresholdIsReached) {
  struct Case { double raw, step; };
  const Case cases[] = {{1.05, 1},      {1.2, 2},       {0.00012, 0.0002}, {2, 2},          {0.35, 0.5},
                        {0.00001, 0.0001}, {24, 25},    {500.1, 500},     {500.2, 1000},   {20000, 20000}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NiceStep(c.raw), c.step) << c.raw;
}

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

TEST(ScaleTicks, ExcessiveTickWishIsBounded) {
  EXPECT_LE(LinearTicks(0, 1e6, 1000000000, 200).Count, 10000);
}

TEST(ScaleTicks, LogTicksOfThreeDecades) {
  const TLogTicks ticks = LogTicks(1, 1000);
  EXPECT_EQ(ticks.MajorTicks, (std::vector<double>{1, 10, 100, 1000}));
  EXPECT_EQ(ticks.MinorTicks, (std::vector<double>{2, 1.5, 4, 3, 8, 6, 20, 15, 40, 30, 80, 60, 200, 150, 400, 300,
                                                   800, 600}));
}

TEST(ScaleTicks, LogTicksOfLessThanADoublingGetQuarterAndHalf) {
  const TLogTicks ticks = LogTicks(2, 3);
  EXPECT_EQ(ticks.MajorTicks, (std::vector<double>{2, 3}));
  EXPECT_EQ(ticks.MinorTicks, (std::vector<double>{2.25, 2.5}));
}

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

TEST(ScaleTicks, ValueInListComparesExactly) {
  const std::vector<double> list{1, 2.5};
  EXPECT_TRUE(ValueInList(list, 2.5));
  EXPECT_FALSE(ValueInList(list, 2.5000001));
}

TEST(ScaleTicks, TrimNumberDropsOnlyRedundantZeros) {
  struct Case { const char* in; const char* out; };
  const Case cases[] = {{"12.50", "12.5"},          {"3.000", "3"},   {"0.0010", "0.001"}, {"250", "250"},
                        {"1.50E+010", "1.5E+010"}, {"1.2E004", "1.2E4"}, {"100", "100"},   {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(TrimNumber(c.in), c.out) << c.in;
}

TEST(ScaleTicks, TickLabelsFollowTheSizeOfTheirValue) {
  struct Case { double v; const char* label; };
  const Case cases[] = {{0, "0"}, {2, "2"}, {8, "8"}, {10, "10"}, {0.25, "0.25"}, {12000, "1.2E4"}, {1000, "1000"}};
  for (const auto& c : cases) EXPECT_EQ(TickLabel(c.v), c.label) << c.v;
}
