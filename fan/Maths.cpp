/*
 * Numeric helpers: a division that falls back on a zero or overflowing divisor, linear location
 * and reading in monotone tables, rounding to multiples of a step, and a printf format chosen by
 * magnitude. Locate's index and fraction are the pair that Interpolate reads.
 */
#include "fan/Maths.h"

#include <cmath>

namespace tarvex {

namespace {
double Sign(double x) { return x >= 0 ? 1.0 : -1.0; }
}  // namespace

double SafeDiv(double num, double den, double fallback) {
  // A zero numerator counts as positive here, so 0/0 gives +fallback.
  if (den == 0) return Sign(num) * fallback;
  const double quotient = num / den;
  // Only overflow from a finite numerator is replaced; an infinite numerator passes through.
  if (std::isinf(quotient) && std::isfinite(num)) return Sign(num) * fallback / Sign(den);
  return quotient;
}

TLocation Locate(const std::vector<double>& table, int n, double x) {
  TLocation at;
  if (n < 2 || static_cast<std::size_t>(n) > table.size()) return at;
  const auto& a = table;
  std::size_t i = 0;
  const std::size_t last = static_cast<std::size_t>(n) - 2;
  // The direction comes from the first two points. The scan stops at the segment holding x, at
  // segment 0 for x before the start, or at the last segment n−2 otherwise: table 1, 2, 3 with x =
  // 5 gives index 1 and fraction (5−2)/(3−2) = 3.
  if (a[0] < a[1]) {
    while (i < last && !(x < a[i] || (a[i] <= x && x <= a[i + 1]))) ++i;
  } else {
    while (i < last && !(x > a[i] || (a[i + 1] <= x && x <= a[i]))) ++i;
  }
  at.Index = static_cast<int>(i);
  // Equal neighbours give a zero denominator, and SafeDiv's fallback of 0 makes the fraction 0.
  at.Fraction = SafeDiv(x - a[i], a[i + 1] - a[i], 0);
  return at;
}

double Interpolate(const std::vector<double>& values, TLocation at) {
  const auto i = static_cast<std::size_t>(at.Index);
  // A negative index or one with no following value reads 0.
  if (at.Index < 0 || i + 1 >= values.size()) return 0;
  return values[i] + (values[i + 1] - values[i]) * at.Fraction;
}

double RoundUpTo(double x, double step, double tol) {
  double q = x / step;
  const double f = q - std::trunc(q);
  // 0.737/0.25 = 2.948 with fraction 0.948, so q becomes 3.948 and truncates to 3, giving 0.75. A
  // negative x has a negative fraction and is not incremented, since truncation already rounds it
  // up.
  if (f >= 0 && std::fabs(f) > std::fabs(tol)) q += 1;
  return std::trunc(q) * step;
}

double RoundDownTo(double x, double step, double tol) {
  double q = x / step;
  const double f = q - std::trunc(q);
  // −1.3 has fraction −0.3, so q becomes −2.3 and truncates to −2.
  if (f <= 0 && std::fabs(f) > std::fabs(tol)) q -= 1;
  return std::trunc(q) * step;
}

std::string AutoFormat(int limit, const std::string& defaultFmt, double value) {
  const double whole = std::trunc(std::fabs(value));
  // The limit is compared with the signed value, and the later size tests use its whole part.
  if (value > limit) return defaultFmt;
  if (whole >= 75 || value == 0) return "%0.0f";
  if (whole >= 1) return "%0.1f";
  if (value > 0.1) return "%0.2f";
  if (value > 0.01) return "%0.3f";
  return "%0.4f";
}

}  // namespace tarvex
