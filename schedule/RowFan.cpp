/*
 * Loads the fan that a solved schedule row names and prepares it for the chart. LoadRowFan reads
 * the row's catalogue and model and converts the requested duty to the catalogue's air. When the
 * row's site point was computed, it also adds the operating curves at that point's speed.
 * PlotRowCurves and CurveChartNote then draw those curves and say which air density the pressures
 * are in. LoadRowFan returns nothing, rather than throwing, when the row cannot be shown.
 */
#include "schedule/RowFan.h"

#include <filesystem>

#include "app/FanCurvePlot.h"
#include "cli/Search.h"
#include "common/Format.h"
#include "schedule/RowSolve.h"

namespace tarvex {

namespace {

// The number of samples taken along the operating curves at the site duty speed.
constexpr int kCurveSamples = 41;

// The catalogue file of a catalogue name: the name's own file, else a file of
// the folder whose name matches without regard to the extension's case.
std::string CatalogueFileNamed(const std::string& commonFilesFolder, const std::string& name) {
  const std::string own = commonFilesFolder + name + ".tfn";
  std::error_code error;
  if (std::filesystem::is_regular_file(own, error)) return own;
  // Falls back to the folder's catalogue files and returns the first whose stem equals the name;
  // when none does, the own path is returned all the same.
  for (const std::string& file : CatalogueFiles({commonFilesFolder})) {
    const std::filesystem::path path(file);
    if (path.stem().string() == name) return file;
  }
  return own;
}

}  // namespace

std::optional<TRowFan> LoadRowFan(const TScheduleRow& row, const TRowResult& result,
                                  const std::string& commonFilesFolder) {
  if (result.Catalogue.empty() || result.Model.empty()) return std::nullopt;
  std::optional<double> siteDensity;
  try {
    // A row whose options cannot be read throws std::invalid_argument; such a row gets no fan
    // rather than an error.
    siteDensity = RowSelectionOptions(row).SiteDensity;
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  TRowFan shown;
  TFan& fan = shown.Fan;
  try {
    fan.LoadCatalogue(CatalogueFileNamed(commonFilesFolder, result.Catalogue));
    fan.SelectModel(result.Model);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
  if (!fan.ModelValid) return std::nullopt;
  shown.Air = DutyAir(fan, siteDensity);
  shown.RequestedFlow = row.Flow;
  // The requested pressure is converted to the catalogue's air, the density the catalogue duty is
  // solved and the curves are drawn in.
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
