// rank: every model of a catalogue solved for one duty, in the order of the
// deviation that Find minimises; the models that Find would not accept follow.
#include <algorithm>
#include <ostream>

#include "cli/CliCommand.h"
#include "cli/DutyValidation.h"
#include "cli/Json.h"
#include "common/Format.h"
#include "fan/OperatingPoint.h"

namespace tarvex {

namespace {

struct TRankRow {
  std::string Model;
  TDutyPoint Point;
  double Deviation = 0;
  int Status = 0;
};

}  // namespace

int RunRank(const TCliArgs& args, TCliStreams& io) {
  const double flow = QuantityArgument(args.Positional[1], "FLOW", args.Flow);
  const double pressure = QuantityArgument(args.Positional[2], "PRESSURE", args.Pressure);
  TFan fan;
  if (!OpenCatalogue(fan, args.Positional[0], io.Err)) return ceFault;
  const std::string duty = DutyWords("FLOW", args.Positional[1], "PRESSURE", args.Positional[2]);
  std::vector<TRankRow> rows;
  for (const auto& model : fan.Models) {
    fan.SelectModel(model);
    TRankRow row{model, SolveDutyPoint(fan, flow, pressure)};
    RequireComputableDuty(fan, row.Point, duty);
    row.Status = ReportStatus(fan);
    row.Deviation = fan.ModelValid ? TFan::NominalFlowDeviation(fan.ModelData, row.Point.DutySpeed, row.Point.DutyFlow)
                                   : 0;
    rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const TRankRow& a, const TRankRow& b) {
    if ((a.Status == fsReady) != (b.Status == fsReady)) return a.Status == fsReady;
    return a.Deviation < b.Deviation;
  });

  if (args.Json) {
    TJsonWriter json;
    json.BeginArray();
    for (const auto& row : rows) {
      json.BeginObject()
          .Field("model", row.Model)
          .Field("deviation", row.Deviation)
          .Field("speed", row.Point.DutySpeed)
          .Field("power", row.Point.DutyPower)
          .Field("efficiency", row.Point.DutyEfficiency)
          .Field("sound", row.Point.DutySoundPower)
          .Field("status", row.Status)
          .Field("status_text", StatusText(row.Status))
          .EndObject();
    }
    io.Out << json.EndArray().Text() << '\n';
  } else {
    io.Out << Format("%-16s %10s %8s %8s %6s %7s  %s\n", "Model", "Deviation", "Speed", "Power", "Eff", "Sound",
                     "Status");
    for (const auto& row : rows) {
      io.Out << Format("%-16s %10.4f %8.0f %8.2f %6.0f %7.1f  %s\n", row.Model, row.Deviation, row.Point.DutySpeed,
                       row.Point.DutyPower, row.Point.DutyEfficiency, row.Point.DutySoundPower,
                       StatusText(row.Status));
    }
  }
  return rows.empty() || rows.front().Status != fsReady ? ceFault : ceOk;
}

}  // namespace tarvex
