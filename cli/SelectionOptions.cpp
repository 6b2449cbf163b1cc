#include "cli/SelectionOptions.h"

#include <stdexcept>

#include "common/NumberConvert.h"
#include "fan/AirAtSite.h"

namespace tarvex {

namespace {

constexpr TCliValueOption kValueOptions[] = {
    {"--density", "KG_M3", coSelection},        {"--temperature", "C", coSelection},
    {"--altitude", "M", coSelection},           {"--humidity", "PERCENT", coSelection},
    {"--motor-margin", "PERCENT", coSelection}, {"--min-fei", "X", coSelection},
    {"--max-sound", "DB", coSearch},            {"--min-efficiency", "PERCENT", coSearch},
    {"--max-speed-fraction", "X", coSearch},    {"--max-power", "KW", coSearch},
    {"--sort", "KEY", coSearch},                {"--limit", "N", coSearch},
};

// The density of the air the options name; none for the catalogue's air.
std::optional<double> SiteDensityOf(const TCliArgs& args) {
  const auto density = NumberOption(args, "--density");
  const auto temperature = NumberOption(args, "--temperature");
  const auto altitude = NumberOption(args, "--altitude");
  const auto humidity = NumberOption(args, "--humidity");
  if (density && temperature) throw ECliUsage("give the air by --density or by --temperature, not both");
  if (!temperature && (altitude || humidity)) throw ECliUsage("--altitude and --humidity need --temperature");
  if (density) return CheckedAirDensity(*density);
  if (temperature) return SiteAirDensity(*temperature, altitude.value_or(0), humidity.value_or(0));
  return std::nullopt;
}

}  // namespace

std::span<const TCliValueOption> ValueOptions() { return kValueOptions; }

std::optional<double> NumberOption(const TCliArgs& args, const char* option) {
  const auto given = args.Values.find(option);
  if (given == args.Values.end()) return std::nullopt;
  double value = 0;
  if (ReadReal(given->second, value) != TRealRead::Ok)
    throw ECliUsage(std::string(option) + " '" + given->second + "' is not a number");
  return value;
}

TSelectionOptions SelectionOptionsOf(const TCliArgs& args) {
  TSelectionOptions options;
  try {
    options.SiteDensity = SiteDensityOf(args);
    options.MotorMarginPercent = NumberOption(args, "--motor-margin").value_or(options.MotorMarginPercent);
    options.MinFei = NumberOption(args, "--min-fei").value_or(options.MinFei);
    CheckSelectionOptions(options);
  } catch (const std::invalid_argument& e) {
    throw ECliUsage(e.what());
  }
  return options;
}

}  // namespace tarvex
