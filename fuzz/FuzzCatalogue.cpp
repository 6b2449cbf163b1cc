// A fuzzed catalogue goes the way the window takes it: open, select every
// model, solve a few duties, browse, report, and Find once.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/NumberConvert.h"
#include "fan/OperatingPoint.h"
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

// The catalogue file of this process, removed at exit. The profile reader
// keeps a parsed file while its path, size and modification time stay the
// same, so every run gives the file a modification time of its own. One path
// keeps the reader's cache at one entry, so a run leaves no allocation
// behind, which would make libFuzzer look for leaks after every run.
class CatalogueFile {
 public:
  CatalogueFile()
      : path_((std::filesystem::temp_directory_path() / ("tarvex-fuzz-" + std::to_string(::getpid()) + ".tfn"))
                  .string()) {}
  ~CatalogueFile() { std::filesystem::remove(path_); }
  CatalogueFile(const CatalogueFile&) = delete;
  CatalogueFile& operator=(const CatalogueFile&) = delete;

  const std::string& Write(std::string_view bytes) {
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
    ++runs_;
    const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(runs_ / 1'000'000'000), static_cast<long>(runs_ % 1'000'000'000)}};
    ::utimensat(AT_FDCWD, path_.c_str(), times, 0);
    return path_;
  }

 private:
  std::string path_;
  std::int64_t runs_ = 0;
};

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
  static CatalogueFile file;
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
