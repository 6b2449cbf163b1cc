/*
 * BaseTag strips a copy's " (N)" so that copies of copies are numbered from the same base. CopyTag
 * then tries 2, 3 and so on until the tag is in no entry of taken.
 */
#include "schedule/window/RowTags.h"

#include <algorithm>
#include <cctype>

namespace tarvex {

namespace {

// The tag without a copy's " (N)" at its end.
std::string BaseTag(const std::string& tag) {
  // Only " (N)" with N all digits and not starting with 0 is stripped. "SF-01 (2)" becomes
  // "SF-01", while "SF-01 (02)" and "SF-01 ()" stay whole.
  if (tag.size() < 4 || tag.back() != ')') return tag;
  const std::size_t open = tag.rfind(" (");
  if (open == std::string::npos || open + 3 > tag.size() - 1) return tag;
  const auto digits = tag.substr(open + 2, tag.size() - open - 3);
  const bool number = std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); });
  return number && digits.front() != '0' ? tag.substr(0, open) : tag;
}

}  // namespace

TScheduleRow NewRow(int rowNumber) {
  TScheduleRow row;
  row.Tag = "Fan " + std::to_string(rowNumber);
  row.Flow = row.Pressure = kNotGiven;
  return row;
}

std::string CopyTag(const std::string& tag, const std::vector<std::string>& taken) {
  if (tag.empty()) return tag;
  const std::string base = BaseTag(tag);
  // taken is finite, so counting up always ends. With "SF-01 (2)" taken, a copy of "SF-01" becomes
  // "SF-01 (3)".
  for (int number = 2;; ++number) {
    std::string candidate = base + " (" + std::to_string(number) + ")";
    if (std::find(taken.begin(), taken.end(), candidate) == taken.end()) return candidate;
  }
}

}  // namespace tarvex
