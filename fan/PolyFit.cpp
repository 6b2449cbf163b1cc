#include "fan/PolyFit.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace tarvex {

namespace {

constexpr double kPivotEpsilon = 2.220446049250313E-16;

// Solves a·x = b in place (b receives x) by Gauss-Jordan elimination with full
// pivoting, after Press et al., Numerical Recipes, 2nd ed., section 2.1
// (gaussj). Returns false when a pivot is below kPivotEpsilon.
bool SolveGaussJordan(std::vector<std::vector<double>>& a, std::vector<double>& b) {
  const std::size_t n = b.size();
  std::vector<bool> used(n, false);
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
    for (double& value : a[col]) value *= inverse;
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
  n = std::min({n, static_cast<int>(x.size()), static_cast<int>(y.size())});
  const int degree = std::min(order, n - 2);
  if (degree < 0) {
    coeffs.clear();
    return -1;
  }
  const auto size = static_cast<std::size_t>(degree) + 1;
  coeffs.assign(size, 0.0);

  // Sums of x^m (m = 0..2d) and of x^j·y, point by point in index order.
  std::vector<double> powerSums(2 * size - 1, 0.0), b(size, 0.0);
  for (int i = 0; i < n; ++i) {
    double power = 1.0;
    for (std::size_t m = 0; m < powerSums.size(); ++m) {
      powerSums[m] += power;
      if (m < size) b[m] += power * y[static_cast<std::size_t>(i)];
      power *= x[static_cast<std::size_t>(i)];
    }
  }
  std::vector<std::vector<double>> normal(size, std::vector<double>(size));
  for (std::size_t j = 0; j < size; ++j)
    for (std::size_t k = 0; k < size; ++k) normal[j][k] = powerSums[j + k];

  if (!SolveGaussJordan(normal, b)) return -1;
  coeffs = b;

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
