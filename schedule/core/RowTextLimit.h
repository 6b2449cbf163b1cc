#pragma once
// How long the texts a user writes into a row (tag, service, location) may
// be: room for any name or description, and short enough that each fits its
// cell of the schedule table and its line of a datasheet, and that a project
// of many rows stays small. One rule for typing, pasting, importing and
// reading a project.
#include <cstddef>
#include <string>
#include <string_view>

namespace tarvex {

inline constexpr std::size_t kMaxRowTextLength = 200;  // characters

// Why a row's text cannot be taken ("250 characters, more than the 200 ..."),
// or empty when it can. Characters are counted in UTF-8 text.
std::string RowTextProblem(std::string_view text);

}  // namespace tarvex
