#pragma once
// Root of a real function of one real variable by three methods: a secant
// method from one start value, false position with the Illinois halving from a
// start value and a step, and a bisection-safeguarded Newton iteration on a
// bracket. Each method leaves in State how it ended; only rsConverged is success.
// The function is a template parameter, so that a solve in a hot loop calls
// it directly; TRoot takes any callable.
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

namespace tarvex {

enum TRootState : std::uint8_t {
  rsIterating = 0,
  rsConverged = 4,
  rsIterationLimit = 8,
  rsPointsCoincide = 11,  // the two points of a step coincide, or a zero start slope
  rsNoChange = 14,        // the function values do not change enough
  rsNoSignChange = 17,    // the bracket does not enclose a sign change
};

namespace detail {
inline constexpr double kRootTiny = 1e-20;
}  // namespace detail

template <class F>
class TRootOf {
 public:
  using TFunc = F;

  explicit TRootOf(F func) : Func(std::move(func)) {}

  void SetLimits(std::int32_t maxIter, double tol);
  // Forward-difference derivative with the relative step 0.000344.
  double NumDerivative(double x);
  double SolveSecant(double x0);
  double SolveFalsePosition(double x0, double step);
  double SolveBracket(double lo, double hi);

  F Func;
  double FLast = 0;
  double Tol = 1e-6;
  double Step = 0;
  std::int32_t MaxIter = 50;
  std::int32_t Iterations = 0;
  std::uint8_t State = rsIterating;
};

using TRoot = TRootOf<std::function<double(double)>>;

template <class F>
void TRootOf<F>::SetLimits(std::int32_t maxIter, double tol) {
  MaxIter = maxIter;
  Tol = tol;
}

template <class F>
double TRootOf<F>::NumDerivative(double x) {
  double h = 0.000344 * std::fabs(x);
  if (h == 0) h = 0.000344;
  const double x2 = x + h;
  h = x2 - x;  // the step as it is represented
  Step = h;
  FLast = Func(x);
  return (Func(x2) - FLast) / h;
}

// Secant iteration on the inverse slope, started from a numerical derivative.
template <class F>
double TRootOf<F>::SolveSecant(double x0) {
  Iterations = 0;
  const double slope = NumDerivative(x0);
  if (std::fabs(FLast) <= Tol) {
    State = rsConverged;
    return x0;
  }
  if (slope == 0) {
    State = rsPointsCoincide;
    return x0;
  }
  double inverseSlope = 1 / slope;
  double x = x0;
  State = rsIterating;
  while (State == rsIterating) {
    const double fOld = FLast;
    Step = -inverseSlope * FLast;
    x += Step;
    FLast = Func(x);
    const double df = FLast - fOld;
    if (std::fabs(df) < detail::kRootTiny) {
      State = rsNoChange;
      break;
    }
    inverseSlope += (Step - inverseSlope * df) / df;
    if (std::fabs(FLast) <= Tol) State = rsConverged;
    if (Iterations >= MaxIter) State = rsIterationLimit;
    ++Iterations;
  }
  return x;
}

// False position with the Illinois modification: when the new point keeps the
// sign of the newest end, the value at the older end is halved. After Dowell
// and Jarratt, BIT 11 (1971) 168-174.
template <class F>
double TRootOf<F>::SolveFalsePosition(double x0, double step) {
  Iterations = 0;
  double fa = Func(x0);
  if (std::fabs(fa) <= Tol) {
    State = rsConverged;
    return x0;
  }
  Step = step;
  double a = x0, b = x0 + step;
  double fb = Func(b);
  State = rsIterating;
  while (State == rsIterating) {
    const double dx = b - a;
    if (std::fabs(dx) <= detail::kRootTiny) {
      State = rsPointsCoincide;
      break;
    }
    const double slope = (fb - fa) / dx;
    if (std::fabs(slope) < detail::kRootTiny) {
      State = rsNoChange;
      break;
    }
    const double m = a - fa / slope;
    const double fm = Func(m);
    if (std::fabs(fm) <= Tol) {
      State = rsConverged;
      return m;
    }
    if (fb * fm < 0) {
      a = b;
      fa = fb;
    } else {
      fa /= 2;
    }
    b = m;
    fb = fm;
    if (++Iterations >= MaxIter) State = rsIterationLimit;
  }
  return a;
}

// Newton steps on the secant slope across the bracket, falling back to
// bisection when a step would leave the bracket or not halve the error; after
// Press et al., Numerical Recipes, 2nd ed., section 9.4 (rtsafe).
template <class F>
double TRootOf<F>::SolveBracket(double lo, double hi) {
  Iterations = 0;
  const double fLo = Func(lo);
  if (std::fabs(fLo) <= Tol) {
    State = rsConverged;
    return lo;
  }
  const double fHi = Func(hi);
  if (std::fabs(fHi) <= Tol) {
    State = rsConverged;
    return hi;
  }
  if (fLo * fHi > 0) {
    State = rsNoSignChange;
    return lo;
  }
  // xl holds the negative end, xh the other.
  double xl = lo, fl = fLo, xh = hi, fh = fHi;
  if (fLo >= 0) {
    xl = hi; fl = fHi;
    xh = lo; fh = fLo;
  }
  double x = (lo + hi) / 2;
  double dxOld = std::fabs(hi - lo);
  Step = dxOld;
  double slope = (fHi - fLo) / (hi - lo);
  FLast = Func(x);
  State = rsIterating;
  while (State == rsIterating) {
    const bool leavesBracket = ((x - xh) * slope - FLast) * ((x - xl) * slope - FLast) > 0;
    const bool tooSlow = std::fabs(2 * FLast) > std::fabs(dxOld * slope);
    if (leavesBracket || tooSlow) {
      dxOld = Step;
      Step = (xh - xl) / 2;
      x = xl + Step;
      if (x == xl) State = rsConverged;
    } else {
      dxOld = Step;
      Step = FLast / slope;
      const double xPrev = x;
      x -= Step;
      if (x == xPrev) State = rsConverged;
    }
    if (std::fabs(Step) < Tol) State = rsConverged;
    FLast = Func(x);
    if (FLast < 0) {
      xl = x;
      fl = FLast;
    } else {
      xh = x;
      fh = FLast;
    }
    slope = (fh - fl) / (xh - xl);
    if (++Iterations >= MaxIter) State = rsIterationLimit;
  }
  return x;
}

}  // namespace tarvex
