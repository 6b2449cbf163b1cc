#include "units/UnitLookup.h"

#include <string>

#include "common/NumberConvert.h"
#include "common/StringUtil.h"

namespace tarvex {

namespace {

// Lower-case ASCII with the superscripts two and three as plain digits.
std::string FoldUnitName(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 2) == "²" || text.substr(i, 2) == "³") {
      out += text[i + 1] == '\xB2' ? '2' : '3';
      ++i;
    } else {
      out += text[i];
    }
  }
  return LowerCase(out);
}

}  // namespace

int FindUnitIndex(TUnitsType kind, std::string_view text) {
  const std::string wanted = FoldUnitName(text);
  for (int i = 0; i < UnitCount(kind); ++i) {
    if (FoldUnitName(UnitLabel(kind, i)) == wanted || FoldUnitName(UnitIdentifier(kind, i)) == wanted) return i;
  }
  return -1;
}

bool FindUnitsType(std::string_view text, TUnitsType& kind) {
  for (int ordinal = 0; ordinal < kUnitsTypeCount; ++ordinal) {
    const auto candidate = static_cast<TUnitsType>(ordinal);
    if (SameText(UnitsTypeName(candidate), text)) {
      kind = candidate;
      return true;
    }
  }
  const auto ordinal = TryStrToInt(text);
  return ordinal && UnitsTypeFromOrdinal(*ordinal, kind);
}

}  // namespace tarvex
