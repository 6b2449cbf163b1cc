/*
 * Builds the message for a duty whose figures go beyond the range of numbers and raises it as
 * ECliUsage. DutyFault decides through DutyBeyondNumbers, and the two Require functions are what
 * the commands call once a duty is solved.
 */
#include "cli/DutyValidation.h"

#include "cli/CliCommand.h"

namespace tarvex {

std::string DutyWords(const char* flowName, const std::string& flow, const char* secondName,
                      const std::string& second) {
  // Example: DutyWords("FLOW", "2", "SPEED", "900") gives FLOW '2' SPEED '900'.
  return std::string(flowName) + " '" + flow + "' " + secondName + " '" + second + "'";
}

std::string BeyondNumbersFault(const std::string& duty) {
  return "the duty " + duty + " gives figures beyond the range of numbers";
}

std::optional<std::string> DutyFault(const TFan& fan, const TDutyPoint& point, const std::string& duty) {
  if (!DutyBeyondNumbers(fan, point)) return std::nullopt;
  return BeyondNumbersFault(duty);
}

void RequireComputableDuty(const TFan& fan, const TDutyPoint& point, const std::string& duty) {
  if (const auto fault = DutyFault(fan, point, duty)) throw ECliUsage(*fault);
}

void RequireComputableAnswers(const std::vector<TModelAnswer>& answers, const std::string& duty) {
  // The first answer beyond numbers raises at once; an empty list passes.
  for (const auto& answer : answers)
    if (answer.BeyondNumbers) throw ECliUsage(BeyondNumbersFault(duty));
}

}  // namespace tarvex
