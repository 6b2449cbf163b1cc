#include "schedule/core/RowTextLimit.h"

#include <algorithm>

namespace tarvex {

std::string RowTextProblem(std::string_view text) {
  // Every byte but a UTF-8 continuation byte begins a character.
  const auto characters = static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  if (characters <= kMaxRowTextLength) return {};
  return std::to_string(characters) + " characters, more than the " + std::to_string(kMaxRowTextLength) +
         " a tag, service or location may hold";
}

}  // namespace tarvex
