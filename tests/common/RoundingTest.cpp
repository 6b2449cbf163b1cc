/*
 * Tests the double-to-int conversions: rounding half to even, truncation toward zero, and clamping
 * of NaN and values beyond the int range.
 */
#include "common/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tarvex;

// Only exact halves go to the even neighbour; -2.7 still rounds to -3.
TEST(Rounding, RoundGoesHalfToEven) {
  struct Case { double value; int rounded; };
  const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {12.5, 12}, {0.49, 0}, {-2.7, -3}};
  for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
}

TEST(Rounding, TruncCutsTowardZero) {
  EXPECT_EQ(TruncToInt(1.9), 1);
  EXPECT_EQ(TruncToInt(-1.9), -1);
  EXPECT_EQ(TruncToInt(-0.9), 0);
}

// NaN gives 0 and values beyond the range give the nearest int limit.
TEST(Rounding, WildValuesAreClampedNotUndefined) {
  EXPECT_EQ(TruncToInt(std::nan("")), 0);
  EXPECT_EQ(RoundToInt(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(TruncToInt(-std::numeric_limits<double>::infinity()), std::numeric_limits<int>::min());
}
