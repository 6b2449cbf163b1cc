/*
 * Checks FitPolynomial, which fits a least-squares polynomial to x/y pairs. It writes the
 * coefficients lowest order first and R2 into a TFitStats, and returns 0, or -1 when the normal
 * equations are singular. Also checks EvalPolynomial on such coefficients.
 */
#include "fan/PolyFit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace tarvex;

namespace {
// Seeds R2 with -7 so a test can tell when the fit leaves R2 untouched; 3 is the highest order
// asked.
struct Fit {
  std::vector<double> coeffs;
  TFitStats stats{-7};
  int status;
  Fit(const std::vector<double>& x, const std::vector<double>& y)
      : status(FitPolynomial(x, y, static_cast<int>(x.size()), 3, coeffs, stats)) {}
};
}  // namespace

TEST(PolyFit, DegreeFollowsThePointCount) {
  // In these cases the degree is two below the point count, capped at 3: two points give their
  // mean of 250, three a line, five a cubic.
  Fit two({0.5, 1.5}, {300, 200});
  ASSERT_EQ(two.status, 0);
  EXPECT_EQ(two.coeffs, std::vector<double>{250});
  EXPECT_DOUBLE_EQ(two.stats.R2, 0);

  Fit line({1, 2, 3}, {10, 20, 30});
  ASSERT_EQ(line.coeffs.size(), 2u);
  EXPECT_NEAR(line.coeffs[0], 0, 1e-9);
  EXPECT_NEAR(line.coeffs[1], 10, 1e-9);
  EXPECT_NEAR(line.stats.R2, 1, 1e-12);

  Fit cubic({0, 1, 2, 3, 4}, {100, 99, 92, 73, 36});  // y = 100 − x³
  ASSERT_EQ(cubic.coeffs.size(), 4u);
  const double expected[] = {100, 0, 0, -1};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(cubic.coeffs[k], expected[k], 1e-8) << k;
  EXPECT_NEAR(cubic.stats.R2, 1, 1e-12);
}

// Flows of a few thousandths make the normal equations singular and the fit returns -1, while the
// same pressures at tenfold flows fit.
TEST(PolyFit, TinyFlowsMakeTheNormalEquationsSingular) {
  const std::vector<double> pressures{500, 480, 440, 380, 300};
  EXPECT_EQ(Fit({0.001, 0.002, 0.003, 0.004, 0.005}, pressures).status, -1);
  EXPECT_EQ(Fit({0.01, 0.02, 0.03, 0.04, 0.05}, pressures).status, 0);
}

// Equal y values leave R2 at the seeded -7.
TEST(PolyFit, EqualValuesKeepThePreviousR2) {
  Fit flat({1, 2, 3, 4, 5}, {400, 400, 400, 400, 400});
  ASSERT_EQ(flat.status, 0);
  EXPECT_NEAR(flat.coeffs[0], 400, 1e-6);
  EXPECT_DOUBLE_EQ(flat.stats.R2, -7);
}

TEST(PolyFit, OrderBeyondACubicIsRefused) {
  std::vector<double> coeffs;
  TFitStats stats;
  const std::vector<double> x{1, 2, 3, 4, 5, 6, 7}, y{7, 6, 5, 3, 2, 1, 0};
  EXPECT_THROW(FitPolynomial(x, y, 7, kMaxFitOrder + 1, coeffs, stats), std::invalid_argument);
}

TEST(PolyFit, Horner) {
  // 1 + 2·2 + 3·2² = 17, and no coefficients evaluate to 0.
  EXPECT_DOUBLE_EQ(EvalPolynomial(std::vector<double>{1, 2, 3}, 2), 17);
  EXPECT_DOUBLE_EQ(EvalPolynomial({}, 2), 0);
}
