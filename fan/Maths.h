#pragma once
// Small numeric helpers shared by the fan engine, the chart and the window.
#include <string>

namespace tarvex {

// num / den; for den = 0 (or a quotient that overflows) sign(num) · fallback,
// divided by sign(den) on overflow. sign is +1 for num >= 0.
double SafeDiv(double num, double den, double fallback);

// X rounded up (RoundUpTo) or down (RoundDownTo) to a whole multiple of Step;
// a fraction of a step within |Tol| is dropped rather than rounded.
// RoundUpTo(0.737, 0.25, 0) = 0.75, RoundDownTo(-1.3, 1, 0) = -2. Step must not be 0.
double RoundUpTo(double x, double step, double tol);
double RoundDownTo(double x, double step, double tol);

// A printf format fitting the size of Value: DefaultFmt above Limit, then
// "%0.0f", "%0.1f", "%0.2f", "%0.3f" or "%0.4f" as the value gets smaller.
std::string AutoFormat(int limit, const std::string& defaultFmt, double value);

}  // namespace tarvex
