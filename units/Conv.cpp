/*
 * Answers questions about unit kinds and their display units by looking each one up through
 * UnitsKindDef, with any unit index first clamped into the kind's list. A kind with no units gets
 * neutral answers: an empty label and identifier, "%0.1f" as the format and 1 as the factor.
 * GetUnitInfo combines two units of one kind into a single linear map from the base unit to the
 * display unit, and InUnit applies that map to a value.
 */
#include "units/Conv.h"

#include <algorithm>

#include "units/UnitTable.h"

namespace tarvex {

namespace {

// The unit of a kind at an index clamped to its list; the kind must have units.
const TUnitDef& UnitAt(TUnitsType kind, int index) {
  return UnitsKindDef(kind).units[static_cast<std::size_t>(ClampUnitIndex(kind, index))];
}

}  // namespace

bool UnitsTypeFromOrdinal(int ordinal, TUnitsType& kind) {
  // An ordinal outside 0..kUnitsTypeCount-1 is refused, and kind is left as it was.
  if (ordinal < 0 || ordinal >= kUnitsTypeCount) return false;
  kind = static_cast<TUnitsType>(ordinal);
  return true;
}

std::string UnitsTypeName(TUnitsType kind) { return UnitsKindDef(kind).name; }

std::string UnitsTypeDescription(TUnitsType kind) { return UnitsKindDef(kind).description; }

int UnitCount(TUnitsType kind) { return static_cast<int>(UnitsKindDef(kind).units.size()); }

int ClampUnitIndex(TUnitsType kind, int index) {
  const int count = UnitCount(kind);
  // std::clamp needs lo <= hi, so an empty list (hi would be -1) must not reach it.
  if (count == 0) return index;
  return std::clamp(index, 0, count - 1);
}

std::string UnitLabel(TUnitsType kind, int index) { return UnitCount(kind) == 0 ? "" : UnitAt(kind, index).label; }

std::string UnitFormat(TUnitsType kind, int index) {
  return UnitCount(kind) == 0 ? "%0.1f" : UnitAt(kind, index).format;
}

std::string UnitIdentifier(TUnitsType kind, int index) {
  return UnitCount(kind) == 0 ? "" : UnitAt(kind, index).identifier;
}

double UnitFactor(TUnitsType kind, int index) { return UnitCount(kind) == 0 ? 1 : UnitAt(kind, index).factor; }

// Every kind but utTemperature gets 0 without reading the table.
double UnitOffset(TUnitsType kind, int index) { return kind == utTemperature ? UnitAt(kind, index).offset : 0; }

void GetUnitInfo(TUnitsType kind, int unitIndex, int baseIndex, std::string& format, std::string& label,
                 double& offset, double& factor) {
  format = UnitFormat(kind, unitIndex);
  label = UnitLabel(kind, unitIndex);
  // For a kind with no units, offset and factor keep what the caller passed in; InUnit passes 0
  // and 1, which leave the value unchanged.
  if (UnitCount(kind) == 0) return;
  // With the first unit as f, unit = o_u + f_u·f and base = o_b + f_b·f, so unit = (o_u −
  // factor·o_b) + factor·base. For example, unit 1.8/32 over base 1/0 gives factor 1.8 and offset
  // 32, and 20 becomes 68.
  factor = UnitFactor(kind, unitIndex) / UnitFactor(kind, baseIndex);
  offset = UnitOffset(kind, unitIndex) - factor * UnitOffset(kind, baseIndex);
}

double InUnit(TUnitsType kind, int unitIndex, int baseIndex, double value) {
  std::string format, label;
  double offset = 0, factor = 1;
  GetUnitInfo(kind, unitIndex, baseIndex, format, label, offset, factor);
  return ToDisplay(offset, factor, value);
}

}  // namespace tarvex
