/*
 * Parses the optional Drive and Spectrum values and explains why a value cannot be read.
 * OptionalKeyFault reruns the same checks as the parsers, in the same order (item count, then
 * number, then range), so that it can name the first failure.
 */
#include "fan/CatalogueKeys.h"

#include <vector>

#include "common/ListSplit.h"
#include "common/NumberConvert.h"
#include "common/StringUtil.h"
#include "fan/SettingRanges.h"

namespace tarvex {

namespace {

std::vector<std::string> Items(std::string_view value) {
  std::vector<std::string> items;
  SplitStrings(value, ',', items);
  return items;
}

}  // namespace

std::optional<TDrive> ParseDrive(std::string_view value) {
  // Surrounding blanks are ignored, so " belt " reads as Belt.
  const std::string_view text = TrimBlanks(value);
  if (SameText(text, "Direct")) return TDrive::Direct;
  if (SameText(text, "Belt")) return TDrive::Belt;
  return std::nullopt;
}

std::optional<std::array<double, 8>> ParseSpectrum(std::string_view value) {
  const std::vector<std::string> items = Items(value);
  // The count is checked before any number is parsed.
  if (items.size() != 8) return std::nullopt;
  std::array<double, 8> shape{};
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto number = TryStrToFloat(TrimBlanks(items[i]));
    // Any item that is not a number or lies outside kSpectrumLevelRange rejects the whole
    // spectrum.
    if (!number || !kSpectrumLevelRange.Holds(*number)) return std::nullopt;
    shape[i] = *number;
  }
  return shape;
}

std::optional<std::string> OptionalKeyFault(std::string_view key, std::string_view value) {
  if (SameText(key, "Drive")) {
    // A readable value returns no fault; the message is built only when parsing fails.
    if (ParseDrive(value)) return std::nullopt;
    return "Drive '" + std::string(value) + "' is neither Direct nor Belt";
  }
  if (SameText(key, "Spectrum")) {
    if (ParseSpectrum(value)) return std::nullopt;
    const std::vector<std::string> items = Items(value);
    // For example, seven items give "Spectrum holds 7 values, not 8".
    if (items.size() != 8) return "Spectrum holds " + std::to_string(items.size()) + " values, not 8";
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::string_view item = TrimBlanks(items[i]);
      const auto number = TryStrToFloat(item);
      if (!number) return "Spectrum '" + std::string(value) + "' holds a value that is not a number";
      // Items are numbered from 1 in the message.
      if (!kSpectrumLevelRange.Holds(*number))
        return "Spectrum item " + std::to_string(i + 1) + " (" + std::string(item) + ") is not a level " +
               RangeText(kSpectrumLevelRange) + " dB";
    }
    return std::nullopt;
  }
  // Keys other than Drive and Spectrum never produce a fault here.
  return std::nullopt;
}

}  // namespace tarvex
