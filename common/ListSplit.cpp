#include "common/ListSplit.h"

#include <algorithm>

#include "common/NumberConvert.h"
#include "common/StringUtil.h"

namespace tarvex {

namespace {

// Calls inner(item) for every item before a separator and last(item) for the
// remainder, with the trimming rules of the list format.
template <class Inner, class Last>
void ForEachItem(std::string_view text, char separator, Inner inner, Last last) {
  text = TrimBlanks(text);
  for (auto pos = text.find(separator); pos != std::string_view::npos; pos = text.find(separator)) {
    inner(text.substr(0, pos));
    text = TrimBlanks(text.substr(pos + 1));
  }
  if (!text.empty()) last(text);
}

// Empties items, with room for every item of text: growing to them one
// push at a time would allocate several times for a short list.
template <class Item>
void StartItems(std::string_view text, char separator, std::vector<Item>& items) {
  items.clear();
  items.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1);
}

template <class Item>
void SplitItems(std::string_view text, char separator, std::vector<Item>& items) {
  StartItems(text, separator, items);
  auto add = [&](std::string_view item) { items.emplace_back(item); };
  ForEachItem(text, separator, add, add);
}

}  // namespace

void SplitStrings(std::string_view text, char separator, std::vector<std::string>& items) {
  SplitItems(text, separator, items);
}

void SplitViews(std::string_view text, char separator, std::vector<std::string_view>& items) {
  SplitItems(text, separator, items);
}

void SplitDoubles(std::string_view text, char separator, std::vector<double>& items) {
  StartItems(text, separator, items);
  ForEachItem(
      text, separator, [&](std::string_view item) { items.push_back(TryStrToFloat(item).value_or(0.0)); },
      [&](std::string_view item) { items.push_back(StrToFloat(item)); });
}

void SplitIntegers(std::string_view text, char separator, std::vector<int>& items) {
  StartItems(text, separator, items);
  ForEachItem(
      text, separator, [&](std::string_view item) { items.push_back(TryStrToInt(item).value_or(0)); },
      [&](std::string_view item) { items.push_back(StrToInt(item)); });
}

}  // namespace tarvex
