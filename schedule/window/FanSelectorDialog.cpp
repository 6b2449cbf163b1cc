#include "schedule/window/FanSelectorDialog.h"
// The Fan Selector seeded with the row: the dialog works in the catalogue's
// air, the row in the site's. What the user accepts is read from the edits
// (the requested duty), not from the operating point, which the solve may
// have moved to a listed speed or a speed limit.

#include <stdexcept>

#include "app/FanForm.h"
#include "common/Format.h"
#include "common/Translate.h"
#include "fan/Fan.h"
#include "fan/SiteDuty.h"
#include "platform/FileSearch.h"
#include "platform/FileSystem.h"
#include "schedule/core/RowSolve.h"

namespace tarvex {

namespace {

// The catalogue and model the dialog opens on: the row's choice; without one,
// the model the row's solve finds; without that, the first model of the
// row's scope, or of the first catalogue listed.
TFanFormSeed OpeningChoice(const TScheduleRow& row, const std::string& commonFilesFolder) {
  TFanFormSeed seed{row.Catalogue, row.Model, row.Flow, row.Pressure};
  if (seed.Model.empty()) {
    const TRowResult result = SolveRow(row, commonFilesFolder);
    seed.Catalogue = result.Catalogue;
    seed.Model = result.Model;
  }
  if (seed.Catalogue.empty()) seed.Catalogue = row.Scope;
  if (seed.Catalogue.empty()) {
    const std::vector<std::string> names = CatalogueNames(commonFilesFolder);
    if (!names.empty()) seed.Catalogue = names.front();
  }
  return seed;
}

// The densities of the row's air and of the catalogue's; none in the
// catalogue's own air, where pressures pass unchanged.
std::optional<TAirDensities> RowAir(const TScheduleRow& row, const std::string& catalogue,
                                    const std::string& commonFilesFolder) {
  const TSelectionOptions options = RowSelectionOptions(row);
  if (!options.SiteDensity) return std::nullopt;
  TFan fan;
  // Found as the Fan Selector finds it: the exact name, else one in another case.
  if (const auto file = ResolveFileInFolder(IncludeTrailingSlash(commonFilesFolder), catalogue + ".tfn"))
    fan.LoadCatalogue(*file);
  const TAirDensities air = DutyAir(fan, options.SiteDensity);
  if (!(air.Catalogue > 0))
    throw std::invalid_argument(
        Format(Tx("ScheduleWindow",
                  "The air density of catalogue \"%s\" is not known, so the site's pressure cannot "
                  "be referred to it."),
               catalogue));
  return air;
}

}  // namespace

std::optional<TScheduleRow> SelectThroughFanSelector(QWidget* parent, const TScheduleRow& row,
                                                     const std::string& commonFilesFolder,
                                                     std::optional<std::pair<int, int>> units) {
  TFanFormSeed seed = OpeningChoice(row, commonFilesFolder);
  seed.Units = units;
  const std::optional<TAirDensities> seedAir = RowAir(row, seed.Catalogue, commonFilesFolder);
  if (seedAir) seed.Pressure = ToCatalogueAir(row.Pressure, *seedAir);
  TFanForm form(commonFilesFolder, seed, parent);
  // What the edits show of the seed, rounded to their formats.
  const double shownFlow = form.RequestedFlow();
  const double shownPressure = form.RequestedPStatic();
  if (form.exec() != QDialog::Accepted) return std::nullopt;

  TScheduleRow accepted = row;
  accepted.Catalogue = form.SelectedCatalogue();
  accepted.Model = form.SelectedModel();
  // A model picked outside the row's scope is the user's choice: the scope
  // follows it, so the row never holds a fan its scope excludes.
  if (!accepted.Scope.empty() && accepted.Scope != accepted.Catalogue) accepted.Scope = accepted.Catalogue;
  // An edit left as it was seeded keeps the row's value: its rounding to the
  // edit's format is no change the user made.
  if (form.RequestedFlow() != shownFlow) accepted.Flow = form.RequestedFlow();
  if (form.RequestedPStatic() != shownPressure) {
    // The pressure typed is in the air of the catalogue the dialog showed last.
    const std::optional<TAirDensities> air =
        accepted.Catalogue == seed.Catalogue ? seedAir : RowAir(row, accepted.Catalogue, commonFilesFolder);
    accepted.Pressure = air ? ToSiteAir(form.RequestedPStatic(), *air) : form.RequestedPStatic();
  }
  return accepted;
}

}  // namespace tarvex
