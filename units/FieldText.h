#pragma once
// The number work of a formatted field, apart from any widget: reading its
// text as a value in the base unit, writing a value as text, validating and
// range-checking typed text. Display value = UnitsOffset + UnitsFactor × base value.
#include <optional>
#include <string>
#include <string_view>

#include "common/Format.h"
#include "units/Fields.h"

namespace tarvex {

// A field value: an integer, a real, or a text (what GetValue gives when the
// text is not a number, and what a string or pair format holds).
using TFieldValue = FormatArg;

// The value as a real; a text is read as a number (EConvertError when it is none).
double FieldValueToReal(const TFieldValue& value);
// The value as text; a real is written with up to 15 significant digits.
std::string FieldValueToText(const TFieldValue& value);

// The nearest integer, halves to even; EConvertError when it does not fit 64 bits.
long long RoundToInteger(double x);

struct TFieldFormat {
  std::string FormatStr = "%0.1f";
  TFormatType FormatType = ft_Fixed;
  int SigDigs = 5;
  int FixedDecimals = 0;  // decimals that FormatStr asks for
  double UnitsFactor = 1;
  double UnitsOffset = 0;
  double RangeLo = 0;  // base unit; equal limits mean no range
  double RangeHi = 0;
};

// x (display units) written by the display rule of the format type: ft_Auto
// in significant digits, ft_Fixed and ft_Manual with FormatStr, ft_AutoOverride
// in significant digits below 10^(2 − FixedDecimals), with FormatStr above.
std::string WriteNumber(const TFieldFormat& field, double x);

// The value of the text in the base unit (GetValue): a real, an integer for an
// integer format, a text for a string or pair format, and the text itself when
// it cannot be read.
TFieldValue ReadFieldValue(const TFieldFormat& field, std::string_view text);

// The text that shows a value given in the base unit (SetValue): empty when the
// value cannot be converted, nothing when the format is of no known kind.
std::optional<std::string> WriteFieldValue(const TFieldFormat& field, const TFieldValue& value);

// Limits x (display units) to the range: a value up to 0.5 % beyond a non-zero
// limit stays, one further out becomes the limit (result false).
bool CheckRange(const TFieldFormat& field, double& x);

struct TValidation {
  bool passed = true;               // false when a range check replaced a value
  std::optional<std::string> text;  // the rewritten text; none when the text is not a number
};

// Reads typed text (display units), range-checks it and writes it back formatted.
TValidation ValidateFieldText(const TFieldFormat& field, std::string_view text);

}  // namespace tarvex
