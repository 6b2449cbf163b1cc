#include "cli/DutyValidation.h"

#include "cli/CliCommand.h"

namespace tarvex {

std::string DutyWords(const char* flowName, const std::string& flow, const char* secondName,
                      const std::string& second) {
  return std::string(flowName) + " '" + flow + "' " + secondName + " '" + second + "'";
}

std::optional<std::string> DutyFault(const TFan& fan, const TDutyPoint& point, const std::string& duty) {
  if (!DutyBeyondNumbers(fan, point)) return std::nullopt;
  return "the duty " + duty + " gives figures beyond the range of numbers";
}

void RequireComputableDuty(const TFan& fan, const TDutyPoint& point, const std::string& duty) {
  if (const auto fault = DutyFault(fan, point, duty)) throw ECliUsage(*fault);
}

}  // namespace tarvex
