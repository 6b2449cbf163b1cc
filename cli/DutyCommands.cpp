// models, select, speed, browse and find: one catalogue, one operating point.
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

#include "cli/CliCommand.h"
#include "cli/DutyValidation.h"
#include "selection/Json.h"
#include "selection/ModelChoice.h"
#include "cli/SelectionOptions.h"
#include "cli/SystemOptions.h"
#include "selection/SelectionOutput.h"
#include "cli/TerminalText.h"
#include "common/Format.h"
#include "common/NumberConvert.h"
#include "fan/OperatingPoint.h"

namespace tarvex {

namespace {

// What a duty report shows, filled by each Run command and handed to Report; Found adds find's
// chosen-model line in text and the index and qualified fields in JSON.
struct TDutyOutput {
  std::string Model;  // the model the report is about: the one asked for, or find's answer
  TDutyPoint Point;
  // Set by browse only; JSON then writes root_speed as null.
  bool Browse = false;
  std::optional<TModelAnswer> Found;  // find only
  // Printed in text only when the fan's report status is fsReady; JSON passes it through
  // JsonFigures with the status.
  std::optional<TSelectionFigures> Figures;
};

// A set of fans over a year, when the options name one.
struct TYearOutput {
  TFanSet Set;
  TSystemSelection Selection;
  TEnergyPrice Price;
};

// R² of the loaded model's own fit, NaN when it has none: the fan's FitStats
// keep the last successful fit of any model, so the loaded model is fitted
// afresh (the same fit its load made) to tell.
double OwnR2(TFan& fan) {
  if (!fan.ModelValid) return std::numeric_limits<double>::quiet_NaN();
  // Cleared first so that a fit which leaves R2 untouched cannot show the value of a model fitted
  // earlier.
  fan.FitStats.R2 = std::numeric_limits<double>::quiet_NaN();
  fan.FitCurve();
  // Only a FitStatus of 0 counts as a fit; any other status gives NaN.
  return fan.FitStatus == 0 ? fan.FitStats.R2 : std::numeric_limits<double>::quiet_NaN();
}

// The fan is taken non-const because OwnR2 refits the loaded model; each duty figure is handed to
// JsonFigure together with the report status.
void WriteDutyJson(TFan& fan, const std::string& path, const TDutyOutput& duty,
                   const std::optional<TYearOutput>& year, std::ostream& out) {
  const TDutyPoint& p = duty.Point;
  const int status = ReportStatus(fan);
  // After this refit, the fan.FitStatus and fan.Coeffs read below belong to the loaded model's own
  // fit.
  const double r2 = OwnR2(fan);
  const auto Figure = [status](const TDutyPoint& point, double value) { return JsonFigure(point, status, value); };
  TJsonWriter json;
  json.BeginObject()
      .Field("catalogue", path)
      .Field("maker", fan.Header.Maker)
      .Field("model", duty.Model)
      .Field("status", status)
      .Field("status_text", StatusText(status))
      .Field("speed", Figure(p, p.DutySpeed))
      .Field("root_speed", duty.Browse ? std::nullopt : std::optional<double>(Figure(p, p.RootSpeed)))
      .Field("flow", Figure(p, p.DutyFlow))
      .Field("nominal_flow", Figure(p, fan.ModelData.NominalFlow))
      .Field("p_static", Figure(p, p.DutyPStatic))
      .Field("p_dynamic", Figure(p, p.DutyPDynamic))
      .Field("p_total", Figure(p, p.DutyPTotal))
      .Field("power", Figure(p, p.DutyPower))
      .Field("efficiency", Figure(p, p.DutyEfficiency))
      .Field("sound", Figure(p, p.DutySoundPower))
      .Field("r2", r2)
      .Field("fit_status", fan.ModelValid ? std::optional<double>(fan.FitStatus) : std::nullopt)
      .Array("coefficients", fan.ModelValid && fan.FitStatus == 0 ? fan.Coeffs : std::vector<double>())
      .Array("report", ReportLines(fan, p));
  // The selection figures, the year's system fields and find's fields follow the fixed fields,
  // each only when present.
  WriteFigureFields(json, JsonFigures(status, duty.Figures));
  if (year) WriteSystemFields(json, year->Set, year->Selection, year->Price);
  if (duty.Found) {
    // The index is null when the answer does not qualify, so no index of a rejected model is
    // written.
    json.Field("index", duty.Found->Qualifies ? std::optional<double>(duty.Found->Index) : std::nullopt)
        .Field("qualified", duty.Found->Qualifies);
  }
  out << json.EndObject().Text() << '\n';
}

void WriteYearText(const TYearOutput& year, std::ostream& out) {
  // Lines are gathered in order: the set, a part-load heading with one group per part-load point,
  // then the annual figures.
  std::vector<std::string> lines = SetLines(year.Set, year.Selection);
  for (auto& line : PartLoadHeading()) lines.push_back(std::move(line));
  for (const auto& point : year.Selection.PartLoad)
    for (auto& line : PartLoadRow(point)) lines.push_back(std::move(line));
  // The currency is the user's text: escaped, as every text we print of theirs.
  TEnergyPrice price = year.Price;
  price.Currency = EscapeControls(price.Currency);
  for (auto& line : AnnualLines(year.Selection.Annual, price)) lines.push_back(std::move(line));
  for (const auto& line : lines) out << line << '\n';
}

void WriteDutyText(const TFan& fan, const TDutyOutput& duty, std::optional<TRegion> region, std::ostream& out) {
  // find's report opens with its choice, or kNoModelQualifies, before the model's heading.
  if (duty.Found) {
    if (duty.Found->Qualifies) out << "Chosen model\t" << duty.Found->Index << '\t' << EscapeControls(duty.Model);
    else out << kNoModelQualifies;
    out << '\n';
  }
  out << '[' << EscapeControls(fan.Header.Maker) << "]  " << EscapeControls(duty.Model) << '\n';
  for (const auto& line : ReportLines(fan, duty.Point)) out << line << '\n';
  // Figures are printed only for a Ready fan; otherwise the report lines stand alone.
  if (duty.Figures && ReportStatus(fan) == fsReady)
    for (const auto& line : FigureLines(*duty.Figures, region)) out << line << '\n';
}

int Report(TFan& fan, const TCliArgs& args, const TDutyOutput& duty, std::ostream& out,
           const std::optional<TYearOutput>& year = std::nullopt) {
  const std::optional<TRegion> region = RegionOf(args);  // refused when it names none, JSON or not
  if (args.Json) {
    // JSON takes the catalogue path from the first positional argument.
    WriteDutyJson(fan, args.Positional[0], duty, year, out);
  } else {
    WriteDutyText(fan, duty, region, out);
    if (year) WriteYearText(*year, out);
  }
  // The exit code follows the fan's state, whichever format was written.
  return ExitFor(fan);
}

// The set of the loaded model over a year, and its design point as the duty's
// selection.
TYearOutput SolveYear(TFan& fan, const TCliArgs& args, double flow, double pressure, const TDutySystem& system,
                      const TSelectionOptions& options) {
  // The selection's Design.Fan is what select and find then report as the duty.
  return {system.Set, SolveSystem(fan, flow, pressure, system, options), EnergyPriceOf(args)};
}

// Loads the catalogue and the model that the first two arguments name.
bool OpenModel(TFan& fan, const TCliArgs& args, TCliStreams& io) {
  // This fails only when the catalogue cannot be opened; the model's own state is left to the
  // report and its exit code.
  if (!OpenCatalogue(fan, args.Positional[0], io.Err)) return false;
  fan.SelectModel(args.Positional[1]);
  return true;
}

}  // namespace

int RunModels(const TCliArgs& args, TCliStreams& io) {
  TFan fan;
  // Only the catalogue is opened here; no model is selected.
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
  // The header fields come first, then one model per line, each user text escaped; Density uses
  // RoundTripNumber, the same shortest form the JSON numbers take.
  io.Out << "Maker\t" << EscapeControls(h.Maker) << "\nRange\t" << EscapeControls(h.Range) << "\nDescription\t"
         << EscapeControls(h.Description) << "\nVersion\t" << EscapeControls(h.Version) << "\nDensity\t"
         << RoundTripNumber(h.Density) << "\nKind\t" << KindNames[h.Kind] << "\nModels\t" << fan.Models.size() << '\n';
  for (const auto& model : fan.Models) io.Out << EscapeControls(model) << '\n';
  return ceOk;
}

int RunSelect(const TCliArgs& args, TCliStreams& io) {
  // Positional 2 and 3 are the duty; 0 and 1 name the catalogue and the model, which OpenModel
  // reads.
  const double flow = QuantityArgument(args.Positional[2], "FLOW", args.Flow);
  const double pressure = QuantityArgument(args.Positional[3], "PRESSURE", args.Pressure);
  const TSelectionOptions options = SelectionOptionsOf(args);
  // With a system, the year's design point below replaces the plain selection.
  const auto system = DutySystemOf(args, pressure);
  TFan fan;
  if (!OpenModel(fan, args, io)) return ceFault;
  std::optional<TYearOutput> year;
  if (system) year = SolveYear(fan, args, flow, pressure, *system, options);
  const TSelection selection = year ? year->Selection.Design.Fan : SolveSelection(fan, flow, pressure, options);
  // Checked before Report, so a duty whose figures overflow raises ECliUsage instead of producing
  // a report.
  RequireComputableDuty(fan, selection.Point, DutyWords("FLOW", args.Positional[2], "PRESSURE", args.Positional[3]));
  return Report(fan, args, {args.Positional[1], selection.Point, false, std::nullopt, selection.Figures}, io.Out,
                year);
}

int RunSpeed(const TCliArgs& args, TCliStreams& io) {
  const double flow = QuantityArgument(args.Positional[2], "FLOW", args.Flow);
  // The check below uses !(speed > 0), which NaN also fails, and isfinite, which catches infinity.
  const double speed = QuantityArgument(args.Positional[3], "SPEED", args.Speed);
  // The fan laws need a speed to scale by: 0 gives no pressure, a negative one
  // an extrapolated curve.
  if (!(speed > 0) || !std::isfinite(speed))
    throw ECliUsage("SPEED must be a positive number, not '" + args.Positional[3] + "'");
  const TSelectionOptions options = SelectionOptionsOf(args);
  TFan fan;
  if (!OpenModel(fan, args, io)) return ceFault;
  // The pressure passes through the pressure field's whole-pascal format, as
  // in the window, before the duty is solved.
  const auto pressure = SitePressureAtSpeed(fan, flow, speed, options.SiteDensity);
  // No pressure with a valid model means the fan laws overflowed at that speed; without a valid
  // model the duty goes on at pressure 0 and the fan's status tells.
  if (!pressure && fan.ModelValid)
    throw ECliUsage("SPEED '" + args.Positional[3] +
                    "' is too high: the pressure at it is beyond the range of numbers");
  // Example: 452.6 Pa formats as "453" and the duty is solved at 453 Pa.
  const double shown = pressure ? StrToFloat(Format("%0.0f", *pressure)) : 0;
  const TSelection selection = SolveSelection(fan, flow, shown, options);
  RequireComputableDuty(fan, selection.Point, DutyWords("FLOW", args.Positional[2], "SPEED", args.Positional[3]));
  return Report(fan, args, {args.Positional[1], selection.Point, false, std::nullopt, selection.Figures}, io.Out);
}

int RunBrowse(const TCliArgs& args, TCliStreams& io) {
  const TSelectionOptions options = SelectionOptionsOf(args);
  TFan fan;
  if (!OpenModel(fan, args, io)) return ceFault;
  // browse takes no duty from the command line, so there is no RequireComputableDuty check.
  const TSelection selection = BrowseSelection(fan, options);
  return Report(fan, args, {args.Positional[1], selection.Point, true, std::nullopt, selection.Figures}, io.Out);
}

int RunFind(const TCliArgs& args, TCliStreams& io) {
  // For find, positional 0 is the catalogue and 1 and 2 are the duty.
  const double flow = QuantityArgument(args.Positional[1], "FLOW", args.Flow);
  const double pressure = QuantityArgument(args.Positional[2], "PRESSURE", args.Pressure);
  const TSelectionOptions options = SelectionOptionsOf(args);
  const auto system = DutySystemOf(args, pressure);
  TFan fan;
  fan.ShareCatalogue = false;  // the process reads it once
  if (!OpenCatalogue(fan, args.Positional[0], io.Err)) return ceFault;
  // The model is found for one fan's share of the duty.
  const TFanShare share = FanShare(system ? system->Set.Arrangement : TArrangement::Parallel,
                                   system ? system->Set.Count : 1, flow, pressure);
  const TModelAnswer answer = FindAnswer(fan, share.Flow, share.Pressure, options);
  RequireComputableAnswers({answer}, DutyWords("FLOW", args.Positional[1], "PRESSURE", args.Positional[2]));
  // Model comes from the answer rather than a positional argument, and Found keeps the whole
  // answer.
  TDutyOutput duty{answer.Model, answer.Point, false, answer, answer.Figures};
  std::optional<TYearOutput> year;
  // The year is solved only for a qualifying answer, whose point and figures are then replaced by
  // the design point's.
  if (system && answer.Qualifies) {
    year = SolveYear(fan, args, flow, pressure, *system, options);
    duty.Point = year->Selection.Design.Fan.Point;
    duty.Figures = year->Selection.Design.Fan.Figures;
  }
  const int exit = Report(fan, args, duty, io.Out, year);
  // When no model qualifies, the exit is ceFault even though a report was written.
  return answer.Qualifies ? exit : ceFault;
}

}  // namespace tarvex
