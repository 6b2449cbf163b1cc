#include "fan/MotorRating.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace tarvex;

TEST(MotorRating, SmallestRatingCoveringTheMarginedPower) {
  struct Case { double power, margin; std::optional<double> kw; };
  const Case cases[] = {
      {50, 10, 55},           // exactly a rating, though 50 · 1.1 is a hair above 55 in binary
      {100, 10, 110},
      {10, 10, 11},
      {50.0001, 10, 75},      // just above a rating
      {10.0001, 10, 15},
      {11, 0, 11},            // exactly a rating without margin
      {11.00001, 0, 15},
      {0.01, 10, 0.06},       // the smallest rating
      {454.545, 10, 500},     // the largest: 499.9995 kW
      {454.6, 10, std::nullopt},   // 500.06 kW: above the largest rating
      {600, 0, std::nullopt},
      {1.36, 10, 1.5},        // 1.496 kW
      {1.37, 10, 2.2},        // 1.507 kW
      {0, 10, std::nullopt},  // no shaft power, no motor
      {-1, 10, std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), 10, std::nullopt},
  };
  for (const Case c : cases) EXPECT_EQ(MotorRating(c.power, c.margin), c.kw) << c.power << " kW +" << c.margin << " %";
}

TEST(MotorRating, RatingsAscend) {
  for (std::size_t i = 1; i < StandardMotorRatings.size(); ++i) EXPECT_LT(StandardMotorRatings[i - 1], StandardMotorRatings[i]);
  EXPECT_EQ(StandardMotorRatings.back(), 500);
}
