#include "fan/CatalogueKeys.h"

#include <cmath>
#include <vector>

#include "common/ListSplit.h"
#include "common/NumberConvert.h"
#include "common/StringUtil.h"

namespace tarvex {

namespace {

std::vector<std::string> Items(std::string_view value) {
  std::vector<std::string> items;
  SplitStrings(value, ',', items);
  return items;
}

}  // namespace

std::optional<TDrive> ParseDrive(std::string_view value) {
  const std::string_view text = TrimBlanks(value);
  if (SameText(text, "Direct")) return TDrive::Direct;
  if (SameText(text, "Belt")) return TDrive::Belt;
  return std::nullopt;
}

std::optional<std::array<double, 8>> ParseSpectrum(std::string_view value) {
  const std::vector<std::string> items = Items(value);
  if (items.size() != 8) return std::nullopt;
  std::array<double, 8> shape{};
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto number = TryStrToFloat(TrimBlanks(items[i]));
    if (!number || !std::isfinite(*number)) return std::nullopt;
    shape[i] = *number;
  }
  return shape;
}

std::optional<std::string> OptionalKeyFault(std::string_view key, std::string_view value) {
  if (SameText(key, "Drive")) {
    if (ParseDrive(value)) return std::nullopt;
    return "Drive '" + std::string(value) + "' is neither Direct nor Belt";
  }
  if (SameText(key, "Spectrum")) {
    if (ParseSpectrum(value)) return std::nullopt;
    const std::size_t count = Items(value).size();
    if (count != 8) return "Spectrum holds " + std::to_string(count) + " values, not 8";
    return "Spectrum '" + std::string(value) + "' holds a value that is not a number";
  }
  return std::nullopt;
}

}  // namespace tarvex
