/*
 * Converts between a field's text, in display units, and its value, in the base unit, using
 * display = UnitsOffset + UnitsFactor × base from TFieldFormat. The kind that FormatKindOf finds
 * in FormatStr chooses the path. A string format passes the text through Format, a pair format
 * splits "a/b" into two numbers, an integer format rounds, and a real format is written by
 * WriteNumber. Failed conversions arrive as EConvertError and are caught, so text that cannot be
 * read is kept as text.
 */
#include "units/FieldText.h"

#include <cmath>

#include "common/NumberConvert.h"
#include "units/Conv.h"
#include "units/NumberText.h"

namespace tarvex {

namespace {

double ToDisplayOf(const TFieldFormat& field, double x) { return ToDisplay(field.UnitsOffset, field.UnitsFactor, x); }
double FromDisplayOf(const TFieldFormat& field, double y) {
  return FromDisplay(field.UnitsOffset, field.UnitsFactor, y);
}

// A value within 0.5 % of a non-zero limit counts as on it.
bool NearLimit(double limit, double x) { return limit != 0 && std::fabs((x - limit) / limit) <= 0.005; }

}  // namespace

double FieldValueToReal(const TFieldValue& value) {
  // StrToFloat throws EConvertError for text that is not a number.
  if (const auto* text = std::get_if<std::string>(&value)) return StrToFloat(*text);
  if (const auto* integer = std::get_if<long long>(&value)) return static_cast<double>(*integer);
  return std::get<double>(value);
}

std::string FieldValueToText(const TFieldValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* integer = std::get_if<long long>(&value)) return std::to_string(*integer);
  return Format("%g", std::get<double>(value));
}

long long RoundToInteger(double x) {
  // nearbyint uses the current rounding mode, by default to nearest with ties to even: 2.5 gives 2
  // and 3.5 gives 4.
  const double rounded = std::nearbyint(x);
  // 2^63 is the first double beyond the range of long long.
  if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
    throw EConvertError("'" + Format("%g", x) + "' is not a valid integer value");
  // A NaN fails both comparisons above and throws, so only finite values in range get here.
  return static_cast<long long>(rounded);
}

std::string WriteNumber(const TFieldFormat& field, double x) {
  bool sigDigits = field.FormatType == ft_Auto;
  // For example, FixedDecimals 1 gives a limit of 10, so 7.5 is written in significant digits and
  // 12 with FormatStr. A negative x is always below the limit.
  if (field.FormatType == ft_AutoOverride) sigDigits = std::pow(10.0, 2 - field.FixedDecimals) > x;
  return Format(sigDigits ? SigDigitsFormat(field.SigDigs, 12, x) : field.FormatStr, x);
}

TFieldValue ReadFieldValue(const TFieldFormat& field, std::string_view text) {
  // Starting from the raw text means a thrown EConvertError returns the text unchanged.
  TFieldValue result = std::string(text);
  try {
    switch (FormatKindOf(field.FormatStr)) {
      case TFormatKind::String:
        result = Format(field.FormatStr, std::string(text));
        break;
      case TFormatKind::Pair: {
        double a = 0, b = 0;
        if (SplitValuePair(text, a, b))
          result = Format(field.FormatStr, FromDisplayOf(field, a), FromDisplayOf(field, b));
        else
          result = Format("%0.4g", FromDisplayOf(field, a));
        break;
      }
      case TFormatKind::Integer:
        // Rounding comes after the conversion to the base unit. With factor 2, the text "7"
        // becomes 3.5, which rounds to 4.
        result = RoundToInteger(FromDisplayOf(field, StrToFloat(NormalizeNumberText(text))));
        break;
      default:
        // Both real formats and formats of no known kind are read as reals here.
        result = FromDisplayOf(field, StrToFloat(NormalizeNumberText(text)));
    }
  } catch (const EConvertError&) {
    // The text is not a number: it is the value.
  }
  return result;
}

std::optional<std::string> WriteFieldValue(const TFieldFormat& field, const TFieldValue& value) {
  try {
    switch (FormatKindOf(field.FormatStr)) {
      case TFormatKind::String:
        return Format(field.FormatStr, FieldValueToText(value));
      case TFormatKind::Pair: {
        double a = 0, b = 0;
        SplitValuePair(FieldValueToText(value), a, b);
        return Format(field.FormatStr, ToDisplayOf(field, a), ToDisplayOf(field, b));
      }
      case TFormatKind::Integer:
        return Format(field.FormatStr, RoundToInteger(ToDisplayOf(field, FieldValueToReal(value))));
      case TFormatKind::Real:
        return WriteNumber(field, ToDisplayOf(field, FieldValueToReal(value)));
      // No value means the caller keeps its text; QvCustomEdit::SetValue only sets text when one
      // is returned.
      case TFormatKind::Other:
        return std::nullopt;
    }
  } catch (const EConvertError&) {
  }
  // Reached after an EConvertError; the empty text clears the field.
  return std::string();
}

bool CheckRange(const TFieldFormat& field, double& x) {
  // The limits are stored in the base unit but x is in display units, so the limits are converted
  // first.
  const double lo = ToDisplayOf(field, field.RangeLo);
  const double hi = ToDisplayOf(field, field.RangeHi);
  // Limits within 1e-5 of each other, such as the default 0 and 0, mean there is no range.
  if (std::fabs(lo - hi) < 1e-5) return true;
  if (x < lo) {
    // With lo = 100, the value 99.6 is off by 0.4 %, so it stays and passes, while 99 becomes 100
    // and fails. A limit of 0 has no margin.
    if (NearLimit(lo, x)) return true;
    x = lo;
    return false;
  }
  if (x > hi) {
    if (NearLimit(hi, x)) return true;
    x = hi;
    return false;
  }
  return true;
}

TValidation ValidateFieldText(const TFieldFormat& field, std::string_view text) {
  TValidation result;
  try {
    const TFormatKind kind = FormatKindOf(field.FormatStr);
    if (kind == TFormatKind::String) {
      result.text = Format(field.FormatStr, std::string(text));
      return result;
    }
    // Unlike ReadFieldValue, the number stays in display units; nothing is converted back to the
    // base unit.
    const std::string number = NormalizeNumberText(text);
    if (kind == TFormatKind::Pair) {
      double a = 0, b = 0;
      if (SplitValuePair(number, a, b)) {
        // Both checks run before they are combined, so both halves get clamped.
        const bool aPassed = CheckRange(field, a);
        const bool bPassed = CheckRange(field, b);
        result.passed = aPassed && bPassed;
        result.text = Format(field.FormatStr, a, b);
      } else {
        result.passed = CheckRange(field, a);
        // The single value uses the format up to '/'; without a '/', npos keeps the whole format.
        result.text = Format(field.FormatStr.substr(0, field.FormatStr.find('/')), a);
      }
      return result;
    }
    double x = StrToFloat(number);
    result.passed = CheckRange(field, x);
    result.text = kind == TFormatKind::Integer ? Format(field.FormatStr, RoundToInteger(x)) : WriteNumber(field, x);
  } catch (const EConvertError&) {
    // Not a number: the text stays as typed.
  }
  // After an EConvertError, text stays empty and passed keeps whatever was set before the throw.
  return result;
}

}  // namespace tarvex
