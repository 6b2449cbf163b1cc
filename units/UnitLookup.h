#pragma once
// Finding kinds and units by what a user types (command-line options,
// the headers of a spreadsheet's columns).
#include <optional>
#include <string_view>

#include "units/Conv.h"

namespace tarvex {

// The index of the unit of a kind whose label or identifier equals the text
// without regard to letter case, "³" and "²" also written as "3" and "2"
// ("m3/s", "CMS", "kpa"); -1 when none does.
int FindUnitIndex(TUnitsType kind, std::string_view text);

// A unit as spreadsheets spell it: its index in the kind and the factor that
// turns a value in that spelling into the unit (a millimetre of water is a
// thousandth of a metre of head).
struct TUnitSpelling {
  int Unit = 0;
  double Factor = 1;
};

// The unit of a kind by its label or identifier (as FindUnitIndex, and
// besides without regard to blanks and points) or by a spelling of the
// spreadsheets' ("m3/h", "in. wg", "mm wg", "C", "F"); none when none fits.
std::optional<TUnitSpelling> FindUnitSpelling(TUnitsType kind, std::string_view text);

// The kind named by its enumeration name ("utAirFlowPrim", any letter case)
// or its ordinal ("1"); false when the text names none.
bool FindUnitsType(std::string_view text, TUnitsType& kind);

}  // namespace tarvex
