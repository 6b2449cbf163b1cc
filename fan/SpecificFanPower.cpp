/*
 * Turns an electric input and a flow into a specific fan power with its class, and tests a class
 * against a limit class.
 */
#include "fan/SpecificFanPower.h"

#include <array>
#include <cmath>

namespace tarvex {

namespace {
// Upper limits of SFP 0 to SFP 6, W/(m³/s).
constexpr std::array<double, kHighestSfpClass> kSfpClassLimits = {300, 500, 750, 1250, 2000, 3000, 4500};
}  // namespace

int SfpClass(double sfp) {
  // Limits are inclusive, so 1250 W/(m³/s) is class 3, not 4; a NaN meets no limit and gets class
  // 7.
  for (int i = 0; i < kHighestSfpClass; ++i)
    if (sfp <= kSfpClassLimits[i]) return i;
  return kHighestSfpClass;
}

std::optional<TSpecificFanPower> SpecificFanPower(std::optional<double> electricInputKw, double flow) {
  // The negated comparisons also reject NaN; the ratio test rejects an infinite input.
  if (!electricInputKw || !(*electricInputKw > 0) || !(flow > 0) || !std::isfinite(*electricInputKw / flow))
    return std::nullopt;
  const double sfp = *electricInputKw * 1000 / flow;
  return TSpecificFanPower{sfp, SfpClass(sfp)};
}

std::optional<bool> SfpMeets(const std::optional<TSpecificFanPower>& sfp, std::optional<int> limitClass) {
  if (!sfp || !limitClass) return std::nullopt;
  return sfp->Class <= *limitClass;
}

}  // namespace tarvex
