#include "cli/CliCommand.h"

#include <ostream>

#include "common/NumberConvert.h"
#include "fan/OperatingPoint.h"
#include "platform/FileSystem.h"
#include "units/UnitLookup.h"

namespace tarvex {

std::optional<double> TryQuantity(const std::string& text, const TCliQuantity& quantity) {
  const auto value = TryStrToFloat(text);
  if (!value) return std::nullopt;
  std::string format, label;
  double offset = 0, factor = 1;
  GetUnitInfo(quantity.Kind, quantity.UnitIndex, quantity.BaseIndex, format, label, offset, factor);
  return FromDisplay(offset, factor, *value);
}

double QuantityArgument(const std::string& text, const char* what, const TCliQuantity& quantity) {
  if (const auto value = TryQuantity(text, quantity)) return *value;
  throw ECliUsage(std::string(what) + " '" + text + "' is not a number");
}

void ChooseUnit(TCliQuantity& quantity, const std::string& text) {
  const int index = FindUnitIndex(quantity.Kind, text);
  if (index >= 0) {
    quantity.UnitIndex = index;
    return;
  }
  std::string valid;
  for (int i = 0; i < UnitCount(quantity.Kind); ++i)
    valid += (i ? ", " : "") + UnitLabel(quantity.Kind, i) + " (" + UnitIdentifier(quantity.Kind, i) + ")";
  throw ECliUsage("unknown unit '" + text + "' for " + quantity.Option + "; valid: " + valid);
}

bool OpenCatalogue(TFan& fan, const std::string& path, std::ostream& err) {
  fan.OnMessage = [&err, &fan](const std::string& text) { err << fan.ModelData.ModelName << ": " << text << '\n'; };
  fan.LoadCatalogue(path);
  if (fan.Status == fsReady) return true;
  err << path << ": " << CatalogueFault(fan) << '\n';
  return false;
}

std::string CatalogueFault(const TFan& fan) {
  const std::string reason = FileUnreadableReason(fan.FileName);
  const std::string status = StatusText(fan.Status);
  return reason.empty() ? status : status + " (" + reason + ")";
}

int ExitFor(const TFan& fan) { return ReportStatus(fan) == fsReady ? ceOk : ceFault; }

}  // namespace tarvex
