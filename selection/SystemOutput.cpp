/*
 * Reports a set of fans running together: tab-separated lines for the set's design state and
 * optional shared state, a part-load table, annual energy and cost lines, and the same data as
 * JSON. A value that was not computed shows as an en dash in text and as null in JSON. Flow and
 * pressure are held in base units and converted to the chosen display units only when formatted.
 */
#include "selection/SystemOutput.h"

#include "common/Format.h"
#include "common/Translate.h"
#include "selection/ReadingNumbers.h"
#include "selection/SelectionOutput.h"
#include "units/Conv.h"

namespace tarvex {

namespace {

// These base indices tell QuantityReading which unit the stored value is in before it converts to
// the display unit.
constexpr int kFlowBase = 0;      // m³/s in the utAirFlowPrim list
constexpr int kPressureBase = 1;  // Pa in the utAirPressDrop list
// An en dash, unlike the hyphen that FigureText uses for missing figures.
constexpr const char* kNotComputed = "–";

std::string Reading(const std::optional<double>& value, std::string (*reading)(double)) {
  return value ? reading(*value) : kNotComputed;
}

std::string Line(const std::string& label, const std::string& value, const std::string& unit) {
  return label + "\t" + value + "\t" + unit;
}

// The lines of running fans at one state of the set.
void AddSetPointLines(std::vector<std::string>& lines, const TSetPoint& point) {
  // Three lines per state, each labelled with its running count, e.g. "2 running: shaft power".
  lines.push_back(Line(Format(Tx("Report", "%d running: shaft power"), point.Running),
                       Reading(point.ShaftPower, PowerReading), "kW"));
  lines.push_back(Line(Format(Tx("Report", "%d running: electric input"), point.Running),
                       Reading(point.ElectricInput, PowerReading), Tx("Report", "kW, estimated")));
  lines.push_back(
      Line(Format(Tx("Report", "%d running: sound power"), point.Running), Reading(point.LwA, SoundReading), "dB(A)"));
}

std::string PointStatus(const TSetPoint& point) { return SelectionStatusText(point.Status, point.Fan.Figures); }

// How a step runs, in JSON: "duty", "limit" or "none".
const char* StepRunName(TStepRun run) {
  // NotRun breaks to the fallback, so it and any value outside the enumerators give "none".
  switch (run) {
    case TStepRun::AtDuty: return "duty";
    case TStepRun::AtLimit: return "limit";
    case TStepRun::NotRun: break;
  }
  return "none";
}

void WriteSetPoint(TJsonWriter& json, const TSetPoint& point) {
  // Speed is null when the fan's point was not computed. Shaft power, input and LwA are the set's
  // own optional values.
  json.BeginObject()
      .Field("running", point.Running)
      .Field("speed", point.Fan.Point.Computed ? std::optional<double>(point.Fan.Point.DutySpeed) : std::nullopt)
      .Field("shaft_power", point.ShaftPower)
      .Field("electric_input", point.ElectricInput)
      .Field("lwa", point.LwA);
  // The running fans' inputs together over the set's flow.
  WriteSfpFields(json, SetSpecificFanPower(point));
  json.Field("ready", point.Ready).Field("status_text", PointStatus(point)).EndObject();
}

}  // namespace

// A single installed fan gives just "1". Otherwise FansText is set into series or parallel
// wording.
std::string SetText(const TFanSet& set) {
  if (set.Installed() == 1) return "1";
  return Format(set.Arrangement == TArrangement::Series ? Tx("Report", "%s in series") : Tx("Report", "%s parallel"),
                FansText(set));
}

std::vector<std::string> SetLines(const TFanSet& set, const TSystemSelection& selection) {
  // A single fan adds no set lines to the report.
  if (set.Installed() == 1) return {};
  std::vector<std::string> lines = {Line(Tx("Report", "Fans"), SetText(set), "")};
  AddSetPointLines(lines, selection.Design);
  // The shared state's lines follow the design state's only when a shared state exists.
  if (selection.Shared) AddSetPointLines(lines, *selection.Shared);
  return lines;
}

std::vector<std::string> PartLoadHeading(int flowUnits, int pressureUnits) {
  // The doubled %% survives Format as a literal percent sign in the heading.
  return {Format(Tx("Report",
                    "Load %%\tHours\tFlow (%s)\tPressure (%s)\tSpeed (rpm)\tShaft power (kW)\t"
                    "Efficiency (%%)\tFEI total\tInput (kW, estimated)\tStatus"),
                 UnitLabel(utAirFlowPrim, flowUnits), UnitLabel(utAirPressDrop, pressureUnits))};
}

std::vector<std::string> PartLoadRow(const TPartLoadPoint& point, int flowUnits, int pressureUnits) {
  const TSetPoint& set = point.Point;
  const TDutyPoint& fan = set.Fan.Point;
  const auto& figures = set.Fan.Figures;
  const bool computed = fan.Computed;
  // These ten cells line up with the ten columns of PartLoadHeading. Speed and efficiency come
  // from the fan's point only when it was computed.
  const std::string cells[] = {
      Format("%g", point.Step.Percent),
      HoursReading(point.Step.Hours),
      QuantityReading(utAirFlowPrim, flowUnits, kFlowBase, set.Flow),
      QuantityReading(utAirPressDrop, pressureUnits, kPressureBase, set.Pressure),
      computed ? SpeedReading(fan.DutySpeed) : kNotComputed,
      Reading(set.ShaftPower, PowerReading),
      computed ? EfficiencyReading(fan.DutyEfficiency) : kNotComputed,
      figures && figures->FeiTotal ? Format("%0.2f", *figures->FeiTotal) : kNotComputed,
      Reading(set.ElectricInput, PowerReading),
      point.StatusText,
  };
  std::string row;
  // The cells are joined by tabs into one row, returned as a one-element vector.
  for (const auto& cell : cells) row += (row.empty() ? "" : "\t") + cell;
  return {row};
}

std::vector<std::string> AnnualLines(const TAnnualEnergy& annual, const TEnergyPrice& price) {
  // The unit text shared by both hour lines, giving the hours counted against the total.
  const std::string ofHours = Format(Tx("Report", "h/a of %s"), HoursReading(annual.Hours));
  return {Line(Tx("Report", "Annual energy (estimated)"), Reading(annual.Energy, EnergyReading), "kWh/a"),
          Line(Tx("Report", "Annual cost (estimated)"), Reading(AnnualCost(annual, price.PerKwh), CostReading),
               price.Currency + "/a"),
          Line(Tx("Report", "Outside the fan's limits"), HoursReading(annual.HoursOutsideLimits), ofHours),
          Line(Tx("Report", "Not in the energy"), HoursReading(annual.HoursNotCovered), ofHours)};
}

// Writes three keys, "set", "part_load" and "annual", into the JSON object already open.
void WriteSystemFields(TJsonWriter& json, const TFanSet& set, const TSystemSelection& selection,
                       const TEnergyPrice& price) {
  json.Key("set").BeginObject()
      .Field("fans", set.Count)
      .Field("spare", set.Redundant)
      .Field("arrangement", ArrangementName(set.Arrangement))
      .Key("design");
  WriteSetPoint(json, selection.Design);
  json.Key("shared");
  // "shared" is always present, as null when the set has no shared state.
  if (selection.Shared) WriteSetPoint(json, *selection.Shared);
  else json.Null();
  json.EndObject();

  json.Key("part_load").BeginArray();
  // One object per part-load step, with the same figures as the text row plus the run mode and the
  // ready flag.
  for (const auto& point : selection.PartLoad) {
    const TDutyPoint& fan = point.Point.Fan.Point;
    const auto& figures = point.Point.Fan.Figures;
    json.BeginObject()
        .Field("percent", point.Step.Percent)
        .Field("hours", point.Step.Hours)
        .Field("flow", point.Point.Flow)
        .Field("pressure", point.Point.Pressure)
        .Field("speed", fan.Computed ? std::optional<double>(fan.DutySpeed) : std::nullopt)
        .Field("shaft_power", point.Point.ShaftPower)
        .Field("efficiency", fan.Computed ? std::optional<double>(fan.DutyEfficiency) : std::nullopt)
        .Field("fei_total", figures ? figures->FeiTotal : std::nullopt)
        .Field("input_power", point.Point.ElectricInput)
        .Field("estimated", true)
        .Field("run", StepRunName(point.Run))
        .Field("ready", point.Point.Ready)
        .Field("status_text", point.StatusText)
        .Key("warnings")
        .BeginArray();
    // Only the warning codes are written here, not their texts as WriteFigureFields does.
    if (figures) {
      for (const auto& warning : figures->Warnings) json.Value(warning.Code);
    }
    json.EndArray().EndObject();
  }
  json.EndArray();

  json.Key("annual").BeginObject()
      .Field("hours", selection.Annual.Hours)
      .Field("hours_outside_limits", selection.Annual.HoursOutsideLimits)
      .Field("hours_not_covered", selection.Annual.HoursNotCovered)
      .Field("energy_kwh", selection.Annual.Energy)
      .Field("price_per_kwh", price.PerKwh)
      .Field("currency", price.Currency)
      .Field("cost", AnnualCost(selection.Annual, price.PerKwh))
      .Field("estimated", true)
      .EndObject();
}

}  // namespace tarvex
