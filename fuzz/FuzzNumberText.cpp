// Fuzzed typed number text: cleaned, read as a number, split as a pair. The
// readers either refuse a text or give a finite number.
#include <cmath>
#include <string>

#include "common/NumberConvert.h"
#include "fuzz/FuzzTargets.h"
#include "units/NumberText.h"

namespace tarvex {

namespace {

void CheckFinite(double value) {
  if (!std::isfinite(value)) __builtin_trap();
}

void ReadNumbers(std::string_view text) {
  if (const auto real = TryStrToFloat(text)) CheckFinite(*real);
  TryStrToInt(text);
}

}  // namespace

void FuzzNumberTextOnce(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadNumbers(text);
  try {
    ReadNumbers(NormalizeNumberText(text));
  } catch (const EConvertError&) {
    // An exponent that is not an integer.
  }
  try {
    double a = 0, b = 0;
    SplitValuePair(text, a, b);
    CheckFinite(a);
    CheckFinite(b);
  } catch (const EConvertError&) {
    // A part that is not a number.
  }
}

}  // namespace tarvex
