/*
 * Matches typed unit and kind names against the unit table by comparing folded text. FindUnitIndex
 * folds letter case and the superscripts. FindUnitSpelling also drops blanks and points, then
 * falls back to a fixed alias list. FindUnitsType tries enumeration names before ordinals. Each
 * search scans in table order and returns the first match.
 */
#include "units/UnitLookup.h"

#include <array>
#include <string>

#include "common/NumberConvert.h"
#include "common/StringUtil.h"

namespace tarvex {

namespace {

// Lower-case ASCII with the superscripts two and three as plain digits.
std::string FoldUnitName(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both superscripts are two bytes in UTF-8 with the same first byte, so the second byte picks
    // the digit.
    if (text.substr(i, 2) == "²" || text.substr(i, 2) == "³") {
      out += text[i + 1] == '\xB2' ? '2' : '3';
      ++i;
    } else {
      out += text[i];
    }
  }
  return LowerCase(out);
}

// A spelling folded as FoldUnitName does and without blanks and points
// ("in. wg" is "inwg"), the identifier of the unit it names and its factor.
struct TUnitAlias {
  std::string_view Spelling;
  std::string_view Identifier;
  double Factor = 1;
};

// Spellings must be written already folded, because they are compared unchanged with FoldSpelling
// output. An alias applies only when the kind has a unit with its identifier, so "c" finds a unit
// only in kinds whose list holds "degC".
constexpr std::array<TUnitAlias, 9> kUnitAliases = {{
    {"m3/h", "cmh"},
    {"inwg", "InchWg"},
    {"inwc", "InchWg"},
    {"inh2o", "InchWg"},
    {"mmwg", "mHead", 0.001},
    {"mmwc", "mHead", 0.001},
    {"mmh2o", "mHead", 0.001},
    {"c", "degC"},
    {"f", "degF"},
}};

std::string FoldSpelling(std::string_view text) {
  std::string out;
  for (const char c : FoldUnitName(text))
    if (c != ' ' && c != '.') out += c;
  return out;
}

}  // namespace

int FindUnitIndex(TUnitsType kind, std::string_view text) {
  const std::string wanted = FoldUnitName(text);
  for (int i = 0; i < UnitCount(kind); ++i) {
    if (FoldUnitName(UnitLabel(kind, i)) == wanted || FoldUnitName(UnitIdentifier(kind, i)) == wanted) return i;
  }
  return -1;
}

std::optional<TUnitSpelling> FindUnitSpelling(TUnitsType kind, std::string_view text) {
  const std::string spelling = FoldSpelling(text);
  for (int unit = 0; unit < UnitCount(kind); ++unit)
    if (FoldSpelling(UnitLabel(kind, unit)) == spelling || FoldSpelling(UnitIdentifier(kind, unit)) == spelling)
      return TUnitSpelling{unit, 1};
  // Aliases are tried only when no label or identifier matched. For example, "mm wg" folds to
  // "mmwg" and maps to mHead with factor 0.001.
  for (const TUnitAlias& alias : kUnitAliases) {
    if (alias.Spelling != spelling) continue;
    for (int unit = 0; unit < UnitCount(kind); ++unit)
      if (UnitIdentifier(kind, unit) == alias.Identifier) return TUnitSpelling{unit, alias.Factor};
  }
  return std::nullopt;
}

bool FindUnitsType(std::string_view text, TUnitsType& kind) {
  for (int ordinal = 0; ordinal < kUnitsTypeCount; ++ordinal) {
    const auto candidate = static_cast<TUnitsType>(ordinal);
    if (SameText(UnitsTypeName(candidate), text)) {
      kind = candidate;
      return true;
    }
  }
  // Ordinals are tried only after every name fails. The name loop writes kind only on a match.
  const auto ordinal = TryStrToInt(text);
  return ordinal && UnitsTypeFromOrdinal(*ordinal, kind);
}

}  // namespace tarvex
