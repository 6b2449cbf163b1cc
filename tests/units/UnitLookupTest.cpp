#include <gtest/gtest.h>

#include "units/UnitLookup.h"

using namespace tarvex;

TEST(UnitLookup, FindsAUnitByLabelOrIdentifierInAnyCase) {
  struct Case { TUnitsType kind; const char* typed; int index; };
  const Case cases[] = {
      {utAirFlowPrim, "m³/s", 0}, {utAirFlowPrim, "m3/s", 0},  {utAirFlowPrim, "CMS", 0},
      {utAirFlowPrim, "cfm", 4},  {utAirFlowPrim, "L/S", 3},   {utAirFlowPrim, "m3/hr", 2},
      {utAirPressDrop, "Pa", 1},  {utAirPressDrop, "kpa", 0},  {utAirPressDrop, "inchwg", 5},
      {utAngularSpeed, "rpm", 0}, {utAngularSpeed, "RAD/S", 1}, {utArea, "ft2", 4},
      {utAirFlowPrim, "Pa", -1},  {utAirFlowPrim, "", -1},     {utNone, "m", -1},
      {utAirFlowPrim, "m³", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(FindUnitIndex(c.kind, c.typed), c.index) << c.typed;
}

TEST(UnitLookup, NoTwoUnitsOfAKindAnswerToTheSameName) {
  for (int ordinal = 0; ordinal < kUnitsTypeCount; ++ordinal) {
    const auto kind = static_cast<TUnitsType>(ordinal);
    for (int i = 0; i < UnitCount(kind); ++i) {
      EXPECT_EQ(FindUnitIndex(kind, UnitLabel(kind, i)), i) << UnitsTypeName(kind) << " " << UnitLabel(kind, i);
      EXPECT_EQ(FindUnitIndex(kind, UnitIdentifier(kind, i)), i) << UnitsTypeName(kind) << " " << i;
    }
  }
}

TEST(UnitLookup, FindsAKindByNameOrOrdinal) {
  TUnitsType kind = utNone;
  EXPECT_TRUE(FindUnitsType("utAirFlowPrim", kind));
  EXPECT_EQ(kind, utAirFlowPrim);
  EXPECT_TRUE(FindUnitsType("UTANGULARSPEED", kind));
  EXPECT_EQ(kind, utAngularSpeed);
  EXPECT_TRUE(FindUnitsType("5", kind));
  EXPECT_EQ(kind, utAirPressDrop);
  EXPECT_FALSE(FindUnitsType("56", kind));
  EXPECT_FALSE(FindUnitsType("AirFlow", kind));
  EXPECT_FALSE(FindUnitsType("", kind));
}
