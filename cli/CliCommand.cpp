#include "cli/CliCommand.h"

#include <ostream>

#include "common/NumberConvert.h"
#include "fan/OperatingPoint.h"

namespace tarvex {

double NumberArgument(const std::string& text, const char* what) {
  if (auto value = TryStrToFloat(text)) return *value;
  throw ECliUsage(std::string(what) + " '" + text + "' is not a number");
}

bool OpenCatalogue(TFan& fan, const std::string& path, std::ostream& err) {
  fan.OnMessage = [&err, &fan](const std::string& text) { err << fan.ModelData.ModelName << ": " << text << '\n'; };
  fan.LoadCatalogue(path);
  if (fan.Status == fsReady) return true;
  err << path << ": " << StatusText(fan.Status) << '\n';
  return false;
}

int ExitFor(const TFan& fan) { return ReportStatus(fan) == fsReady ? ceOk : ceFault; }

}  // namespace tarvex
