#include "schedule/datasheet/RowFan.h"

#include "app/FanCurvePlot.h"
#include "common/Format.h"
#include "platform/FileSearch.h"
#include "platform/ProfileFile.h"
#include "schedule/core/RowSolve.h"

namespace tarvex {

// Enough points for a smooth curve at print size.
constexpr int kCurveSamples = 41;

std::optional<TRowFan> LoadRowFan(const TScheduleRow& row, const TRowResult& result,
                                  const std::string& commonFilesFolder) {
  if (result.Catalogue.empty() || result.Model.empty()) return std::nullopt;
  std::optional<double> siteDensity;
  try {
    siteDensity = RowSelectionOptions(row).SiteDensity;
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  TRowFan shown;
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
  }
  return shown;
}

void PlotRowCurves(TChartPanel& chart, TRowFan& fan) {
  TPlotRange range;
  SetPlotRange(chart, fan.Fan, range);
  PlotCurves(chart, fan.Fan, fan.CatalogueDuty, fan.RequestedFlow, fan.RequestedPressure);
}

std::string CurveChartNote(const TRowFan& fan) {
  if (fan.Air.Site == fan.Air.Catalogue) return {};
  return Format("Pressures at catalogue air density, %0.3f kg/m³ (site air %0.3f kg/m³)", fan.Air.Catalogue,
                fan.Air.Site);
}

}  // namespace tarvex
