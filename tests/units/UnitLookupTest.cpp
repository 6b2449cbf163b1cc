/*
 * Tests finding units and kinds by name. FindUnitIndex matches a kind's display label or
 * identifier in any case and returns -1 when nothing matches. FindUnitSpelling also accepts looser
 * spellings, returning the unit with a Factor. FindUnitsType reads a kind from its name or a
 * decimal ordinal.
 */
#include <gtest/gtest.h>

#include <string>

#include "units/UnitLookup.h"

using namespace tarvex;

// "m3/s" matches the label m³/s, and "CMS" matches by identifier. A unit of another kind, an empty
// name, a prefix such as "m³", or any name under utNone gives -1.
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

// Every label and identifier of every kind maps back to its own index, so no two units of a kind
// share a name; the spelling lookup must agree. A default of Unit -1 stands for not found.
TEST(UnitLookup, NoTwoUnitsOfAKindAnswerToTheSameName) {
  for (int ordinal = 0; ordinal < kUnitsTypeCount; ++ordinal) {
    const auto kind = static_cast<TUnitsType>(ordinal);
    for (int i = 0; i < UnitCount(kind); ++i) {
      EXPECT_EQ(FindUnitIndex(kind, UnitLabel(kind, i)), i) << UnitsTypeName(kind) << " " << UnitLabel(kind, i);
      EXPECT_EQ(FindUnitIndex(kind, UnitIdentifier(kind, i)), i) << UnitsTypeName(kind) << " " << i;
      for (const std::string& name : {UnitLabel(kind, i), UnitIdentifier(kind, i)})
        EXPECT_EQ(FindUnitSpelling(kind, name).value_or(TUnitSpelling{-1}).Unit, i) << UnitsTypeName(kind) << " " << name;
    }
  }
}

// Spellings may differ in case, spaces, dots, a "deg" prefix or a plain 3 for ³. Millimetre water
// gauge maps to mHead (index 7) with a Factor of 0.001, while exact spellings carry Factor 1.
TEST(UnitLookup, FindsAUnitAsSpreadsheetsSpellIt) {
  struct Case { TUnitsType kind; const char* typed; int index; double factor; };
  const Case cases[] = {
      {utAirFlowPrim, "m3/h", 2, 1},     {utAirFlowPrim, "m³/h", 2, 1},      {utAirFlowPrim, "M3/S", 0, 1},
      {utAirFlowPrim, "L/s", 3, 1},      {utAirFlowPrim, "cfm", 4, 1},       {utAirFlowPrim, "m3 / hr", 2, 1},
      {utAirPressDrop, "Pa", 1, 1},      {utAirPressDrop, "kPa", 0, 1},      {utAirPressDrop, "in wg", 5, 1},
      {utAirPressDrop, "inwg", 5, 1},    {utAirPressDrop, "in. wg", 5, 1},   {utAirPressDrop, "in. w.c.", 5, 1},
      {utAirPressDrop, "mm wg", 7, 0.001}, {utAirPressDrop, "mmWG", 7, 0.001}, {utAirPressDrop, "mm H2O", 7, 0.001},
      {utTemperature, "°C", 0, 1},       {utTemperature, "C", 0, 1},         {utTemperature, "degC", 0, 1},
      {utTemperature, "deg C", 0, 1},    {utTemperature, "°F", 1, 1},        {utTemperature, "F", 1, 1},
      {utAltitude, "ft", 1, 1},          {utAltitude, "m", 0, 1},
  };
  for (const auto& c : cases) {
    const auto spelling = FindUnitSpelling(c.kind, c.typed);
    ASSERT_TRUE(spelling) << c.typed;
    EXPECT_EQ(spelling->Unit, c.index) << c.typed;
    EXPECT_EQ(spelling->Factor, c.factor) << c.typed;
  }
  // An alias names a unit only of a kind that has it.
  for (const auto& [kind, typed] : {std::pair{utAirFlowPrim, "C"}, {utAltitude, "in wg"}, {utAirPressDrop, "mm"},
                                    {utAirFlowPrim, ""}})
    EXPECT_FALSE(FindUnitSpelling(kind, typed)) << typed;
}

// Names match whole and in any case, and "5" is read as the ordinal of utAirPressDrop. An ordinal
// past the table, a partial name and empty text all fail.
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
