#pragma once
// Expects two operating points to agree to the last bit, figure by figure,
// so a failure names the figure that differs.
#include <gtest/gtest.h>

#include "fan/OperatingPoint.h"

namespace tarvex::test {

inline void ExpectSamePoint(const TDutyPoint& a, const TDutyPoint& b) {
  EXPECT_EQ(a.Computed, b.Computed);
  EXPECT_EQ(a.DutyFlow, b.DutyFlow);
  EXPECT_EQ(a.DutyPStatic, b.DutyPStatic);
  EXPECT_EQ(a.DutySpeed, b.DutySpeed);
  EXPECT_EQ(a.RootSpeed, b.RootSpeed);
  EXPECT_EQ(a.DutyPDynamic, b.DutyPDynamic);
  EXPECT_EQ(a.DutyPTotal, b.DutyPTotal);
  EXPECT_EQ(a.DutyPower, b.DutyPower);
  EXPECT_EQ(a.DutyEfficiency, b.DutyEfficiency);
  EXPECT_EQ(a.DutySoundPower, b.DutySoundPower);
}

}  // namespace tarvex::test
