// Figures written for reading: the digits each quantity deserves.
#include <gtest/gtest.h>

#include "selection/ReadingNumbers.h"

namespace tarvex {
namespace {

TEST(ReadingNumbers, EachQuantityHasItsDigits) {
  EXPECT_EQ(SpeedReading(1449.6), "1450");
  EXPECT_EQ(EfficiencyReading(78.44), "78.4");
  EXPECT_EQ(SoundReading(85.26), "85.3");
  const std::pair<double, const char*> powers[] = {
      {12.345, "12.35"}, {1.0, "1.00"}, {0.8754, "0.875"}, {0.08754, "0.0875"}, {0.99971, "1.00"}, {0, "0.00"}};
  for (const auto& [kw, text] : powers) EXPECT_EQ(PowerReading(kw), text) << kw;
}

}  // namespace
}  // namespace tarvex
