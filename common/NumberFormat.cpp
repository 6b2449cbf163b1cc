/*
 * Hands out each number format as a function-local static, built on first use and shared by every
 * caller, and rewrites point-form number text into a format's decimal separator. The French and
 * semicolon-CSV formats list three kinds of space as group marks, so grouping typed with any of
 * them is read.
 */
#include "common/NumberFormat.h"

#include <algorithm>

namespace tarvex {

namespace {

const char* const kNoBreakSpace = "\xC2\xA0";
const char* const kNarrowNoBreakSpace = "\xE2\x80\xAF";

}  // namespace

const TNumberFormat& NumberFormatOf(TLanguage language) {
  static const TNumberFormat english{'.', {","}, ',', "a decimal point and commas between groups of three digits"};
  static const TNumberFormat german{',', {"."}, ';', "a decimal comma and points between groups of three digits"};
  static const TNumberFormat french{',', {" ", kNoBreakSpace, kNarrowNoBreakSpace}, ';',
                                    "a decimal comma and spaces between groups of three digits"};
  switch (language) {
    case TLanguage::German: return german;
    case TLanguage::French: return french;
    case TLanguage::English: break;
  }
  // A value outside the three enumerators also gets the English format.
  return english;
}

const TNumberFormat& CommaCsvNumbers() {
  static const TNumberFormat format{'.', {}, ',', "a decimal point and no thousands separator"};
  return format;
}

const TNumberFormat& SemicolonCsvNumbers() {
  static const TNumberFormat format{',', {".", " ", kNoBreakSpace, kNarrowNoBreakSpace}, ';',
                                    "a decimal comma and points or spaces between groups of three digits"};
  return format;
}

// Replaces every '.', not only the first, and touches nothing else; a format whose Decimal is '.'
// gives the text back unchanged.
std::string LocalNumberText(std::string_view pointText, const TNumberFormat& format) {
  std::string text(pointText);
  std::replace(text.begin(), text.end(), '.', format.Decimal);
  return text;
}

}  // namespace tarvex
