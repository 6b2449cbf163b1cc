#pragma once
// Finding kinds and units by what a user types (command-line options).
#include <string_view>

#include "units/Conv.h"

namespace tarvex {

// The index of the unit of a kind whose label or identifier equals the text
// without regard to letter case, "³" and "²" also written as "3" and "2"
// ("m3/s", "CMS", "kpa"); -1 when none does.
int FindUnitIndex(TUnitsType kind, std::string_view text);

// The kind named by its enumeration name ("utAirFlowPrim", any letter case)
// or its ordinal ("1"); false when the text names none.
bool FindUnitsType(std::string_view text, TUnitsType& kind);

}  // namespace tarvex
