#pragma once
// Root of a real function of one real variable by three methods: a secant
// method from one start value, false position with the Illinois halving from a
// start value and a step, and a bisection-safeguarded Newton iteration on a
// bracket. Each method leaves in State how it ended; only rsConverged is success.
#include <cstdint>
#include <functional>

namespace tarvex {

enum TRootState : std::uint8_t {
  rsIterating = 0,
  rsConverged = 4,
  rsIterationLimit = 8,
  rsPointsCoincide = 11,  // the two points of a step coincide, or a zero start slope
  rsNoChange = 14,        // the function values do not change enough
  rsNoSignChange = 17,    // the bracket does not enclose a sign change
};

class TRoot {
 public:
  using TFunc = std::function<double(double)>;

  explicit TRoot(TFunc func) : Func(std::move(func)) {}

  void SetLimits(std::int32_t maxIter, double tol);
  // Forward-difference derivative with the relative step 0.000344.
  double NumDerivative(double x);
  double SolveSecant(double x0);
  double SolveFalsePosition(double x0, double step);
  double SolveBracket(double lo, double hi);

  TFunc Func;
  double FLast = 0;
  double Tol = 1e-6;
  double Step = 0;
  std::int32_t MaxIter = 50;
  std::int32_t Iterations = 0;
  std::uint8_t State = rsIterating;
};

}  // namespace tarvex
