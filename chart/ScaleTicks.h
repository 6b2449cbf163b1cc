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

}  // namespace tarvex
