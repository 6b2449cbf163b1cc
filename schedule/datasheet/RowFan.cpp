#include "schedule/datasheet/RowFan.h"

#include <cmath>

#include "app/FanCurvePlot.h"
#include "chart/ChartPanel.h"
#include "chart/ScaleTicks.h"
#include "common/Format.h"
#include "platform/FileSearch.h"
#include "platform/ProfileFile.h"
#include "schedule/core/RowSolve.h"
#include "schedule/core/RowTexts.h"
#include "units/Conv.h"

namespace tarvex {

namespace {

// Enough points for a smooth curve at print size.
constexpr int kCurveSamples = 41;
// Steps the curve chart's scales are cut into, as the Fan Selector's are.
constexpr int kChartSteps = 6;

bool BaseUnits(TDutyUnits units) {
  return ClampUnitIndex(utAirFlowPrim, units.Flow) == kFlowBaseUnit &&
         ClampUnitIndex(utAirPressDrop, units.Pressure) == kPressureBaseUnit;
}

// A quantity of a kind between its base unit and a display unit.
struct TUnitScale {
  TUnitsType Kind;
  int Unit;
  int Base;
  double Shown(double value) const { return InUnit(Kind, Unit, Base, value); }
  double Based(double shown) const { return shown / Shown(1); }
  // The range from low to high (base unit) widened to round steps of the
  // display unit, back in the base unit.
  std::pair<double, double> Rounded(double low, double high) const {
    const double a = Shown(low), b = Shown(high);
    const double step = NiceStep(b > a ? (b - a) / kChartSteps : std::max(std::abs(a), 1.0));
    return {Based(std::floor(a / step + 1e-9) * step), Based(std::ceil(b / step - 1e-9) * step)};
  }
};

}  // namespace

std::optional<TRowFan> LoadRowFan(const TScheduleRow& row, const TRowResult& result,
                                  const std::string& commonFilesFolder, TDutyUnits units) {
  if (result.Catalogue.empty() || result.Model.empty()) return std::nullopt;
  std::optional<double> siteDensity;
  try {
    siteDensity = RowSelectionOptions(row).SiteDensity;
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  TRowFan shown;
  shown.Units = units;
  TFan& fan = shown.Fan;
  // The catalogue as the Fan Selector opens it: the exact name, else one that differs in case.
  const auto file = ResolveFileInFolder(commonFilesFolder, result.Catalogue + ".tfn");
  if (!file) return std::nullopt;
  try {
    fan.LoadCatalogue(*file);
    fan.SelectModel(result.Model);
  } catch (const EConvertError&) {
    return std::nullopt;
  } catch (const EProfileReadError&) {
    return std::nullopt;
  }
  if (!fan.ModelValid) return std::nullopt;
  shown.Air = DutyAir(fan, siteDensity);
  shown.RequestedFlow = row.Flow;
  shown.RequestedPressure = ToCatalogueAir(row.Pressure, shown.Air);
  shown.CatalogueDuty = SolveDutyPoint(fan, shown.RequestedFlow, shown.RequestedPressure);
  if (result.Point.Computed) {
    const TDutyPoint& site = result.Point;
    shown.Power.Curve = OperatingCurves(fan, site.DutySpeed, shown.Air, kCurveSamples);
    shown.Power.Operating = TCurvePoint{site.DutyFlow, site.DutyPower, site.DutyEfficiency};
    shown.Power.Speed = site.DutySpeed;
    const double perBase = InUnit(utAirFlowPrim, units.Flow, kFlowBaseUnit, 1);
    for (TCurvePoint& point : shown.Power.Curve) point.Flow *= perBase;
    shown.Power.Operating->Flow *= perBase;
    shown.Power.FlowUnit = FlowUnitLabel(units.Flow);
  }
  return shown;
}

void PlotRowCurves(TChartPanel& chart, TRowFan& fan) {
  TPlotRange range;
  SetPlotRange(chart, fan.Fan, range);
  chart.ScaleXLabel = "Airflow [" + FlowUnitLabel(fan.Units.Flow) + "]";
  chart.ScaleYLabel = "Static pressure [" + PressureUnitLabel(fan.Units.Pressure) + "]";
  if (BaseUnits(fan.Units)) {
    PlotCurves(chart, fan.Fan, fan.CatalogueDuty, fan.RequestedFlow, fan.RequestedPressure);
    return;
  }
  // The range rounded in the display units first, so that the system curve,
  // drawn over the range, fills it; then every series carried into them.
  const TUnitScale flow{utAirFlowPrim, fan.Units.Flow, kFlowBaseUnit};
  const TUnitScale pressure{utAirPressDrop, fan.Units.Pressure, kPressureBaseUnit};
  const auto [flowLow, flowHigh] = flow.Rounded(chart.XMin(), chart.XMax());
  const auto [pressureLow, pressureHigh] = pressure.Rounded(chart.YMin(), chart.YMax());
  chart.SetRange(flowLow, flowHigh, pressureLow, pressureHigh);
  PlotCurves(chart, fan.Fan, fan.CatalogueDuty, fan.RequestedFlow, fan.RequestedPressure);
  const auto carry = [&](TChartPoint& point) {
    point.X = flow.Shown(point.X);
    point.Y = pressure.Shown(point.Y);
  };
  for (const auto& line : chart.Lines)
    for (const auto& point : line->Points) carry(*point);
  for (const auto& point : chart.FreePoints) carry(*point);
  chart.SetRange(flow.Shown(flowLow), flow.Shown(flowHigh), pressure.Shown(pressureLow), pressure.Shown(pressureHigh));
  chart.Rebuild();
}

std::string CurveChartNote(const TRowFan& fan) {
  if (fan.Air.Site == fan.Air.Catalogue) return {};
  return Format("Pressures at catalogue air density, %0.3f kg/m³ (site air %0.3f kg/m³)", fan.Air.Catalogue,
                fan.Air.Site);
}

}  // namespace tarvex
