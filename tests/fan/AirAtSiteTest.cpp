/*
 * Tests the site air functions: standard-atmosphere pressure from altitude, saturation vapour
 * pressure from temperature, and moist air density from temperature, altitude and relative
 * humidity. Inputs outside the accepted ranges throw std::invalid_argument naming the value.
 */
#include "fan/AirAtSite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace tarvex;

TEST(AirAtSite, StandardAtmosphereGivesThePublishedPressures) {
  struct Case { double altitude, kPa; };
  // Altitude is in metres and the result is in kPa; the tolerance is 1 Pa.
  for (const Case c : {Case{0, 101.325}, Case{1500, 84.556}, Case{3000, 70.109}})
    EXPECT_NEAR(StandardAtmosphere(c.altitude), c.kPa, 0.001) << c.altitude;
}

TEST(AirAtSite, SaturationPressureFollowsTheSteamTablesWithinTheMagnusFormsError) {
  struct Case { double temperature, kPa; };
  // The saturation pressure is compared as a ratio, so it must lie within 0.5 % of the table value
  // at every temperature.
  for (const Case c : {Case{0, 0.6112}, Case{20, 2.3392}, Case{40, 7.3851}})
    EXPECT_NEAR(SaturationVapourPressure(c.temperature) / c.kPa, 1, 0.005) << c.temperature;
}

// With only a temperature given, the result must match dry air at sea level.
TEST(AirAtSite, DryAirAt20CAtSeaLevel) { EXPECT_NEAR(SiteAirDensity(20), 1.2041, 0.0001); }

// 35 °C, 1500 m, 60 %, by hand:
//   p    = 101.325 · (1 − 2.25577e-5 · 1500)^5.2559 = 84.5559 kPa
//   p_ws = 0.61094 · exp(17.625 · 35 / 278.04) = 0.61094 · exp(2.218656) = 5.61757 kPa
//   p_w  = 0.6 · 5.61757 = 3.37054 kPa
//   W    = 0.621945 · 3.37054 / (84.5559 − 3.37054) = 0.0258210
//   v    = 0.287042 · 308.15 · (1 + 1.607858 · 0.0258210) / 84.5559 = 1.089506 m³/kg
//   ρ    = 1.0258210 / 1.089506 = 0.941547 kg/m³
TEST(AirAtSite, MoistAirAtAltitude) {
  EXPECT_NEAR(SiteAirDensity(35, 1500, 60), 0.941547, 0.000001);
  EXPECT_LT(SiteAirDensity(35, 1500, 60), SiteAirDensity(35, 1500, 0));  // vapour is lighter than air
}

TEST(AirAtSite, ValuesOutsideTheFormulasRangeAreRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case { double temperature, altitude, humidity; };
  // The rejected values sit just outside the ranges: temperature −100 to 1000, altitude −500 to
  // 11000 m, humidity 0 to 100 %. NaN is refused in any input.
  const Case cases[] = {{-101, 0, 0},  {1001, 0, 0},  {nan, 0, 0},     {20, -501, 0},
                        {20, 11001, 0}, {20, 0, -1},  {20, 0, 100.5},  {20, 0, nan},
                        {110, 0, 100}};  // vapour pressure above the air's pressure
  for (const Case c : cases)
    EXPECT_THROW(SiteAirDensity(c.temperature, c.altitude, c.humidity), std::invalid_argument)
        << c.temperature << ' ' << c.altitude << ' ' << c.humidity;
  // The range bounds themselves are accepted.
  EXPECT_NO_THROW(SiteAirDensity(-100, 11000, 100));
  EXPECT_NO_THROW(SiteAirDensity(1000, -500, 0));
}

TEST(AirAtSite, NamedDensityMustBePositive) {
  // A positive finite density is returned unchanged; zero, negative, infinite and NaN values are
  // refused.
  EXPECT_EQ(CheckedAirDensity(1.05), 1.05);
  for (double bad : {0.0, -1.2, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    EXPECT_THROW(CheckedAirDensity(bad), std::invalid_argument) << bad;
}

TEST(AirAtSite, RefusalNamesTheValueAndItsRange) {
  try {
    SiteAirDensity(20, 12000);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Altitude (m) must lie between -500 and 11000");
  }
}
