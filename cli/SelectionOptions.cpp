/*
 * Turns the valued options of a parsed command line into checked selection settings. NumberOption
 * reads any option as a real and holds it to the range kOptionRanges lists for it. SiteDensityOf,
 * DirectivityOf and CategoryOf turn the air, sound and category options into their types.
 * SelectionOptionsOf lays them over the defaults of TSelectionOptions and then has
 * CheckSelectionOptions judge the whole. Each failure leaves as ECliUsage, so a command reports it
 * as misuse of the command line.
 */
#include "cli/SelectionOptions.h"

#include <stdexcept>
#include <string_view>

#include "common/Format.h"
#include "common/NumberConvert.h"
#include "fan/AirAtSite.h"
#include "fan/SettingRanges.h"
#include "selection/SelectionRules.h"

namespace tarvex {

namespace {

// Each entry gives an option, the placeholder its usage line shows and the co flags it is accepted
// under; --output alone also has a short form, -o.
constexpr TCliValueOption kValueOptions[] = {
    {"--density", "KG_M3", coSelection | coBuild},        {"--temperature", "C", coSelection},
    {"--altitude", "M", coSelection},           {"--humidity", "PERCENT", coSelection},
    {"--motor-margin", "PERCENT", coSelection}, {"--min-fei", "X", coSelection},
    {"--distance", "M", coSelection},           {"--directivity", "Q", coSelection},
    {"--category", "A|B|C|D", coSelection | coInfo}, {"--region", "europe|north-america", coRegion},
    {"--max-sound", "DB", coSearch},            {"--min-efficiency", "PERCENT", coSearch},
    {"--max-speed-fraction", "X", coSearch},    {"--max-power", "KW", coSearch},
    {"--sort", "KEY", coSearch},                {"--limit", "N", coSearch},
    {"--rules", "PROJECT", coSearch},
    {"--parallel", "N", coSet},                 {"--series", "N", coSet},
    {"--offset", "PRESSURE", coYear},           {"--profile", "LOAD:HOURS,...", coYear},
    {"--price", "PER_KWH", coYear},             {"--currency", "TEXT", coYear},
    {"--output", "CATALOGUE.tfn", coBuild, "-o"}, {"--maker", "TEXT", coBuild},
    {"--kind", "KIND", coBuild},                {"--drive", "Direct|Belt", coBuild},
    {"--pressure-tolerance", "PERCENT", coBuild}, {"--power-tolerance", "PERCENT", coBuild},
    {"--speeds", "PERCENT,...", coInfo},        {"--pdf", "OUT.pdf", coInfo},
    {"--review", "REVIEW.pdf", coBuild},
};

// The physical ranges of the options that take a figure; outside them a value
// is a typing error, and would only print figures hundreds of digits long.
// The ranges are those of the window and the project file.
struct TOptionRange {
  const char* Option;
  TValueRange Range;
  const char* Unit;
};

// Only the options listed here are range checked; --temperature, --altitude, --humidity and the
// other options NumberOption reads pass with any value ReadReal accepts.
constexpr TOptionRange kOptionRanges[] = {
    {"--density", {0.01, 100}, " kg/m³"},
    {"--motor-margin", kMotorMarginRange, " %"},
    {"--min-fei", kMinFeiRange, ""},
    {"--max-sound", kMaxLwARange, " dB"},
    {"--distance", kSoundDistanceRange, " m"},
    {"--min-efficiency", kMinEfficiencyRange, " %"},
    {"--max-speed-fraction", kMaxSpeedFractionRange, ""},
    {"--max-power", kMaxPowerRange, " kW"},
    {"--price", kEnergyPriceRange, " per kWh"},
    {"--pressure-tolerance", {0.01, 100}, " %"},
    {"--power-tolerance", {0.01, 100}, " %"},
};

void CheckRange(const char* option, double value) {
  // Scans the whole table, and a name with no entry throws nothing. Example: --density 150 fails
  // {0.01, 100} and gives "--density must lie between 0.01 and 100 kg/m³, not 150".
  for (const auto& [name, range, unit] : kOptionRanges)
    if (std::string_view(option) == name && !range.Holds(value))
      throw ECliUsage(Format("%s must lie between %g and %g%s, not %g", option, range.Lowest, range.Highest, unit,
                             value));
}

// The density of the air the options name; none for the catalogue's air.
std::optional<double> SiteDensityOf(const TCliArgs& args) {
  // All four are read before any rule below, so a malformed or out-of-range number is reported
  // ahead of a conflict between options.
  const auto density = NumberOption(args, "--density");
  const auto temperature = NumberOption(args, "--temperature");
  const auto altitude = NumberOption(args, "--altitude");
  const auto humidity = NumberOption(args, "--humidity");
  if (density && temperature) throw ECliUsage("give the air by --density or by --temperature, not both");
  if (!temperature && (altitude || humidity)) throw ECliUsage("--altitude and --humidity need --temperature");
  if (density) return CheckedAirDensity(*density);
  // Altitude and humidity that are left out count as 0, so --temperature 20 alone gives the
  // density at altitude 0 m and 0 % humidity.
  if (temperature) return SiteAirDensity(*temperature, altitude.value_or(0), humidity.value_or(0));
  return std::nullopt;
}

// --directivity: a name (free-field, hemisphere, edge, corner) or the factor
// Q (1, 2, 4, 8).
TDirectivity DirectivityOf(const std::string& text) {
  if (const auto named = DirectivityFromName(text.c_str())) return *named;
  // The numeric form matches the text against each enumerator's integer value written in decimal,
  // so the text must be exactly those digits: "8.0" or " 8" match nothing.
  for (const auto directivity : {TDirectivity::FreeField, TDirectivity::Hemisphere, TDirectivity::Edge, TDirectivity::Corner})
    if (text == std::to_string(static_cast<int>(directivity))) return directivity;
  throw ECliUsage("--directivity '" + text + "' is none of free-field (1), hemisphere (2), edge (4), corner (8)");
}

}  // namespace

TMeasurementCategory CategoryOf(const std::string& text) {
  if (const auto category = CategoryFromName(text.c_str())) return *category;
  throw ECliUsage("--category '" + text + "' is none of A, B, C, D");
}

std::optional<TRegion> RegionOf(const TCliArgs& args) {
  const auto given = args.Values.find("--region");
  if (given == args.Values.end()) return std::nullopt;
  // The name is the raw option value; any text RegionFromName rejects raises ECliUsage rather than
  // falling back to no region.
  if (const auto region = RegionFromName(given->second)) return region;
  throw ECliUsage("--region '" + given->second + "' is none of europe, north-america");
}

std::span<const TCliValueOption> ValueOptions() { return kValueOptions; }

std::optional<double> NumberOption(const TCliArgs& args, const char* option) {
  const auto given = args.Values.find(option);
  if (given == args.Values.end()) return std::nullopt;
  double value = 0;
  // Any ReadReal result other than Ok counts as not a number, so the range check runs only on
  // values that parsed.
  if (ReadReal(given->second, value) != TRealRead::Ok)
    throw ECliUsage(std::string(option) + " '" + given->second + "' is not a number");
  CheckRange(option, value);
  return value;
}

TSelectionOptions SelectionOptionsOf(const TCliArgs& args) {
  TSelectionOptions options;
  try {
    options.SiteDensity = SiteDensityOf(args);
    // An option that is not given keeps the default TSelectionOptions was built with.
    options.MotorMarginPercent = NumberOption(args, "--motor-margin").value_or(options.MotorMarginPercent);
    options.MinFei = NumberOption(args, "--min-fei").value_or(options.MinFei);
    options.Sound.Distance = NumberOption(args, "--distance").value_or(options.Sound.Distance);
    if (const auto given = args.Values.find("--directivity"); given != args.Values.end())
      options.Sound.Directivity = DirectivityOf(given->second);
    if (const auto given = args.Values.find("--category"); given != args.Values.end())
      options.Category = CategoryOf(given->second);
    // The options are judged together only after all of them are read, so an error in a single
    // option above is raised before any combined one.
    CheckSelectionOptions(options);
  } catch (const std::invalid_argument& e) {
    throw ECliUsage(e.what());
  }
  return options;
}

}  // namespace tarvex
