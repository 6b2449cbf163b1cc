/*
 * Classifies printf-style format strings by whether certain letters appear anywhere in them,
 * without parsing the conversions. FormatKindOf adds the string test in front of NumberKindOf,
 * while AcceptsChar uses NumberKindOf alone to pick the characters a field takes.
 */
#include "units/Fields.h"

namespace tarvex {

namespace {

bool HoldsAnyOf(std::string_view text, std::string_view chars) {
  return text.find_first_of(chars) != std::string_view::npos;
}

// The kind of a format without the string test (the character filter has none).
TFormatKind NumberKindOf(std::string_view format) {
  // A pair format such as "%0.1f/%0.1f" also holds 'f', so '/' must be tested first.
  if (HoldsAnyOf(format, "/")) return TFormatKind::Pair;
  if (HoldsAnyOf(format, "dD")) return TFormatKind::Integer;
  if (HoldsAnyOf(format, "fFgG")) return TFormatKind::Real;
  return TFormatKind::Other;
}

}  // namespace

TFormatKind FormatKindOf(std::string_view format) {
  return HoldsAnyOf(format, "sS") ? TFormatKind::String : NumberKindOf(format);
}

bool IsGeneralFormat(std::string_view format) { return HoldsAnyOf(format, "gG"); }

bool AcceptsChar(std::string_view format, std::string_view c) {
  std::string_view accepted;
  switch (NumberKindOf(format)) {
    case TFormatKind::Pair: accepted = "-./0123456789"; break;
    case TFormatKind::Integer: accepted = "0123456789-"; break;
    case TFormatKind::Real: accepted = IsGeneralFormat(format) ? "0123456789-.eE" : "0123456789-."; break;
    default: return true;
  }
  // Only single-byte characters can pass, so a multi-byte UTF-8 character is refused under any
  // numeric format.
  return c.size() == 1 && accepted.find(c.front()) != std::string_view::npos;
}

}  // namespace tarvex
