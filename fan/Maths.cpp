#include "fan/Maths.h"

#include <cmath>

namespace tarvex {

namespace {
double Sign(double x) { return x >= 0 ? 1.0 : -1.0; }
}  // namespace

double SafeDiv(double num, double den, double fallback) {
  if (den == 0) return Sign(num) * fallback;
  const double quotient = num / den;
  if (std::isinf(quotient) && std::isfinite(num)) return Sign(num) * fallback / Sign(den);
  return quotient;
}

double RoundUpTo(double x, double step, double tol) {
  double q = x / step;
  const double f = q - std::trunc(q);
  if (f >= 0 && std::fabs(f) > std::fabs(tol)) q += 1;
  return std::trunc(q) * step;
}

double RoundDownTo(double x, double step, double tol) {
  double q = x / step;
  const double f = q - std::trunc(q);
  if (f <= 0 && std::fabs(f) > std::fabs(tol)) q -= 1;
  return std::trunc(q) * step;
}

std::string AutoFormat(int limit, const std::string& defaultFmt, double value) {
  const double whole = std::trunc(std::fabs(value));
  if (value > limit) return defaultFmt;
  if (whole >= 75 || value == 0) return "%0.0f";
  if (whole >= 1) return "%0.1f";
  if (value > 0.1) return "%0.2f";
  if (value > 0.01) return "%0.3f";
  return "%0.4f";
}

}  // namespace tarvex
