#pragma once
// The options of a duty met by a set of fans over a year: --parallel N or
// --series N with --redundant (select, find, search), and --offset, --profile,
// --price and --currency (select, find).
#include <optional>

#include "cli/CliCommand.h"
#include "fan/SystemSelection.h"
#include "selection/SystemOutput.h"

namespace tarvex {

// The set of fans the options name: one fan unless --parallel, --series or
// --redundant is given. Raises ECliUsage for both arrangements at once or a
// count outside 1..8.
TFanSet FanSetOf(const TCliArgs& args);

// The system the options name, checked against the duty's pressure (Pa);
// none when no option of a set or of the year is given. Raises ECliUsage for
// a value that cannot be used.
std::optional<TDutySystem> DutySystemOf(const TCliArgs& args, double pressure);

// --price (per kWh, default 0.25) and --currency (default EUR).
TEnergyPrice EnergyPriceOf(const TCliArgs& args);

}  // namespace tarvex
