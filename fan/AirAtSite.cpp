/*
 * Computes the density of moist air at a site from its temperature, altitude and relative
 * humidity, and checks a density the user gives directly. SiteAirDensity checks its three inputs
 * first, then takes the pressure from StandardAtmosphere and the vapour pressure from
 * SaturationVapourPressure, and combines them into a humidity ratio and a volume per kilogram of
 * dry air.
 */
#include "fan/AirAtSite.h"

#include <cmath>
#include <stdexcept>

#include "common/Format.h"

namespace tarvex {

namespace {

// Throws when value lies outside lo..hi (or is not a number).
void CheckRange(double value, double lo, double hi, const char* what) {
  // Written as a negated conjunction so that a NaN, which fails every comparison, is also
  // rejected.
  if (!(value >= lo && value <= hi))
    throw std::invalid_argument(Format("%s must lie between %g and %g", what, lo, hi));
}

}  // namespace

double StandardAtmosphere(double altitude) { return 101.325 * std::pow(1 - 2.25577e-5 * altitude, 5.2559); }

double SaturationVapourPressure(double temperature) {
  return 0.61094 * std::exp(17.625 * temperature / (temperature + 243.04));
}

double SiteAirDensity(double temperature, double altitude, double humidityPercent) {
  CheckRange(temperature, -100, 1000, "Temperature (°C)");
  CheckRange(altitude, -500, 11000, "Altitude (m)");
  CheckRange(humidityPercent, 0, 100, "Relative humidity (%)");
  const double pressure = StandardAtmosphere(altitude);
  // Zero humidity skips the exponential, so dry air needs no vapour term.
  const double vapour = humidityPercent == 0 ? 0 : humidityPercent / 100 * SaturationVapourPressure(temperature);
  // Hot air can hold more vapour than the air pressure allows: at 100 °C the saturation pressure
  // is about 104.1 kPa, above the 101.325 kPa at 0 m, so 100 % there throws.
  if (!(vapour < pressure))
    throw std::invalid_argument(Format("Air at %g °C and %g m cannot hold %g %% relative humidity", temperature,
                                       altitude, humidityPercent));
  const double humidityRatio = 0.621945 * vapour / (pressure - vapour);
  const double volumePerDryKg = 0.287042 * (temperature + 273.15) * (1 + 1.607858 * humidityRatio) / pressure;
  // Dry air at 20 °C and 0 m: volumePerDryKg = 0.287042 × 293.15 / 101.325 ≈ 0.8305, giving about
  // 1.204.
  return (1 + humidityRatio) / volumePerDryKg;
}

double CheckedAirDensity(double density) {
  // NaN fails the positivity test, and an infinity fails the finiteness test.
  if (!(density > 0) || !std::isfinite(density))
    throw std::invalid_argument(Format("Air density (kg/m³) must be a positive number, not %g", density));
  return density;
}

}  // namespace tarvex
