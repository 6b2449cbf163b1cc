#pragma once
// The density of the air at a duty's site, from its temperature, altitude and
// relative humidity (standard atmosphere, saturation pressure of water vapour
// in the Magnus form, moist air as a mixture of ideal gases). Temperatures in
// °C, altitudes in m, pressures in kPa, densities in kg/m³.
//
// Values outside the range the formulas hold for raise std::invalid_argument
// with a message for the user.

namespace tarvex {

// Pressure of the standard atmosphere at an altitude, kPa.
double StandardAtmosphere(double altitude);

// Pressure of water vapour at saturation over water, kPa.
double SaturationVapourPressure(double temperature);

// Density of moist air. The altitude must lie within -500..11000 m, the
// temperature within -100..1000 °C and the relative humidity within 0..100 %,
// and the vapour pressure must stay below the air pressure.
double SiteAirDensity(double temperature, double altitude = 0, double humidityPercent = 0);

// A density the user names: it must be a positive number.
double CheckedAirDensity(double density);

}  // namespace tarvex
