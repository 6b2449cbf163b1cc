#include "selection/SelectionOutput.h"

#include <limits>

#include "common/Format.h"
#include "fan/FanTypes.h"
#include "units/Conv.h"

namespace tarvex {

namespace {

std::string RoundTripFigure(std::optional<double> value) { return value ? RoundTripNumber(*value) : ""; }

}  // namespace

std::vector<std::string> FigureCsvHeader() {
  return {"fei total", "fei static", "motor (kW)", "speed fraction", "bep flow ratio", "warnings"};
}

std::vector<std::string> FigureCsvFields(const std::optional<TSelectionFigures>& figures) {
  if (!figures) return std::vector<std::string>(FigureCsvHeader().size());
  return {RoundTripFigure(figures->FeiTotal),      RoundTripFigure(figures->FeiStatic),
          RoundTripFigure(figures->MotorKw),       RoundTripFigure(figures->SpeedFraction),
          RoundTripFigure(figures->BepFlowRatio), WarningCodes(figures)};
}

std::vector<std::string> DutyCsvHeader(const TDutyUnits& units) {
  std::vector<std::string> header = {"tag", "flow (" + UnitLabel(utAirFlowPrim, units.Flow) + ")",
                                     "pressure (" + UnitLabel(utAirPressDrop, units.Pressure) + ")", "model"};
  for (auto& column : PointCsvHeader(units)) header.push_back(std::move(column));
  for (auto& column : FigureCsvHeader()) header.push_back(std::move(column));
  header.push_back("status");
  return header;
}

std::vector<std::string> PointCsvHeader(const TDutyUnits& units) {
  return {"speed (rpm)", "power (kW)", "efficiency (%)", "sound (dB)",
          "operating flow (" + UnitLabel(utAirFlowPrim, units.Flow) + ")",
          "operating pressure (" + UnitLabel(utAirPressDrop, units.Pressure) + ")"};
}

std::vector<std::string> PointCsvFields(const TDutyPoint& point, const TDutyUnits& units) {
  if (!point.Computed) return std::vector<std::string>(PointCsvHeader(units).size());
  return {RoundTripNumber(point.DutySpeed),
          RoundTripNumber(point.DutyPower),
          RoundTripNumber(point.DutyEfficiency),
          RoundTripNumber(point.DutySoundPower),
          RoundTripNumber(InUnit(utAirFlowPrim, units.Flow, kFlowBaseUnit, point.DutyFlow)),
          RoundTripNumber(InUnit(utAirPressDrop, units.Pressure, kPressureBaseUnit, point.DutyPStatic))};
}

std::string FigureText(std::optional<double> value, const char* format, const char* none) {
  return value ? Format(format, *value) : none;
}

std::vector<std::string> FigureLines(const TSelectionFigures& figures) {
  std::vector<std::string> lines = {
      "Air Density\t" + Format("%0.4f", figures.AirDensity) + "\tkg/m³",
      "Catalogue Density\t" + Format("%0.4f", figures.CatalogueDensity) + "\tkg/m³",
      "FEI Total\t" + FigureText(figures.FeiTotal, "%0.2f"),
      "FEI Static\t" + FigureText(figures.FeiStatic, "%0.2f"),
      "Motor\t" + FigureText(figures.MotorKw, "%g") + "\tkW",
      "Speed Fraction\t" + FigureText(figures.SpeedFraction, "%0.3f"),
      "BEP Flow Ratio\t" + FigureText(figures.BepFlowRatio, "%0.2f"),
  };
  for (const auto& warning : figures.Warnings) lines.push_back("Warning\t" + warning.Code + '\t' + warning.Text);
  return lines;
}

void WriteFigureFields(TJsonWriter& json, const std::optional<TSelectionFigures>& figures) {
  const TSelectionFigures none;
  const TSelectionFigures& f = figures ? *figures : none;
  const auto known = [&figures](double value) { return figures ? std::optional<double>(value) : std::nullopt; };
  json.Field("air_density", known(f.AirDensity))
      .Field("catalogue_density", known(f.CatalogueDensity))
      .Field("fei_total", f.FeiTotal)
      .Field("fei_static", f.FeiStatic)
      .Field("motor_kw", f.MotorKw)
      .Field("speed_fraction", f.SpeedFraction)
      .Field("bep_flow_ratio", f.BepFlowRatio)
      .Key("warnings")
      .BeginArray();
  for (const auto& warning : f.Warnings) json.BeginObject().Field("code", warning.Code).Field("text", warning.Text).EndObject();
  json.EndArray();
}

double JsonFigure(const TDutyPoint& point, int status, double value) {
  return point.Computed && status == fsReady ? value : std::numeric_limits<double>::quiet_NaN();
}

std::optional<TSelectionFigures> JsonFigures(int status, const std::optional<TSelectionFigures>& figures) {
  return status == fsReady ? figures : std::nullopt;
}

std::string WarningCodes(const std::optional<TSelectionFigures>& figures) {
  std::string codes;
  if (figures)
    for (const auto& warning : figures->Warnings) codes += (codes.empty() ? "" : " ") + warning.Code;
  return codes;
}

}  // namespace tarvex
