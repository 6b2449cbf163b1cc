#include "chart/ScaleTicks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>

#include "common/Format.h"
#include "common/Rounding.h"
#include "fan/Maths.h"

namespace tarvex {

namespace {
struct TStepEntry {
  double Step;
  double Threshold;
};

constexpr std::array<TStepEntry, 25> kSteps{{
    {0.0001, 0.00011}, {0.0002, 0.00021}, {0.0005, 0.00051}, {0.001, 0.0011}, {0.002, 0.0021},
    {0.005, 0.0051},   {0.01, 0.011},     {0.02, 0.021},     {0.05, 0.051},   {0.1, 0.11},
    {0.2, 0.21},       {0.5, 0.51},       {1, 1.1},          {2, 2.1},        {5, 5.1},
    {10, 10.1},        {20, 20.1},        {25, 25.1},        {50, 50.1},      {100, 100.1},
    {150, 150.1},      {200, 200.1},      {250, 250.1},      {300, 300.1},    {500, 500.1},
}};

// Exact powers of ten from 10^-3 to 10^7.
constexpr std::array<double, 11> kPowersOfTen{0.001, 0.01, 0.1, 1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// A scale never gets more ticks than this, however many are asked for.
constexpr int kMaxTicks = 10000;

// How far below a value v a log tick may lie and still count as reaching
// it: a thousandth, and a thousandth of v below 1, so that small ranges
// keep their ticks inside.
double LogTolerance(double v) { return -0.001 * std::min(1.0, std::fabs(v)); }

// A label reads as its tick when it lies within this fraction of the step of
// a linear scale, or of the tick's value on a logarithmic scale.
constexpr double kLabelTolerance = 0.01;

// Round steps and the ticks on them are recognised within this fraction of a step.
constexpr double kStepTolerance = 1e-9;

// More digits than a double holds change nothing.
constexpr int kMaxLabelDigits = 17;

bool Reads(const std::string& text, double v, double resolution) {
  const char* first = text.data();
  const char* last = first + text.size();
  while (first != last && *first == ' ') ++first;
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last && std::fabs(value - v) <= resolution;
}

// The format of the value's size, with more decimals where that is not
// enough, and exponent notation with more digits for values so small that
// decimals cannot show them.
std::string TickLabel(double v, double resolution) {
  const std::string format = AutoFormat(9999, "%4.2g", v);
  const std::size_t dot = format.find('.');
  const std::tuple<std::string, int, char> kinds[] = {
      {format.substr(0, dot + 1), std::stoi(format.substr(dot + 1)), format.back()}, {"%4.", 2, 'g'}};
  std::string text;
  for (const auto& [head, firstDigits, kind] : kinds) {
    for (int digits = firstDigits; digits <= kMaxLabelDigits; ++digits) {
      text = Format(head + std::to_string(digits) + kind, v);
      if (Reads(text, v, resolution)) return TrimNumber(text);
    }
  }
  return TrimNumber(text);
}
}  // namespace

double NiceStep(double raw) {
  for (const TStepEntry& entry : kSteps)
    if (entry.Threshold >= raw) return entry.Step;
  return RoundUpTo(raw, 500, 0);
}

TLinearTicks LinearTicks(double scaledMin, double scaledMax, int wantedTicks, int axisPixels) {
  TLinearTicks ticks;
  const double range = scaledMax - scaledMin;
  ticks.Step = NiceStep(range / (wantedTicks - 1));
  ticks.PixelsPerStep = axisPixels / (range / ticks.Step);
  ticks.Count = std::min(TruncToInt(range * 1.02 / ticks.Step), kMaxTicks);
  return ticks;
}

TLogTick NextLogTick(double& decade, double v) {
  for (const double power : kPowersOfTen) {
    if (decade < power && v - power >= LogTolerance(power)) {
      decade = power;
      return {power, true};
    }
  }
  return {v, false};
}

bool ValueInList(const std::vector<double>& list, double v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

TLogTicks LogTicks(double lo, double hi) {
  TLogTicks ticks;
  ticks.MajorTicks.push_back(lo);
  double v = lo;
  double decade = lo;
  while (v > 0 && hi - v >= LogTolerance(hi)) {
    const double previous = v;
    const TLogTick next = NextLogTick(decade, 2 * v);
    v = next.Value;
    if (hi - v < LogTolerance(hi)) break;
    if (next.PowerOfTen) {
      ticks.MajorTicks.push_back(v);
    } else {
      ticks.MinorTicks.push_back(v);
      ticks.MinorTicks.push_back((previous + v) / 2);
    }
  }
  if (ticks.MinorTicks.empty()) {
    ticks.MinorTicks.push_back(lo + (hi - lo) / 4);
    ticks.MinorTicks.push_back(lo + (hi - lo) / 2);
  }
  if (!ValueInList(ticks.MajorTicks, hi) && !ValueInList(ticks.MinorTicks, hi)) ticks.MajorTicks.push_back(hi);
  return ticks;
}

std::string TrimNumber(std::string_view s) {
  const std::size_t e = s.find('E');
  std::string mantissa(s.substr(0, e));
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  if (e == std::string_view::npos) return mantissa;
  std::string_view exponent = s.substr(e + 1);
  while (!exponent.empty() && exponent.front() == '0') exponent.remove_prefix(1);
  return mantissa + "E" + std::string(exponent);
}

std::string LinearTickLabel(double v, double step) { return TickLabel(v, std::fabs(step) * kLabelTolerance); }

std::string LogTickLabel(double v) { return TickLabel(v, std::fabs(v) * kLabelTolerance); }

double Step125(double raw) {
  if (!(raw > 0) || !std::isfinite(raw)) return 1;
  const int exponent = static_cast<int>(std::floor(std::log10(raw)));
  // Divided by an exact power of ten below 1, so that 0.2 is the double nearest 0.2.
  const auto times = [exponent](double m) {
    return exponent < 0 ? m / std::pow(10.0, -exponent) : m * std::pow(10.0, exponent);
  };
  for (const double m : {1.0, 2.0, 5.0, 10.0})
    if (times(m) >= raw * (1 - kStepTolerance)) return times(m);
  return times(10);
}

TRoundScale RoundScale(double low, double high, int maxSteps) {
  // Two steps always cover a range across zero, so the search ends.
  maxSteps = std::max(maxSteps, 2);
  if (!std::isfinite(low) || !std::isfinite(high)) return {};
  const double span = high > low ? high - low : std::max(std::fabs(low), 1.0);
  if (!(high > low)) high = low;
  for (double step = Step125(span / maxSteps);; step = Step125(step * 1.5)) {
    const double first = std::floor(low / step + kStepTolerance);
    const double last = std::max(std::ceil(high / step - kStepTolerance), first + 1);
    if (last - first <= maxSteps) return {step, first, static_cast<int>(last - first)};
  }
}

std::string PlainTickLabel(double v, double step) {
  int decimals = 0;
  if (step > 0 && std::isfinite(step)) {
    // The fewest decimals that write the step itself.
    for (double scaled = step; decimals < kMaxLabelDigits; scaled *= 10, ++decimals)
      if (std::fabs(scaled - std::round(scaled)) <= kStepTolerance * std::max(1.0, scaled)) break;
    // A tick at zero reached by sums of steps reads 0, not -0.
    if (std::fabs(v) < step * kStepTolerance) v = 0;
  }
  return Format("%0." + std::to_string(decimals) + "f", v);
}

}  // namespace tarvex
