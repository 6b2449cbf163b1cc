/*
 * Formats setting ranges for messages and rejects values that fall outside them.
 */
#include "fan/SettingRanges.h"

#include <cstdio>
#include <stdexcept>

#include "common/Format.h"

namespace tarvex {

namespace {

// Plain digits while they are few ("100000", "0.001"), an exponent beyond.
std::string Limit(double value) {
  char text[32];
  // %.15g prints 10000 as 10000 and 1e-9 as 1e-09.
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

}  // namespace

std::string RangeText(const TValueRange& range) { return "from " + Limit(range.Lowest) + " to " + Limit(range.Highest); }

void CheckInRange(double value, const TValueRange& range, const std::string& what) {
  // A NaN fails both comparisons in Holds, so it throws too.
  if (!range.Holds(value))
    throw std::invalid_argument(what + " must be a number " + RangeText(range) + Format(", not %g", value));
}

}  // namespace tarvex
