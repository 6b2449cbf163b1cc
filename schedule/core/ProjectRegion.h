#pragma once
// What a region sets in a project: the display units of its duty columns,
// the datasheets' paper and the currency of the energy, as engineers there
// expect them; each may be changed afterwards.
#include <optional>

#include "schedule/core/Project.h"

namespace tarvex {

// "A4" or "Letter", as the project file names them.
const char* PaperName(TPaperSize paper);
std::optional<TPaperSize> PaperFromName(const char* name);

// The region and its defaults: Europe m³/h, Pa, A4 and EUR; North America
// cfm, in. wg, Letter and USD.
void ApplyRegion(TProject& project, TRegion region);

// A new project in the region of a locale (none: the C locale, which gives
// the project no region and the defaults it always had).
TProject NewProjectIn(std::optional<TRegion> region);

}  // namespace tarvex
