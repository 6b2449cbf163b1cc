/*
 * Holds a model's pressure curve either as a fitted polynomial of up to four coefficients or as
 * the catalogue points, interpolated. For a polynomial, Fitted precomputes the flows where the
 * slope is zero. PressureRange can then bound the pressure between two flows by evaluating only
 * the ends, those turning flows and the stored points.
 */
#include "fan/ReferenceCurve.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "fan/Maths.h"
#include "fan/PolyFit.h"

namespace tarvex {

std::optional<TReferenceCurve> TReferenceCurve::Fitted(const std::vector<double>& coeffs) {
  // More than four coefficients would not fit the fixed array, so no curve is made.
  if (coeffs.size() > 4) return std::nullopt;
  TReferenceCurve curve;
  curve.polynomial_ = true;
  std::copy(coeffs.begin(), coeffs.end(), curve.coeffs_.begin());
  curve.coeffCount_ = coeffs.size();
  // slope = c1 + 2·c2·q + 3·c3·q²
  const std::array<double, 4>& c = curve.coeffs_;
  // The slope is read as the quadratic a·q² + b·q + d. For p = 100 + 4q − q² this gives a = 0, b =
  // −2 and d = 4, so there is one turn at q = 2.
  const double a = 3 * c[3], b = 2 * c[2], d = c[1];
  if (a != 0) {
    const double discriminant = b * b - 4 * a * d;
    // A negative discriminant means the slope never changes sign, so no turning flow is stored.
    if (discriminant >= 0) {
      const double root = std::sqrt(discriminant);
      curve.turns_ = {(-b - root) / (2 * a), (-b + root) / (2 * a)};
      curve.turnCount_ = 2;
    }
  } else if (b != 0) {
    curve.turns_[0] = -d / b;
    curve.turnCount_ = 1;
  }
  return curve;
}

TReferenceCurve TReferenceCurve::Through(const std::vector<double>& flows, const std::vector<double>& pressures,
                                         std::size_t n) {
  TReferenceCurve curve;
  const auto points = static_cast<std::ptrdiff_t>(n);
  // n is not clamped to the vectors' sizes, so the caller must pass at most their length.
  curve.flows_.assign(flows.begin(), flows.begin() + points);
  curve.pressures_.assign(pressures.begin(), pressures.begin() + points);
  return curve;
}

double TReferenceCurve::PressureAt(double flow) const {
  if (polynomial_) return EvalPolynomial(std::span(coeffs_.data(), coeffCount_), flow);
  return Interpolate(pressures_, Locate(flows_, static_cast<int>(flows_.size()), flow));
}

std::optional<TPressureRange> TReferenceCurve::PressureRange(double low, double high) const {
  std::optional<TPressureRange> range;
  bool finite = true;
  const auto take = [&](double flow) {
    // Flows outside the interval, such as fitted turns beyond it, are skipped. A NaN flow fails
    // this test too.
    if (!(flow >= low && flow <= high)) return;
    const double p = PressureAt(flow);
    finite = finite && std::isfinite(p);
    if (!range) range = TPressureRange{p, p};
    range->Min = std::min(range->Min, p);
    range->Max = std::max(range->Max, p);
  };
  take(low);
  take(high);
  for (std::size_t i = 0; i < turnCount_; ++i) take(turns_[i]);
  // The stored points are where the linear pieces of a point curve can peak. A fitted curve keeps
  // no points, so only its ends and turns count.
  for (const double flow : flows_) take(flow);
  // A single non-finite pressure voids the whole range rather than letting NaN into the minimum
  // and maximum. When no candidate lies in range, there is no range either.
  if (!finite) return std::nullopt;
  return range;
}

}  // namespace tarvex
