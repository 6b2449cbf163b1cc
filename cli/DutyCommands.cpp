// models, select, speed, browse and find: one catalogue, one operating point.
#include <optional>
#include <ostream>

#include "cli/CliCommand.h"
#include "cli/DutyValidation.h"
#include "cli/Json.h"
#include "common/Format.h"
#include "common/NumberConvert.h"
#include "fan/OperatingPoint.h"

namespace tarvex {

namespace {

struct TDutyOutput {
  TDutyPoint Point;
  bool Browse = false;
  std::optional<int> Index;  // find only
};

void WriteDutyJson(const TFan& fan, const std::string& path, const TDutyOutput& duty, std::ostream& out) {
  const TDutyPoint& p = duty.Point;
  const int status = ReportStatus(fan);
  TJsonWriter json;
  json.BeginObject()
      .Field("catalogue", path)
      .Field("maker", fan.Header.Maker)
      .Field("model", fan.ModelData.ModelName)
      .Field("status", status)
      .Field("status_text", StatusText(status))
      .Field("speed", p.DutySpeed)
      .Field("root_speed", duty.Browse ? std::nullopt : std::optional<double>(p.RootSpeed))
      .Field("flow", p.DutyFlow)
      .Field("nominal_flow", fan.ModelData.NominalFlow)
      .Field("p_static", p.DutyPStatic)
      .Field("p_dynamic", p.DutyPDynamic)
      .Field("p_total", p.DutyPTotal)
      .Field("power", p.DutyPower)
      .Field("efficiency", p.DutyEfficiency)
      .Field("sound", p.DutySoundPower)
      .Field("r2", fan.FitStats.R2)
      .Field("fit_status", static_cast<int>(fan.FitStatus))
      .Array("coefficients", fan.Coeffs)
      .Array("report", ReportLines(fan, p));
  if (duty.Index) json.Field("index", *duty.Index);
  out << json.EndObject().Text() << '\n';
}

void WriteDutyText(const TFan& fan, const TDutyOutput& duty, std::ostream& out) {
  if (duty.Index) out << "Chosen model\t" << *duty.Index << '\t' << fan.ModelData.ModelName << '\n';
  out << '[' << fan.Header.Maker << "]  " << fan.ModelData.ModelName << '\n';
  for (const auto& line : ReportLines(fan, duty.Point)) out << line << '\n';
}

int Report(const TFan& fan, const TCliArgs& args, const TDutyOutput& duty, std::ostream& out) {
  if (args.Json) WriteDutyJson(fan, args.Positional[0], duty, out);
  else WriteDutyText(fan, duty, out);
  return ExitFor(fan);
}

// Loads the catalogue and the model that the first two arguments name.
bool OpenModel(TFan& fan, const TCliArgs& args, TCliStreams& io) {
  if (!OpenCatalogue(fan, args.Positional[0], io.Err)) return false;
  fan.SelectModel(args.Positional[1]);
  return true;
}

}  // namespace

int RunModels(const TCliArgs& args, TCliStreams& io) {
  TFan fan;
  if (!OpenCatalogue(fan, args.Positional[0], io.Err)) return ceFault;
  const TFanHeader& h = fan.Header;
  if (args.Json) {
    TJsonWriter json;
    json.BeginObject()
        .Field("maker", h.Maker)
        .Field("range", h.Range)
        .Field("description", h.Description)
        .Field("version", h.Version)
        .Field("density", h.Density)
        .Field("kind", KindNames[h.Kind])
        .Array("models", fan.Models)
        .Field("status", static_cast<int>(fan.Status));
    io.Out << json.EndObject().Text() << '\n';
    return ceOk;
  }
  io.Out << "Maker\t" << h.Maker << "\nRange\t" << h.Range << "\nDescription\t" << h.Description << "\nVersion\t"
         << h.Version << "\nDensity\t" << RoundTripNumber(h.Density) << "\nKind\t" << KindNames[h.Kind] << "\nModels\t"
         << fan.Models.size() << '\n';
  for (const auto& model : fan.Models) io.Out << model << '\n';
  return ceOk;
}

int RunSelect(const TCliArgs& args, TCliStreams& io) {
  const double flow = QuantityArgument(args.Positional[2], "FLOW", args.Flow);
  const double pressure = QuantityArgument(args.Positional[3], "PRESSURE", args.Pressure);
  TFan fan;
  if (!OpenModel(fan, args, io)) return ceFault;
  const TDutyPoint point = SolveDutyPoint(fan, flow, pressure);
  RequireComputableDuty(fan, point, DutyWords("FLOW", args.Positional[2], "PRESSURE", args.Positional[3]));
  return Report(fan, args, {point, false, std::nullopt}, io.Out);
}

int RunSpeed(const TCliArgs& args, TCliStreams& io) {
  const double flow = QuantityArgument(args.Positional[2], "FLOW", args.Flow);
  const double speed = QuantityArgument(args.Positional[3], "SPEED", args.Speed);
  TFan fan;
  if (!OpenModel(fan, args, io)) return ceFault;
  // The pressure passes through the pressure field's whole-pascal format, as
  // in the window, before the duty is solved.
  const auto pressure = PressureAtSpeed(fan, flow, speed);
  const std::string duty = DutyWords("FLOW", args.Positional[2], "SPEED", args.Positional[3]);
  if (!pressure && fan.ModelValid) throw ECliUsage("the duty " + duty + " gives a pressure beyond the range of numbers");
  const double shown = pressure ? StrToFloat(Format("%0.0f", *pressure)) : 0;
  const TDutyPoint point = SolveDutyPoint(fan, flow, shown);
  RequireComputableDuty(fan, point, duty);
  return Report(fan, args, {point, false, std::nullopt}, io.Out);
}

int RunBrowse(const TCliArgs& args, TCliStreams& io) {
  TFan fan;
  if (!OpenModel(fan, args, io)) return ceFault;
  return Report(fan, args, {BrowseDutyPoint(fan), true, std::nullopt}, io.Out);
}

int RunFind(const TCliArgs& args, TCliStreams& io) {
  const double flow = QuantityArgument(args.Positional[1], "FLOW", args.Flow);
  const double pressure = QuantityArgument(args.Positional[2], "PRESSURE", args.Pressure);
  TFan fan;
  if (!OpenCatalogue(fan, args.Positional[0], io.Err)) return ceFault;
  const TFindResult found = FindDutyPoint(fan, flow, pressure);
  RequireComputableDuty(fan, found.Point, DutyWords("FLOW", args.Positional[1], "PRESSURE", args.Positional[2]));
  const int exit = Report(fan, args, {found.Point, false, found.Index}, io.Out);
  return found.Index < 0 ? ceFault : exit;
}

}  // namespace tarvex
