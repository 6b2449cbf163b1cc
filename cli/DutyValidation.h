#pragma once
// The one check that every duty command makes after solving a command-line
// duty: a duty whose figures go beyond the range of numbers on a model that
// computes at its own nominal point is the duty's fault (a usage error), not
// the catalogue's.
#include <optional>
#include <string>
#include <vector>

#include "selection/ModelChoice.h"

namespace tarvex {

// The duty as typed, for messages: FLOW '1e308' PRESSURE '1'.
std::string DutyWords(const char* flowName, const std::string& flow, const char* secondName,
                      const std::string& second);

// "the duty FLOW '1e308' PRESSURE '1' gives figures beyond the range of numbers"
std::string BeyondNumbersFault(const std::string& duty);

// What is wrong with the duty, or nothing when its figures are numbers (or
// the catalogue's values are to blame: the fan's status then says "Data error").
std::optional<std::string> DutyFault(const TFan& fan, const TDutyPoint& point, const std::string& duty);

// Raises ECliUsage with the text of DutyFault when there is one.
void RequireComputableDuty(const TFan& fan, const TDutyPoint& point, const std::string& duty);

// The same for the answers of find and rank: any answer beyond the range of
// numbers makes the duty a usage error.
void RequireComputableAnswers(const std::vector<TModelAnswer>& answers, const std::string& duty);

}  // namespace tarvex
