#pragma once
// Reading a number as a language or a file writes it. One reader serves typed,
// pasted and imported numbers: it takes the format's decimal separator and its
// own grouping (a mark before every group of exactly three digits of the
// whole part, the first group 1 to 3 digits and not a lone 0), a sign, an
// exponent (E or e, a sign, digits) and blanks (and no-break spaces) around
// the number. What it cannot read for certain it refuses, naming the text:
// German "1.500" is 1500, German "1.5" and English "1,5" are refused.
#include <string>
#include <string_view>

#include "common/NumberFormat.h"

namespace tarvex {

// NotANumber: no number at all ("abc"); OtherFormat: digits and marks that
// the format does not write so ("1.5" in German); OutOfRange: beyond a double,
// or too small for one.
enum class TNumberRead { Ok, NotANumber, OtherFormat, OutOfRange };
TNumberRead ReadNumber(std::string_view text, const TNumberFormat& format, double& value);  // value set for Ok

// Why the text is no number, for the user: "'abc' is not a number", "'1.5' is
// not a number with a decimal comma and points between groups of three
// digits", "'1e999' is out of range"; empty for Ok.
std::string NumberProblem(std::string_view text, TNumberRead read, const TNumberFormat& format);

// The number of a text; raises EConvertError with NumberProblem's message.
double NumberFromText(std::string_view text, const TNumberFormat& format);

}  // namespace tarvex
