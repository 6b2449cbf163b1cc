/*
 * Checks TRoot, which finds a zero of a function by secant, bracketing or false position and
 * leaves the outcome in State and the pass count in Iterations. SetLimits sets the iteration limit
 * and tolerance, and NumDerivative records its step and last value. Counted wraps a function to
 * count its evaluations.
 */
#include "fan/Root.h"

#include <gtest/gtest.h>

using namespace tarvex;

namespace {
// The returned lambda captures this, so the counter must outlive the TRoot that calls it.
struct Counted {
  int calls = 0;
  TRoot::TFunc Of(double (*f)(double)) {
    return [this, f](double x) { ++calls; return f(x); };
  }
};
double Square4(double x) { return x * x - 4; }
double SquarePlus1(double x) { return x * x + 1; }
double Constant(double) { return 3; }
}  // namespace

TEST(Root, EachMethodFindsTheRootOfXSquaredMinus4) {
  TRoot root(Square4);
  EXPECT_NEAR(root.SolveSecant(1), 2, 1e-6);
  EXPECT_EQ(root.State, rsConverged);
  EXPECT_NEAR(root.SolveBracket(0, 5), 2, 1e-6);
  EXPECT_EQ(root.State, rsConverged);
  EXPECT_NEAR(root.SolveFalsePosition(1, 0.5), 2, 1e-6);
  EXPECT_EQ(root.State, rsConverged);
}

TEST(Root, BracketWithoutSignChangeReturnsLowEnd) {
  TRoot root(Square4);
  // f(3) = 5 and f(5) = 21 share a sign, so the low end comes back unchanged.
  EXPECT_EQ(root.SolveBracket(3, 5), 3);
  EXPECT_EQ(root.State, rsNoSignChange);
}

TEST(Root, StartValueMeetingToleranceIsReturnedUnchanged) {
  Counted counter;
  TRoot root(counter.Of(Square4));
  // x = 2 is already the root, so each method returns it; bracketing evaluates only the low end.
  EXPECT_EQ(root.SolveSecant(2), 2);
  EXPECT_EQ(root.State, rsConverged);
  EXPECT_EQ(root.SolveFalsePosition(2, 1), 2);
  EXPECT_EQ(root.State, rsConverged);
  counter.calls = 0;
  EXPECT_EQ(root.SolveBracket(2, 7), 2);
  EXPECT_EQ(counter.calls, 1);  // the high end is not evaluated
}

TEST(Root, FailuresEndInTheirStates) {
  // A constant function gives two secant points with equal values. Start points 1 and 0 on x²−4
  // also end in rsPointsCoincide.
  TRoot constant(Constant);
  constant.SolveSecant(1);
  EXPECT_EQ(constant.State, rsPointsCoincide);
  constant.SolveFalsePosition(1, 1);
  EXPECT_EQ(constant.State, rsNoChange);
  TRoot square(Square4);
  EXPECT_EQ(square.SolveFalsePosition(1, 0), 1);
  EXPECT_EQ(square.State, rsPointsCoincide);
}

TEST(Root, SecantStopsAtTheIterationLimitAfterMaxIterPlusOnePasses) {
  Counted counter;
  TRoot root(counter.Of(SquarePlus1));
  root.SetLimits(100, 1e-6);
  // x²+1 has no real root, and the secant makes 103 evaluations under a limit of 100.
  root.SolveSecant(1);
  EXPECT_EQ(root.State, rsIterationLimit);
  EXPECT_EQ(counter.calls, 103);
  root.SolveFalsePosition(1, 1);
  EXPECT_EQ(root.State, rsPointsCoincide);
  EXPECT_LE(root.Iterations, 100);
}

TEST(Root, NumDerivativeAtZeroUsesTheFixedStep) {
  TRoot root(Square4);
  // At x = 0 the difference over [0, h] with the fixed step h = 0.000344 is ((h²−4)−(−4))/h = h,
  // and FLast holds f(0) = −4.
  EXPECT_NEAR(root.NumDerivative(0), 0.000344, 1e-9);
  EXPECT_DOUBLE_EQ(root.Step, 0.000344);
  EXPECT_EQ(root.FLast, -4);
}
