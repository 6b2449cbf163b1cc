// rank: every model of a catalogue solved for one duty, in the model search's
// order, so that the first row is what find chooses; the models that the
// search does not accept follow in file order.
#include <ostream>

#include "cli/CliCommand.h"
#include "cli/DutyValidation.h"
#include "selection/Json.h"
#include "selection/ModelChoice.h"
#include "cli/SelectionOptions.h"
#include "selection/SelectionOutput.h"
#include "cli/TerminalText.h"
#include "common/Format.h"

namespace tarvex {

namespace {

// A figure of the answer, NaN (null in JSON) unless it is Ready.
double Figure(const TModelAnswer& answer, double value) { return JsonFigure(answer.Point, answer.Status, value); }

// One object per answer, in the given order; each figure is handed to JsonFigure with the answer's
// status.
void WriteRankJson(const std::vector<TModelAnswer>& answers, std::ostream& out) {
  TJsonWriter json;
  json.BeginArray();
  for (const auto& a : answers) {
    const TDutyPoint& p = a.Point;
    json.BeginObject()
        .Field("model", a.Model)
        .Field("deviation", Figure(a, a.Deviation))
        .Field("speed", Figure(a, p.DutySpeed))
        .Field("power", Figure(a, p.DutyPower))
        .Field("efficiency", Figure(a, p.DutyEfficiency))
        .Field("sound", Figure(a, p.DutySoundPower))
        .Field("status", a.Status)
        .Field("status_text", ModelStatusText(a))
        .Field("qualified", a.Qualifies);
    WriteFigureFields(json, JsonFigures(a.Status, a.Figures));
    json.EndObject();
  }
  out << json.EndArray().Text() << '\n';
}

void WriteRankText(const std::vector<TModelAnswer>& answers, std::ostream& out) {
  // The heading's widths match the row formats below, column for column.
  out << Format("%-16s %10s %8s %8s %6s %7s %5s %6s  %-20s %s\n", "Model", "Deviation", "Speed", "Power", "Eff",
                "Sound", "FEI", "Motor", "Status", "Warnings");
  for (const auto& a : answers) {
    const TDutyPoint& p = a.Point;
    // A point that was not computed gets blanks of the same widths, so that the columns after it
    // stay aligned.
    const std::string figures = p.Computed ? Format("%10.4f %8.0f %8.2f %6.0f %7.1f", a.Deviation, p.DutySpeed,
                                                    p.DutyPower, p.DutyEfficiency, p.DutySoundPower)
                                           : Format("%10s %8s %8s %6s %7s", "", "", "", "", "");
    // Without figures, a default TSelectionFigures is formatted, and FigureText is given an empty
    // text as its fallback.
    const TSelectionFigures merit = a.Figures.value_or(TSelectionFigures{});
    std::string line = Format("%-16s %s %5s %6s  %-20s %s", EscapeControls(a.Model), figures,
                              FigureText(merit.FeiTotal, "%0.2f", ""), FigureText(merit.MotorKw, "%g", ""),
                              EscapeControls(AnswerOutcomeText(a)), WarningCodes(a.Figures));
    // Trailing spaces left by empty last columns are trimmed.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
  }
  // The notice depends only on the first answer, which is find's choice when any model qualifies.
  if (answers.empty() || !answers.front().Qualifies) out << kNoModelQualifies << '\n';
}

}  // namespace

int RunRank(const TCliArgs& args, TCliStreams& io) {
  const double flow = QuantityArgument(args.Positional[1], "FLOW", args.Flow);
  const double pressure = QuantityArgument(args.Positional[2], "PRESSURE", args.Pressure);
  const TSelectionOptions options = SelectionOptionsOf(args);
  TFan fan;
  if (!OpenCatalogue(fan, args.Positional[0], io.Err)) return ceFault;
  const std::vector<TModelAnswer> answers = RankAnswers(fan, flow, pressure, options);
  // Checked before any output, so an overflowing duty prints nothing and raises ECliUsage.
  RequireComputableAnswers(answers, DutyWords("FLOW", args.Positional[1], "PRESSURE", args.Positional[2]));
  if (args.Json) WriteRankJson(answers, io.Out);
  else WriteRankText(answers, io.Out);
  // An ok exit needs the first answer to be ready, not merely qualifying; an empty catalogue exits
  // ceFault.
  const bool ready = !answers.empty() && AnswerReady(answers.front());
  return ready ? ceOk : ceFault;
}

}  // namespace tarvex
