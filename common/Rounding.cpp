/*
 * Both conversions end in one clamp that maps NaN to 0 and saturates at the int limits before
 * casting, because casting an out-of-range double is undefined.
 */
#include "common/Rounding.h"

#include <cmath>
#include <limits>

namespace tarvex {

namespace {
int ClampToInt(double whole) {
  if (std::isnan(whole)) return 0;
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  if (whole <= kLow) return std::numeric_limits<int>::min();
  if (whole >= kHigh) return std::numeric_limits<int>::max();
  return static_cast<int>(whole);
}
}  // namespace

int RoundToInt(double value) {
  const double whole = std::floor(value);
  const double fraction = value - whole;
  double rounded = whole;
  // For -2.5, floor is -3 and fraction 0.5; fmod(-3, 2) is -1, not 0, so the result is -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) rounded = whole + 1;
  return ClampToInt(rounded);
}

int TruncToInt(double value) { return ClampToInt(std::trunc(value)); }

}  // namespace tarvex
