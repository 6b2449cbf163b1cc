#pragma once
// The options that take a value, and of them those that every command solving
// a duty reads: the air at the site (--density, or --temperature with
// --altitude and --humidity) and what the figures of merit judge by
// (--motor-margin, --min-fei).
#include <optional>
#include <span>
#include <string>

#include "cli/CliCommand.h"
#include "fan/SelectionFigures.h"
#include "selection/Region.h"

namespace tarvex {

// Every valued option of the tool, in the order its usage lines show them.
std::span<const TCliValueOption> ValueOptions();

// The value of a valued option read as a number; none when it was not given.
// Raises ECliUsage when it is no number, or lies outside the option's range.
std::optional<double> NumberOption(const TCliArgs& args, const char* option);

// The measurement category --category names; raises ECliUsage for another text.
TMeasurementCategory CategoryOf(const std::string& text);

// The selection options of the command line, checked: raises ECliUsage for a
// value out of range, or for air named both by density and by temperature.
TSelectionOptions SelectionOptionsOf(const TCliArgs& args);

// The region whose verdicts the text output shows (--region); none: the
// ecodesign and FEI verdicts both, as without regions. Raises ECliUsage for
// a name that is no region.
std::optional<TRegion> RegionOf(const TCliArgs& args);

}  // namespace tarvex
