/*
 * Computes the fan energy index as the reference drive's electrical power at the reference fan's
 * shaft power, divided by the same drive's electrical power at this fan's own shaft power;
 * FanEnergyIndex checks its inputs and its quotient.
 */
#include "fan/FanEnergyIndex.h"

#include <cmath>

namespace tarvex {

double ReferenceFanEfficiency(TFeiBasis basis) { return basis == TFeiBasis::Total ? 0.66 : 0.60; }

double ReferenceShaftPower(double flow, double pressure, double density, TFeiBasis basis) {
  // Flow in m³/s times pressure in Pa gives watts, so dividing by 1000 gives kW.
  return (flow + 0.118) * (pressure + 100 * density / 1.2) / (1000 * ReferenceFanEfficiency(basis));
}

double ReferenceTransmissionEfficiency(double shaftPower) {
  return 0.96 * std::pow(shaftPower / (shaftPower + 1.64), 0.05);
}

double ReferenceMotorEfficiency(double shaftPower) {
  // From 185 kW the efficiency is held constant; below that, a quartic in log10 of the shaft
  // power, evaluated nested.
  if (shaftPower >= 185) return 0.962;
  const double l = std::log10(shaftPower);
  return (((-0.003812 * l + 0.025834) * l - 0.072577) * l + 0.125559) * l + 0.850274;
}

double FanElectricalPower(double shaftPower) {
  return shaftPower / (ReferenceTransmissionEfficiency(shaftPower) * ReferenceMotorEfficiency(shaftPower));
}

std::optional<double> FanEnergyIndex(double flow, double pressure, double density, double shaftPower, TFeiBasis basis) {
  const bool computable = flow > 0 && pressure > 0 && density > 0 && shaftPower > 0 && std::isfinite(flow) &&
                          std::isfinite(pressure) && std::isfinite(density) && std::isfinite(shaftPower);
  if (!computable) return std::nullopt;
  // Both powers pass through the same reference drive, so a shaft power equal to the reference one
  // gives exactly 1.
  const double index = FanElectricalPower(ReferenceShaftPower(flow, pressure, density, basis)) / FanElectricalPower(shaftPower);
  // The reference motor's curve falls below zero for shaft powers of a few
  // watts, where the index means nothing.
  if (!(index > 0) || !std::isfinite(index)) return std::nullopt;
  return index;
}

// No rating gives false, and exactly 0.75 kW counts as required.
bool FeiRequired(std::optional<double> motorKw) { return motorKw && *motorKw >= kFeiRequiredFromKw; }

}  // namespace tarvex
