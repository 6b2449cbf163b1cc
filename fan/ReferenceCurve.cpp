#include "fan/ReferenceCurve.h"

#include <algorithm>
#include <cmath>

#include "fan/Maths.h"
#include "fan/PolyFit.h"

namespace tarvex {

double TReferenceCurve::PressureAt(double flow) const {
  if (Polynomial) return EvalPolynomial(Coeffs, flow);
  return Interpolate(Pressures, Locate(Flows, static_cast<int>(Flows.size()), flow));
}

std::optional<TPressureRange> TReferenceCurve::PressureRange(double low, double high) const {
  // The ends, then the polynomial's turning points (its slope
  // c1 + 2·c2·q + 3·c3·q² is zero) or the points.
  double turns[2];
  std::size_t turnCount = 0;
  if (Polynomial) {
    const auto c = [&](std::size_t k) { return k < Coeffs.size() ? Coeffs[k] : 0.0; };
    const double a = 3 * c(3), b = 2 * c(2), d = c(1);
    if (a != 0) {
      const double discriminant = b * b - 4 * a * d;
      if (discriminant >= 0) {
        const double root = std::sqrt(discriminant);
        turns[turnCount++] = (-b - root) / (2 * a);
        turns[turnCount++] = (-b + root) / (2 * a);
      }
    } else if (b != 0) {
      turns[turnCount++] = -d / b;
    }
  }
  std::optional<TPressureRange> range;
  bool finite = true;
  const auto take = [&](double flow) {
    if (!(flow >= low && flow <= high)) return;
    const double p = PressureAt(flow);
    finite = finite && std::isfinite(p);
    if (!range) range = TPressureRange{p, p};
    range->Min = std::min(range->Min, p);
    range->Max = std::max(range->Max, p);
  };
  take(low);
  take(high);
  if (Polynomial) {
    for (std::size_t i = 0; i < turnCount; ++i) take(turns[i]);
  } else {
    for (const double flow : Flows) take(flow);
  }
  if (!finite) return std::nullopt;
  return range;
}

}  // namespace tarvex
