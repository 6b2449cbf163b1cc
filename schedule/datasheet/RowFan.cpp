#include "schedule/datasheet/RowFan.h"

#include <cmath>

#include "app/FanCurvePlot.h"
#include "chart/ChartPanel.h"
#include "chart/ScaleTicks.h"
#include "common/Format.h"
#include "common/Translate.h"
#include "platform/FileSearch.h"
#include "platform/ProfileFile.h"
#include "schedule/core/RowSolve.h"
#include "schedule/core/RowTexts.h"
#include "units/Conv.h"

namespace tarvex {

namespace {

// Enough points for a smooth curve at print size.
constexpr int kCurveSamples = 41;
constexpr int kPartLoadMarkSize = 7;

// A quantity of a kind between its base unit and a display unit.
struct TUnitScale {
  TUnitsType Kind;
  int Unit;
  int Base;
  double Shown(double value) const { return InUnit(Kind, Unit, Base, value); }
  double Based(double shown) const { return shown / Shown(1); }
  // The range from low to high (base unit) widened to the round steps of
  // the display unit that the chart's scale of at most steps steps takes,
  // back in the base unit.
  std::pair<double, double> Rounded(double low, double high, int steps) const {
    const TRoundScale scale = RoundScale(Shown(low), Shown(high), steps);
    return {Based(scale.Low()), Based(scale.High())};
  }
};

// The row's system curve in place of the Fan Selector's (through the
// operating point, without offset), and its part-load points on the fan's
// curves at their speeds; the operating speed's curve is the chart's already.
void AddRowSystem(TChartPanel& chart, TRowFan& fan) {
  const TColor fanSelectorSystem = PrepareColor(kSystemCurveColor, chart.GridColor());
  std::erase_if(chart.Lines, [&](const auto& line) { return line->LineColor == fanSelectorSystem; });
  TChartLine* system = chart.AddLine(kSystemCurveColor, msNone, nullptr, 3, {});
  for (const auto& [flow, pressure] :
       SystemCurvePoints(fan.System, chart.XMin(), chart.XMax(), chart.YMin(), chart.YMax(), kCurveSamples))
    system->AddPoint(flow, pressure);
  for (const TPartLoadMark& mark : fan.System.PartLoad)
    if (std::abs(mark.Speed - fan.CatalogueDuty.DutySpeed) > 0.5)
      AddScaledCurve(chart, fan.Fan, kPartLoadCurveColor, mark.Speed);
  for (const TPartLoadMark& mark : fan.System.PartLoad) {
    const TColor pen = mark.Ready ? kPartLoadColor : kOutsideLimitsColor;
    TChartPoint* point = chart.AddPoint(pen, msCircle, mark.Flow, mark.Pressure, kPartLoadMarkSize, {}, nullptr);
    point->SetColors(pen, mark.Ready ? pen : clWhite, psSolid, mark.Ready ? 1 : 2, true);
    // Not drawn by the chart: the overlay places it clear of the other labels and markers.
    point->SetLabel(plNone, Format("%g %%", mark.Percent), false);
    point->Movable = false;
  }
}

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
  shown.System = RowSystemCurve(row, result, shown.Air);
  shown.RequestedFlow = shown.System.DesignFlow;
  shown.RequestedPressure = shown.System.DesignPressure;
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

void SetUpRowCurvePanel(TChartPanel& chart) {
  SetUpCurvePanel(chart);
  chart.RoundTicks = true;
}

void PlotRowCurves(TChartPanel& chart, TRowFan& fan) {
  TPlotRange range;
  SetPlotRange(chart, fan.Fan, range);
  chart.ScaleXLabel = Format(Tx("Chart", "Airflow [%s]"), FlowUnitLabel(fan.Units.Flow));
  chart.ScaleYLabel = Format(Tx("Chart", "Static pressure [%s]"), PressureUnitLabel(fan.Units.Pressure));
  // The range rounded in the display units first, so that the system curve,
  // drawn over the range, fills it; then every series carried into them.
  const TUnitScale flow{utAirFlowPrim, fan.Units.Flow, kFlowBaseUnit};
  const TUnitScale pressure{utAirPressDrop, fan.Units.Pressure, kPressureBaseUnit};
  const auto [flowLow, flowHigh] = flow.Rounded(chart.XMin(), chart.XMax(), chart.ScaleXTicks());
  const auto [pressureLow, pressureHigh] = pressure.Rounded(chart.YMin(), chart.YMax(), chart.ScaleYTicks());
  chart.SetRange(flowLow, flowHigh, pressureLow, pressureHigh);
  PlotCurves(chart, fan.Fan, fan.CatalogueDuty, fan.RequestedFlow, fan.RequestedPressure);
  AddRowSystem(chart, fan);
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
  return Format(Tx("Chart", "Pressures at catalogue air density, %0.3f kg/m³ (site air %0.3f kg/m³)"),
                fan.Air.Catalogue, fan.Air.Site);
}

}  // namespace tarvex
