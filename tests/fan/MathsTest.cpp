/*
 * Checks three numeric helpers: SafeDiv's fallback result, rounding up or down to a step with a
 * tolerance, and AutoFormat's choice of a printf format from the size of a value.
 */
#include "fan/Maths.h"

#include <gtest/gtest.h>

#include <cfloat>

using namespace tarvex;

TEST(Maths, SafeDivFallsBackOnZeroAndOverflow) {
  EXPECT_DOUBLE_EQ(SafeDiv(6, 3, 9), 2);
  EXPECT_DOUBLE_EQ(SafeDiv(5, 0, 7), 7);
  // The fallback takes the sign of the quotient: -5/0 gives -7, while 0/0 gives +7. An overflowing
  // quotient, such as DBL_MAX / -0.5, also falls back.
  EXPECT_DOUBLE_EQ(SafeDiv(-5, 0, 7), -7);
  EXPECT_DOUBLE_EQ(SafeDiv(0, 0, 7), 7);
  EXPECT_DOUBLE_EQ(SafeDiv(DBL_MAX, -0.5, 3), -3);
}

TEST(Maths, RoundToStep) {
  struct Case { double x, step, tol, up, down; };
  const Case cases[] = {
      {0.737, 0.25, 0, 0.75, 0.5}, {1234, 25, 0, 1250, 1225}, {-1.3, 1, 0, -1, -2},
      {0.5, 0.25, 0, 0.5, 0.5},    {0.396, 0.25, 0, 0.5, 0.25}, {2.424, 0.25, 0, 2.5, 2.25},
      {20000, 500, 0, 20000, 20000},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(RoundUpTo(c.x, c.step, c.tol), c.up) << c.x;
    EXPECT_DOUBLE_EQ(RoundDownTo(c.x, c.step, c.tol), c.down) << c.x;
  }
  EXPECT_DOUBLE_EQ(RoundUpTo(10.05, 1, 0.1), 10);  // a fraction within the tolerance is dropped
}

TEST(Maths, AutoFormatFollowsTheSizeOfTheValue) {
  struct Case { double value; const char* format; };
  const Case cases[] = {{12000, "%4.2g"}, {9999, "%0.0f"}, {75, "%0.0f"},   {0, "%0.0f"},   {74.9, "%0.1f"},
                        {-5, "%0.1f"},    {0.5, "%0.2f"},  {0.1, "%0.3f"},  {0.01, "%0.4f"}, {-0.5, "%0.4f"}};
  // Values above 9999 keep the format passed in. Values from 75 to 9999, and 0, get no decimals.
  // Smaller values get more decimals: 74.9 and -5 get one, 0.5 two, 0.1 three, and 0.01 and -0.5
  // four.
  for (const auto& c : cases) EXPECT_EQ(AutoFormat(9999, "%4.2g", c.value), c.format) << c.value;
}
