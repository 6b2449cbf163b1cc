#pragma once
// Where the ticks of a scale go and how their labels read. No drawing, no Qt.
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

// The first round step of the table (0.0001, 0.0002, 0.0005, ..., 250, 300, 500)
// whose threshold (the step plus a little) is at least raw; above 500.1 the raw
// step rounded up to a multiple of 500.
double NiceStep(double raw);

// Equal steps from the minimum of a linear scale: ticks 0..Count, each
// PixelsPerStep apart on an axis of the given length in pixels.
struct TLinearTicks {
  double Step = 0;
  int Count = 0;
  double PixelsPerStep = 0;
};
TLinearTicks LinearTicks(double scaledMin, double scaledMax, int wantedTicks, int axisPixels);

struct TLogTick {
  double Value = 0;
  bool PowerOfTen = false;
};
// The first power of ten (10^-3 .. 10^7) above decade that v reaches (within
// a thousandth, and within a thousandth of the power below 1); it becomes the
// new decade. Otherwise v itself, not a power of ten.
TLogTick NextLogTick(double& decade, double v);

bool ValueInList(const std::vector<double>& list, double v);

// Ticks of a logarithmic scale from lo to hi (data values): the majors (ends
// and powers of ten) and the minors (doublings and halfway values), all
// within the range.
struct TLogTicks {
  std::vector<double> MajorTicks;
  std::vector<double> MinorTicks;
};
TLogTicks LogTicks(double lo, double hi);

// Without trailing fraction zeros and leading exponent zeros: 12.50 -> 12.5,
// 3.000 -> 3, 1.2E004 -> 1.2E4.
std::string TrimNumber(std::string_view s);

// The label of a tick at v on a linear scale with the given step, and on a
// logarithmic scale. The label takes the format that suits the size of v,
// with as many more digits as it needs to read as v.
std::string LinearTickLabel(double v, double step);
std::string LogTickLabel(double v);

// The smallest of 1, 2 and 5 times a power of ten that is at least raw; 1 for
// a raw step that is not a positive number.
double Step125(double raw);

// A linear scale in whole steps of 1, 2 or 5 times a power of ten: the
// smallest such step with which low..high, widened outward to whole steps,
// takes at most maxSteps steps (at least 2; an empty range is widened around
// low). Tick i
// (0..Steps) lies at (First + i) * Step, an exact multiple of the step.
struct TRoundScale {
  double Step = 1;
  double First = 0;  // a whole number
  int Steps = 1;
  double Tick(int i) const { return (First + i) * Step; }
  double Low() const { return Tick(0); }
  double High() const { return Tick(Steps); }
};
TRoundScale RoundScale(double low, double high, int maxSteps);

// The label of a tick at v on a scale of the given step in plain decimals,
// never in exponent notation, with as many decimals as the step needs
// (step 0.05: 0.15, 0.20; step 5000: 15000).
std::string PlainTickLabel(double v, double step);

}  // namespace tarvex
