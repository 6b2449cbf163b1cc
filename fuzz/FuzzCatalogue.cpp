// A fuzzed catalogue goes the way the window takes it: open, select every
// model, solve a few duties, browse, report, and Find once.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/NumberConvert.h"
#include "fan/OperatingPoint.h"
#include "fuzz/FuzzInputFile.h"
#include "fuzz/FuzzTargets.h"

namespace tarvex {

namespace {

// Bounds that keep one run short.
constexpr std::size_t kMaxInput = 64 * 1024;
constexpr std::size_t kMaxModels = 16;

struct Duty {
  double Flow;      // m³/s
  double Pressure;  // Pa
};
constexpr std::array<Duty, 2> kDuties{{{1.0, 250.0}, {4.0, 800.0}}};

// A report that shows a number that is not finite is a fault.
void CheckReport(const TFan& fan, const TDutyPoint& point) {
  for (const std::string& line : ReportLines(fan, point))
    if (line.find("NAN") != std::string::npos || line.find("INF") != std::string::npos) __builtin_trap();
}

void RunModel(TFan& fan, const std::string& name) {
  try {
    fan.SelectModel(name);
  } catch (const EConvertError&) {
    return;
  }
  if (!fan.ModelValid) return CheckReport(fan, TDutyPoint{});
  for (const Duty& duty : kDuties) CheckReport(fan, SolveDutyPoint(fan, duty.Flow, duty.Pressure));
  CheckReport(fan, BrowseDutyPoint(fan));
}

}  // namespace

void FuzzCatalogueOnce(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return;
  static FuzzInputFile file(".tfn");
  TFan fan;
  fan.LoadCatalogue(file.Write(std::string_view(reinterpret_cast<const char*>(data), size)));
  const std::vector<std::string> models = fan.Models;
  for (std::size_t i = 0; i < std::min(models.size(), kMaxModels); ++i) RunModel(fan, models[i]);
  try {
    const TFindResult found = FindDutyPoint(fan, kDuties[0].Flow, kDuties[0].Pressure);
    CheckReport(fan, found.Point);
  } catch (const EConvertError&) {
    // A conversion error ends the search and reaches the caller.
  }
}

}  // namespace tarvex
