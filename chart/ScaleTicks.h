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
// 0.001); it becomes the new decade. Otherwise v itself, not a power of ten.
TLogTick NextLogTick(double& decade, double v);

bool ValueInList(const std::vector<double>& list, double v);

// Ticks of a logarithmic scale from lo to hi (data values): the labelled
// majors (ends and powers of ten) and the minors (doublings and halfway values).
struct TLogTicks {
  std::vector<double> MajorTicks;
  std::vector<double> MinorTicks;
};
TLogTicks LogTicks(double lo, double hi);

// Without trailing fraction zeros and leading exponent zeros: 12.50 -> 12.5,
// 3.000 -> 3, 1.2E004 -> 1.2E4.
std::string TrimNumber(std::string_view s);

// The label of a tick at value v.
std::string TickLabel(double v);

}  // namespace tarvex
