#pragma once
// Small numeric helpers shared by the fan engine, the chart and the window.
#include <string>
#include <vector>

namespace tarvex {

// num / den; for den = 0 (or a quotient that overflows) sign(num) · fallback,
// divided by sign(den) on overflow. sign is +1 for num >= 0.
double SafeDiv(double num, double den, double fallback);

// Where x lies in a monotone table of n >= 2 values: the segment [i, i+1] and
// the fraction t along it (0 at point i, 1 at point i+1). Values before the
// first or past the last point extrapolate along the end segments (t < 0 or
// t > 1); two equal neighbours give t = 0. A quantity V tabulated on the points
// is read there as V[i] + (V[i+1] − V[i])·t.
struct TLocation {
  int Index = 0;
  double Fraction = 0;
};
TLocation Locate(const std::vector<double>& table, int n, double x);

// V read at a located position; 0 when the table has fewer than two values.
double Interpolate(const std::vector<double>& values, TLocation at);

// X rounded up (RoundUpTo) or down (RoundDownTo) to a whole multiple of Step;
// a fraction of a step within |Tol| is dropped rather than rounded.
// RoundUpTo(0.737, 0.25, 0) = 0.75, RoundDownTo(-1.3, 1, 0) = -2. Step must not be 0.
double RoundUpTo(double x, double step, double tol);
double RoundDownTo(double x, double step, double tol);

// A printf format fitting the size of Value: DefaultFmt above Limit, then
// "%0.0f", "%0.1f", "%0.2f", "%0.3f" or "%0.4f" as the value gets smaller.
std::string AutoFormat(int limit, const std::string& defaultFmt, double value);

}  // namespace tarvex
