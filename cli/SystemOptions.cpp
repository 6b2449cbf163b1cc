/*
 * Builds the fan set, the yearly duty system and the energy price from command-line options,
 * turning each rejected value into ECliUsage. DutySystemOf returns nothing unless an option of a
 * set or of the year is present. When one is, it takes the set from FanSetOf before reading the
 * offset and the profile.
 */
#include "cli/SystemOptions.h"

#include <stdexcept>

#include "cli/SelectionOptions.h"
#include "common/Format.h"
#include "common/NumberConvert.h"

namespace tarvex {

namespace {

bool Given(const TCliArgs& args, const char* option) { return args.Values.contains(option); }

int CountOf(const TCliArgs& args, const char* option) {
  // at throws when the option is absent, so callers call this only after Given has found it.
  const std::string& text = args.Values.at(option);
  const auto count = TryStrToInt(text);
  // Example: --parallel 0 and --parallel two both raise this message; the upper bound is
  // kMaxFansInSet.
  if (!count || *count < 1 || *count > kMaxFansInSet)
    throw ECliUsage(Format("%s must be a whole number from 1 to %d, not '%s'", option, kMaxFansInSet, text));
  return *count;
}

}  // namespace

TFanSet FanSetOf(const TCliArgs& args) {
  const bool parallel = Given(args, "--parallel");
  const bool series = Given(args, "--series");
  if (parallel && series) throw ECliUsage("give the fans by --parallel or by --series, not both");
  TFanSet set;
  set.Redundant = args.Redundant;
  if (parallel) set.Count = CountOf(args, "--parallel");
  if (series) {
    set.Count = CountOf(args, "--series");
    set.Arrangement = TArrangement::Series;
  }
  return set;
}

std::optional<TDutySystem> DutySystemOf(const TCliArgs& args, double pressure) {
  bool given = args.Redundant;
  // --price and --currency make a system appear too, though EnergyPriceOf and not this function
  // reads them.
  for (const char* option : {"--parallel", "--series", "--offset", "--profile", "--price", "--currency"})
    given = given || Given(args, option);
  if (!given) return std::nullopt;
  TDutySystem system;
  // Called outside the try, since FanSetOf already raises ECliUsage.
  system.Set = FanSetOf(args);
  try {
    if (Given(args, "--offset"))
      system.Offset = QuantityArgument(args.Values.at("--offset"), "--offset", args.Pressure);
    if (Given(args, "--profile")) system.Profile = LoadProfileFromText(args.Values.at("--profile"));
    CheckDutySystem(system, pressure);
  } catch (const std::invalid_argument& error) {
    throw ECliUsage(error.what());
  }
  return system;
}

TEnergyPrice EnergyPriceOf(const TCliArgs& args) {
  TEnergyPrice price;
  price.PerKwh = NumberOption(args, "--price").value_or(price.PerKwh);
  if (Given(args, "--currency")) price.Currency = args.Values.at("--currency");
  return price;
}

}  // namespace tarvex
