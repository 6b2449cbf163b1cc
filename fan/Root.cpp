#include "fan/Root.h"

#include <cmath>

namespace tarvex {

namespace {
constexpr double kTiny = 1e-20;
}  // namespace

void TRoot::SetLimits(std::int32_t maxIter, double tol) {
  MaxIter = maxIter;
  Tol = tol;
}

double TRoot::NumDerivative(double x) {
  double h = 0.000344 * std::fabs(x);
  if (h == 0) h = 0.000344;
  const double x2 = x + h;
  h = x2 - x;  // the step as it is represented
  Step = h;
  FLast = Func(x);
  return (Func(x2) - FLast) / h;
}

// Secant iteration on the inverse slope, started from a numerical derivative.
double TRoot::SolveSecant(double x0) {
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
    if (std::fabs(df) < kTiny) {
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
double TRoot::SolveFalsePosition(double x0, double step) {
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
    if (std::fabs(dx) <= kTiny) {
      State = rsPointsCoincide;
      break;
    }
    const double slope = (fb - fa) / dx;
    if (std::fabs(slope) < kTiny) {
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
double TRoot::SolveBracket(double lo, double hi) {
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
