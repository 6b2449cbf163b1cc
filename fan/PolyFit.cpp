#include "fan/PolyFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

namespace tarvex {

namespace {

constexpr double kPivotEpsilon = 2.220446049250313E-16;

// The normal equations of a fit, at most kMaxFitOrder + 1 unknowns, held in
// place: a model's load fits one, and allocating them would cost as much as
// solving them.
constexpr std::size_t kMaxUnknowns = kMaxFitOrder + 1;
using TRow = std::array<double, kMaxUnknowns>;

// Solves a·x = b in place (b receives x) for the first n unknowns by
// Gauss-Jordan elimination with full pivoting, after Press et al., Numerical
// Recipes, 2nd ed., section 2.1 (gaussj). Returns false when a pivot is below
// kPivotEpsilon.
bool SolveGaussJordan(std::array<TRow, kMaxUnknowns>& a, TRow& b, std::size_t n) {
  std::array<bool, kMaxUnknowns> used{};
  for (std::size_t step = 0; step < n; ++step) {
    double big = -1;
    std::size_t row = 0, col = 0;
    for (std::size_t j = 0; j < n; ++j) {
      if (used[j]) continue;
      for (std::size_t k = 0; k < n; ++k) {
        if (!used[k] && std::fabs(a[j][k]) > big) {
          big = std::fabs(a[j][k]);
          row = j;
          col = k;
        }
      }
    }
    if (!(big >= kPivotEpsilon)) return false;
    used[col] = true;
    if (row != col) {
      std::swap(a[row], a[col]);
      std::swap(b[row], b[col]);
    }
    const double inverse = 1.0 / a[col][col];
    a[col][col] = 1.0;
    for (std::size_t k = 0; k < n; ++k) a[col][k] *= inverse;
    b[col] *= inverse;
    for (std::size_t r = 0; r < n; ++r) {
      if (r == col) continue;
      const double factor = a[r][col];
      a[r][col] = 0.0;
      for (std::size_t k = 0; k < n; ++k) a[r][k] -= a[col][k] * factor;
      b[r] -= b[col] * factor;
    }
  }
  // The row exchanges put each pivot on the diagonal, so b already holds the
  // solution in order; only the inverse left in a would need its columns
  // unscrambled, and it is not used.
  return true;
}

}  // namespace

double EvalPolynomial(std::span<const double> coeffs, double x) {
  double value = 0;
  for (std::size_t k = coeffs.size(); k-- > 0;) value = value * x + coeffs[k];
  return value;
}

int FitPolynomial(const std::vector<double>& x, const std::vector<double>& y, int n, int order,
                  std::vector<double>& coeffs, TFitStats& stats) {
  if (order > kMaxFitOrder) throw std::invalid_argument("FitPolynomial: order beyond " + std::to_string(kMaxFitOrder));
  n = std::min({n, static_cast<int>(x.size()), static_cast<int>(y.size())});
  const int degree = std::min(order, n - 2);
  if (degree < 0) {
    coeffs.clear();
    return -1;
  }
  const auto size = static_cast<std::size_t>(degree) + 1;

  // Sums of x^m (m = 0..2d) and of x^j·y, point by point in index order.
  std::array<double, 2 * kMaxUnknowns - 1> powerSums{};
  TRow b{};
  for (int i = 0; i < n; ++i) {
    double power = 1.0;
    for (std::size_t m = 0; m < 2 * size - 1; ++m) {
      powerSums[m] += power;
      if (m < size) b[m] += power * y[static_cast<std::size_t>(i)];
      power *= x[static_cast<std::size_t>(i)];
    }
  }
  std::array<TRow, kMaxUnknowns> normal{};
  for (std::size_t j = 0; j < size; ++j)
    for (std::size_t k = 0; k < size; ++k) normal[j][k] = powerSums[j + k];

  if (!SolveGaussJordan(normal, b, size)) {
    coeffs.assign(size, 0.0);
    return -1;
  }
  coeffs.assign(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(size));

  const double mean = std::accumulate(y.begin(), y.begin() + n, 0.0) / n;
  double ssTotal = 0, ssResidual = 0;
  for (int i = 0; i < n; ++i) {
    const double yi = y[static_cast<std::size_t>(i)];
    const double fitted = EvalPolynomial(coeffs, x[static_cast<std::size_t>(i)]);
    ssTotal += (yi - mean) * (yi - mean);
    ssResidual += (yi - fitted) * (yi - fitted);
  }
  if (ssTotal != 0) {
    const double r2 = 1.0 - ssResidual / ssTotal;
    if (std::isfinite(r2)) stats.R2 = r2;
  }
  return 0;
}

}  // namespace tarvex
