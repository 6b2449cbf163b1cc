/*
 * Helpers shared by the commands: reading numbers typed in a chosen display unit as base-unit
 * values, choosing a unit by label or identifier, sending a fan's load messages to err, opening a
 * catalogue, and mapping a fan's report status to an exit status. TryQuantity and QuantityArgument
 * both go through ReadQuantity. The first yields nothing on any failure, while the second raises
 * ECliUsage naming the argument.
 */
#include "cli/CliCommand.h"

#include <cmath>
#include <ostream>

#include "cli/TerminalText.h"
#include "common/NumberConvert.h"
#include "fan/OperatingPoint.h"
#include "platform/FileSystem.h"
#include "units/UnitLookup.h"

namespace tarvex {

namespace {

// A number typed in the quantity's display unit, in its base unit. A number
// whose base value lies beyond the range of doubles is out of range too.
TRealRead ReadQuantity(const std::string& text, const TCliQuantity& quantity, double& base) {
  double value = 0;
  const TRealRead read = ReadReal(text, value);
  if (read != TRealRead::Ok) return read;
  std::string format, label;
  double offset = 0, factor = 1;
  GetUnitInfo(quantity.Kind, quantity.UnitIndex, quantity.BaseIndex, format, label, offset, factor);
  // The offset and factor convert the display value to the base unit. A finite typed value can
  // still give an infinite base value, which is reported as OutOfRange rather than Ok.
  base = FromDisplay(offset, factor, value);
  return std::isfinite(base) ? TRealRead::Ok : TRealRead::OutOfRange;
}

}  // namespace

std::optional<double> TryQuantity(const std::string& text, const TCliQuantity& quantity) {
  double base = 0;
  if (ReadQuantity(text, quantity, base) == TRealRead::Ok) return base;
  return std::nullopt;
}

double QuantityArgument(const std::string& text, const char* what, const TCliQuantity& quantity) {
  double base = 0;
  switch (ReadQuantity(text, quantity, base)) {
    case TRealRead::Ok:
      return base;
    case TRealRead::OutOfRange:
      throw ECliUsage(std::string(what) + " '" + text + "' is out of range");
    case TRealRead::NotANumber:
      break;
  }
  // NotANumber falls through to this point, leaving a single throw for both the NotANumber case
  // and any other result.
  throw ECliUsage(std::string(what) + " '" + text + "' is not a number");
}

void ChooseUnit(TCliQuantity& quantity, const std::string& text) {
  const int index = FindUnitIndex(quantity.Kind, text);
  if (index >= 0) {
    quantity.UnitIndex = index;
    quantity.Chosen = true;
    return;
  }
  std::string valid;
  // Every unit of the kind is listed as "label (identifier)", because either form is accepted.
  for (int i = 0; i < UnitCount(quantity.Kind); ++i)
    valid += (i ? ", " : "") + UnitLabel(quantity.Kind, i) + " (" + UnitIdentifier(quantity.Kind, i) + ")";
  throw ECliUsage("unknown unit '" + text + "' for " + quantity.Option + "; valid: " + valid);
}

void SendMessagesTo(TFan& fan, std::ostream& err) {
  // err and fan are captured by reference, so both must outlive every later load that fires this
  // handler. The model name is read when each message arrives, not when the handler is set.
  fan.OnMessage = [&err, &fan](const std::string& text) {
    err << EscapeControls(fan.ModelData.ModelName) << ": " << text << '\n';
  };
}

bool OpenCatalogue(TFan& fan, const std::string& path, std::ostream& err) {
  SendMessagesTo(fan, err);
  // A command answers from the catalogue as it read it, even if the file is
  // replaced while it runs.
  fan.KeepCatalogue = true;
  fan.LoadCatalogue(path);
  if (fan.Status == fsReady) return true;
  err << EscapeControls(path) << ": " << CatalogueFault(fan) << '\n';
  return false;
}

std::string CatalogueFault(const TFan& fan) {
  // The reason is added in parentheses only when FileUnreadableReason gives one; otherwise the
  // status text stands alone.
  const std::string reason = FileUnreadableReason(fan.FileName);
  const std::string status = StatusText(fan.Status);
  return reason.empty() ? status : status + " (" + reason + ")";
}

// The exit status is based on ReportStatus, not the raw Status, so it matches the status that the
// report shows.
int ExitFor(const TFan& fan) { return ReportStatus(fan) == fsReady ? ceOk : ceFault; }

TDutyUnits DutyUnitsOf(const TCliArgs& args) { return {args.Flow.UnitIndex, args.Pressure.UnitIndex}; }

}  // namespace tarvex
