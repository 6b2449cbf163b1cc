#pragma once
// Least-squares polynomial fit of low degree.
#include <span>
#include <vector>

namespace tarvex {

struct TFitStats {
  double R2 = 0;  // coefficient of determination
};

// The highest order FitPolynomial fits.
constexpr int kMaxFitOrder = 3;

// Fits c[0] + c[1]·x + … + c[d]·x^d to the first n points, with
// d = min(order, n − 2) (at most kMaxFitOrder, else std::invalid_argument), by the normal equations solved with Gauss-Jordan
// elimination and full pivoting. Returns 0, or −1 when a pivot falls below the
// double-precision epsilon (the coefficients are then meaningless and stats is
// left alone). R2 is left alone too when all y values are equal.
int FitPolynomial(const std::vector<double>& x, const std::vector<double>& y, int n, int order,
                  std::vector<double>& coeffs, TFitStats& stats);

// c[0] + c[1]·x + … by Horner's rule.
double EvalPolynomial(std::span<const double> coeffs, double x);

}  // namespace tarvex
