#pragma once
// The constant table behind the unit functions of Conv.h.
#include <span>

#include "units/Conv.h"

namespace tarvex {

struct TUnitDef {
  const char* label;       // UTF-8
  const char* identifier;  // ASCII
  double factor;           // how many of this unit make one of the kind's first unit
  const char* format;
  double offset = 0;       // against the first unit; read for utTemperature only
};

struct TUnitsKindDef {
  const char* name;         // "utAirFlowPrim"
  const char* description;  // "Air Flow - Primary"
  std::span<const TUnitDef> units;
};

// The definition of a kind; kinds that share a list share the same span.
const TUnitsKindDef& UnitsKindDef(TUnitsType kind);

}  // namespace tarvex
