/*
 * Tests the unit table: unit counts per kind, fixed names and labels, format and factor rules,
 * kinds that share one list, index clamping, and the conversion that GetUnitInfo sets up from a
 * base unit to a display unit. Factors are relative to each kind's first unit, which has factor 1.
 * Temperature offsets are added after scaling, as 20 °C × 1.8 + 32 = 68 °F shows. Convert repeats
 * what the formatted edit does: GetUnitInfo, then ToDisplay.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <vector>

#include "units/Conv.h"

using namespace tarvex;

namespace {

// Every kind by ordinal, from utNone at 0 up to kUnitsTypeCount − 1.
std::vector<TUnitsType> AllKinds() {
  std::vector<TUnitsType> kinds;
  for (int i = 0; i < kUnitsTypeCount; ++i) kinds.push_back(static_cast<TUnitsType>(i));
  return kinds;
}

// Joins the labels with |; a kind with no units gives an empty string.
std::string Labels(TUnitsType kind) {
  std::string out;
  for (int i = 0; i < UnitCount(kind); ++i) out += (i ? "|" : "") + UnitLabel(kind, i);
  return out;
}

// Converts x from the base unit to the unit as the formatted edit does.
double Convert(TUnitsType kind, int unit, int base, double x) {
  std::string format, label;
  // Starts from the identity conversion in case GetUnitInfo leaves the outputs alone.
  double offset = 0, factor = 1;
  GetUnitInfo(kind, unit, base, format, label, offset, factor);
  return ToDisplay(offset, factor, x);
}

}  // namespace

TEST(UnitTable, KindsHaveTheirUnitCountsInOrdinalOrder) {
  // Expected count for each kind, indexed by ordinal; utNone has none.
  const int counts[kUnitsTypeCount] = {0, 5, 5, 3, 5, 8, 2, 3, 5, 4, 4, 4, 3, 5, 5, 5, 5, 5, 2, 4, 3, 2, 3, 2, 5, 5, 5, 3,
                                       3, 2, 6, 6, 6, 2, 2, 3, 8, 6, 8, 4, 4, 3, 3, 2, 2, 3, 3, 2, 2, 3, 2, 7, 5, 4, 6, 8};
  for (auto kind : AllKinds()) EXPECT_EQ(UnitCount(kind), counts[kind]) << UnitsTypeName(kind);
}

TEST(UnitTable, NamesAndLabelsAreTheFixedTexts) {
  struct Case { TUnitsType kind; const char* name; const char* description; const char* labels; };
  const Case cases[] = {
      {utNone, "utNone", "None", ""},
      {utAirFlowPrim, "utAirFlowPrim", "Air Flow - Primary", "m³/s|m³/min|m³/hr|l/s|cfm"},
      {utAirPressDrop, "utAirPressDrop", "Air Pressure Drop", "kPa|Pa|Psi|Bar|Atm|InchWg|InchHg|mHead"},
      {utConductivity, "utConductivity", "Conductivity", "kW/m·K|W/m·K|mW/m·K|Btu/hr·ft°F"},
      {utDiameter, "utDiameter", "Diameter", "m|mm|inch|1/8\"|ft"},
      {utLengthSmall, "utLengthSmall", "Length - Small", "mm|um|Thou\""},
      {utMassFlowGas, "utMassFlowGas", "MassFlow - Refrig./Steam", "kg/s|g/s|kg/hr|lb/s|lb/min|lb/hr"},
      {utPressureBar, "utPressureBar", "Pressure - Barometric", "kPa|Psi|Bar|Atm|InchHg|mHead"},
      {utThermalResist, "utThermalResist", "Thermal Resistance", "m²°C/W|ft²·hr·°F/Btu"},
      {utViscosity, "utViscosity", "Viscosity", "kg/m·s|N·s/m²|µPa·s|cP|lbm/ft·s|lbf·s/ft²|lbf·hr/ft²"},
      {utWaterFlow, "utWaterFlow", "Water Flow", "l/s|l/min|dm³/hr|m³/hr|m³/s|usgpm"},
      {utWaterPressDrop, "utWaterPressDrop", "Water Pressure Drop", "kPa|Pa|Psi|Bar|Atm|InchWg|InchHg|mHead"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnitsTypeName(c.kind), c.name);
    EXPECT_EQ(UnitsTypeDescription(c.kind), c.description);
    EXPECT_EQ(Labels(c.kind), c.labels) << c.name;
  }
}

TEST(UnitTable, EveryUnitHasAnIdentifierAFormatOfTheTwoFormsAndAPositiveFactor) {
  // A format is %0.N f with N from 0 to 6, or %0.N g with N from 1 to 6.
  const std::regex format("%0\\.[0-6]f|%0\\.[1-6]g");
  for (auto kind : AllKinds()) {
    for (int i = 0; i < UnitCount(kind); ++i) {
      EXPECT_FALSE(UnitIdentifier(kind, i).empty()) << UnitsTypeName(kind) << " " << i;
      EXPECT_TRUE(std::regex_match(UnitFormat(kind, i), format)) << UnitsTypeName(kind) << " " << i;
      EXPECT_TRUE(std::isfinite(UnitFactor(kind, i)) && UnitFactor(kind, i) > 0) << UnitsTypeName(kind) << " " << i;
    }
    EXPECT_EQ(UnitFactor(kind, 0), 1.0) << UnitsTypeName(kind);  // utNone answers 1 too
  }
}

TEST(UnitTable, KindsThatShareAListGiveTheSameUnits) {
  // Kinds within each group must give identical labels, factors and formats, index by index.
  const std::vector<std::vector<TUnitsType>> groups = {
      {utAirFlowPrim, utAirFlowSec},
      {utDutyPrim, utDutySec},
      {utLengthMeasure, utLengthPrim, utLengthSec},
      {utMassFlow, utMassFlowGas},
      {utAirPressDrop, utPressure, utPressureSteam, utWaterPressDrop},
      {utPressureRateGas, utPressureRateLiquid},
      {utTemperature, utTemperatureChange},
  };
  for (const auto& group : groups) {
    for (auto kind : group) {
      ASSERT_EQ(UnitCount(kind), UnitCount(group[0]));
      for (int i = 0; i < UnitCount(kind); ++i) {
        EXPECT_EQ(UnitLabel(kind, i), UnitLabel(group[0], i));
        EXPECT_EQ(UnitFactor(kind, i), UnitFactor(group[0], i));
        EXPECT_EQ(UnitFormat(kind, i), UnitFormat(group[0], i));
      }
    }
  }
}

// Indexes are clamped into 0..count − 1. utNone passes any index through, including the -1 that an
// edit without a unit holds.
TEST(UnitTable, ClampUnitIndexLimitsToTheListButLeavesNoneAlone) {
  EXPECT_EQ(ClampUnitIndex(utAirPressDrop, 9), 7);
  EXPECT_EQ(ClampUnitIndex(utAngularSpeed, -1), 0);
  EXPECT_EQ(ClampUnitIndex(utAngularSpeed, 1), 1);
  EXPECT_EQ(ClampUnitIndex(utNone, 5), 5);
  EXPECT_EQ(ClampUnitIndex(utNone, -1), -1);
}

TEST(UnitTable, NoneHasAnEmptyLabelAndTheDefaultFormatAndLeavesTheConversion) {
  std::string format = "x", label = "x";
  double offset = 0, factor = 1;
  // For utNone, every output is set whatever unit and base are passed: the default format, an
  // empty label and the identity conversion.
  GetUnitInfo(utNone, 3, 1, format, label, offset, factor);
  EXPECT_EQ(format, "%0.1f");
  EXPECT_EQ(label, "");
  EXPECT_EQ(offset, 0);
  EXPECT_EQ(factor, 1);
  EXPECT_EQ(UnitLabel(utNone, 7), "");
  EXPECT_EQ(UnitFormat(utNone, -2), "%0.1f");
}

// Showing a unit against itself as base must give factor 1 and no offset.
TEST(UnitTable, SameUnitAndBaseGiveFactorOneAndNoOffset) {
  for (auto kind : AllKinds()) {
    for (int i = 0; i < UnitCount(kind); ++i) {
      std::string format, label;
      double offset = 9, factor = 9;
      GetUnitInfo(kind, i, i, format, label, offset, factor);
      EXPECT_EQ(factor, 1.0) << UnitsTypeName(kind) << " " << i;
      EXPECT_EQ(offset, 0.0) << UnitsTypeName(kind) << " " << i;
      EXPECT_EQ(format, UnitFormat(kind, i));
      EXPECT_EQ(label, UnitLabel(kind, i));
    }
  }
}

TEST(UnitTable, ConvertsFromBaseToDisplayUnit) {
  struct Case { TUnitsType kind; int unit, base; double x, shown; };
  // 500 Pa shows as 0.5 kPa. 300 K shows as (300 − 273.15) × 1.8 + 32 = 80.33 °F. A temperature
  // change of 10 shows as 18, with no offset. 32 °F shows as 273.15 K.
  const Case cases[] = {
      {utAirPressDrop, 0, 1, 500, 0.5},
      {utAirFlowPrim, 4, 0, 1, 2118.8800032893155},
      {utAngularSpeed, 1, 0, 1450, 151.84364492350667},
      {utTemperature, 1, 0, 20, 68},
      {utTemperature, 1, 2, 300, 80.33},
      {utTemperature, 1, 0, 10, 50},
      {utTemperatureChange, 1, 0, 10, 18},
      {utTemperature, 2, 1, 32, 273.15},
      {utViscosity, 1, 0, 2.5, 2.5},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Convert(c.kind, c.unit, c.base, c.x), c.shown, 1e-9 * std::fabs(c.shown)) << UnitsTypeName(c.kind);
}

TEST(UnitTable, FactorsAreThePhysicalConversions) {
  // One of the unit, in the kind's first unit, from handbook equivalents.
  struct Case { TUnitsType kind; int unit; double inFirstUnit; };
  const Case cases[] = {
      {utAirFlowPrim, 4, 0.028316846592 / 60},   // cfm in m³/s
      {utAirFlowRate, 4, 0.3048 / 60},           // cfm/ft² in m/s
      {utArea, 3, 0.00064516},                   // inch² in m²
      {utCondensateRate, 3, 453.59237 / 3600},   // lb/hr in g/s
      {utConductance, 2, 1.05505585262 / 3.6 * 1.8},  // MBH/°F in kW/K
      {utConductivity, 3, 1.730734666371e-3},    // Btu/hr·ft°F in kW/m·K
      {utDensity, 2, 16.01846337396},            // lb/ft³ in kg/m³
      {utDiameter, 3, 0.0254 / 8},               // 1/8" in m
      {utDutyPrim, 2, 2.9307107017222e-4},       // Btu/hr in kW
      {utDutyPrim, 3, 0.29307107017222},         // MBh in kW
      {utDutyPrim, 4, 1.163e-3},                 // kcal/hr in kW
      {utDutyRate, 2, 3.1545907451},             // Btu/hr·ft² in W/m²
      {utDutyRate, 4, 1.163 / 0.09290304},       // kcal/hr·ft² in W/m²
      {utEnergy, 2, 3600},                       // kW-hr in kJ
      {utEnergy, 4, 1.05505585262},              // Btu in kJ
      {utEnthalpy, 1, 2.326},                    // Btu/lb in kJ/kg
      {utFinDensity, 1, 25.4},                   // fin/mm in fpi
      {utFinDensity, 3, 1.0 / 12},               // fins/ft in fpi
      {utHeatOfRespir, 1, 0.0864},               // mW/kg in kJ/kg/day
      {utHeatOfRespir, 2, 2.326},                // Btu/lb/day in kJ/kg/day
      {utHeatTransCoeff, 1, 5.6782633411},       // Btu/hr·ft²°F in W/m²K
      {utHumidity, 2, 1.0 / 7000},               // gr/lb in kg/kg
      {utLengthSmall, 2, 0.0254},                // thou in mm
      {utMass, 1, 1000},                         // tonne in kg
      {utMassSmall, 1, 28.349523125},            // oz in g
      {utMassFlux, 5, 0.45359237 / 0.09290304 / 3600},  // lb/ft²hr in kg/m²s
      {utMetRate, 1, 0.29307107017222},          // Btu/hr per person in W
      {utPeopleDensity, 1, 0.09290304},          // ft² in m²
      {utPower, 2, 0.74569987158227},            // HP in kW
      {utPressureRateGas, 2, 249.08891 / 30.48}, // iwg/100 ft in Pa/m
      {utPressureRateGas, 3, 6894.757293168 / 0.3048},  // psi/ft in Pa/m
      {utSpecificHeat, 1, 4.1868},               // Btu/lb°F in kJ/kg·K
      {utSpecificVol, 1, 0.06242796057614},      // ft³/lb in m³/kg
      {utThermalCapacity, 1, 1055.05585262 / 0.09290304 * 1.8 / 3600},  // Btu/ft²°F in W-hr/m²K
      {utThermalResist, 1, 0.17611018368},       // ft²·hr·°F/Btu in m²K/W
      {utViscosity, 3, 1e-3},                    // cP in Pa·s
      {utViscosity, 5, 47.880258980336},         // lbf·s/ft² in Pa·s
      {utVolume, 4, 1.6387064e-5},               // inch³ in m³
      {utVolumeFluid, 2, 4.54609e-3},            // imperial gallon in kl
      {utVolumeFluid, 3, 3.785411784e-3},        // US gallon in kl
      {utWaterFlow, 5, 0.0630901964},            // US gal/min in l/s
  };
  for (const auto& c : cases)
    EXPECT_NEAR(1.0 / UnitFactor(c.kind, c.unit), c.inFirstUnit, 1e-9 * c.inFirstUnit)
        << UnitsTypeName(c.kind) << " " << UnitLabel(c.kind, c.unit);
}

TEST(UnitTable, OnlyTemperatureHasOffsets) {
  // °F and K carry offsets of 32 and 273.15 against °C; the temperature-change kind has none.
  EXPECT_EQ(UnitOffset(utTemperature, 1), 32);
  EXPECT_EQ(UnitOffset(utTemperature, 2), 273.15);
  EXPECT_EQ(UnitOffset(utTemperatureChange, 2), 0);
  EXPECT_EQ(UnitOffset(utNone, 0), 0);
}

TEST(UnitTable, KindOrdinalsOutsideTheTableAreRefused) {
  TUnitsType kind = utNone;
  // Ordinals 0 to 55 are accepted, 55 being utWaterPressDrop; 56 and negative ordinals fail.
  EXPECT_TRUE(UnitsTypeFromOrdinal(55, kind));
  EXPECT_EQ(kind, utWaterPressDrop);
  EXPECT_FALSE(UnitsTypeFromOrdinal(56, kind));
  EXPECT_FALSE(UnitsTypeFromOrdinal(-1, kind));
}
