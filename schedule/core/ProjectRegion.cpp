/*
 * Sets a project's region defaults and maps paper sizes to and from their names. ApplyRegion
 * writes the region, flow and pressure unit indexes, paper and currency together, and NewProjectIn
 * applies it only when a region is given.
 */
#include "schedule/core/ProjectRegion.h"

#include <string_view>

namespace tarvex {

namespace {
// Indexes in the utAirFlowPrim and utAirPressDrop lists.
constexpr int kCubicMetresPerHour = 2, kCfm = 4;
constexpr int kPascal = 1, kInchWg = 5;
}  // namespace

const char* PaperName(TPaperSize paper) { return paper == TPaperSize::A4 ? "A4" : "Letter"; }

std::optional<TPaperSize> PaperFromName(const char* name) {
  // The match is exact, so "a4" in lower case gives nothing.
  for (const TPaperSize paper : {TPaperSize::A4, TPaperSize::Letter})
    if (std::string_view(name) == PaperName(paper)) return paper;
  return std::nullopt;
}

void ApplyRegion(TProject& project, TRegion region) {
  const bool europe = region == TRegion::Europe;
  project.Settings.Region = region;
  project.FlowUnits = europe ? kCubicMetresPerHour : kCfm;
  project.PressureUnits = europe ? kPascal : kInchWg;
  project.Settings.Paper = europe ? TPaperSize::A4 : TPaperSize::Letter;
  project.Settings.Price.Currency = europe ? "EUR" : "USD";
}

TProject NewProjectIn(std::optional<TRegion> region) {
  TProject project;
  // Without a region, the project keeps TProject's own defaults.
  if (region) ApplyRegion(project, *region);
  return project;
}

}  // namespace tarvex
