/*
 * Adds the percentage margin to the shaft power, then takes the first entry of the ascending
 * standard table that covers that demand, allowing a tiny relative tolerance.
 */
#include "fan/MotorRating.h"

#include <algorithm>
#include <cmath>

namespace tarvex {

double MotorDemand(double shaftPower, double marginPercent) { return shaftPower * (1 + marginPercent / 100); }

std::optional<double> MotorRating(double shaftPower, double marginPercent) {
  const double demand = MotorDemand(shaftPower, marginPercent);
  // The negated test also rejects a NaN shaft power, and a margin that makes the demand infinite
  // or NaN gives no rating.
  if (!(shaftPower > 0) || !std::isfinite(demand)) return std::nullopt;
  const auto rating = std::find_if(StandardMotorRatings.begin(), StandardMotorRatings.end(),
                                   [demand](double kw) { return demand <= kw * (1 + 1e-9); });
  if (rating == StandardMotorRatings.end()) return std::nullopt;
  return *rating;
}

}  // namespace tarvex
