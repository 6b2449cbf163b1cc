#pragma once
// Text to number with the catalogue's number syntax. The decimal separator is
// always "." whatever the process locale. Failures raise EConvertError.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvex {

// A text that cannot be read as a number, or a format that does not fit its arguments.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reals: optional blanks, optional sign, digits with an optional point and
// fraction (at least one digit), optional exponent (E or e, optional sign,
// digits), optional blanks. A value beyond the range of a double is out of
// range, and so is one too small for it that would read as 0: such a number is
// as suspect as one that overflows.
enum class TRealRead { Ok, NotANumber, OutOfRange };
TRealRead ReadReal(std::string_view text, double& value);  // value is set only for Ok
std::optional<double> TryStrToFloat(std::string_view text);
// Raises EConvertError: 'x' is not a valid floating point value, or
// '1e309' is out of range for a floating point value.
double StrToFloat(std::string_view text);

// Integers: optional leading blanks, optional sign, decimal digits, nothing
// after them; the value must fit 32 bits.
std::optional<int> TryStrToInt(std::string_view text);
int StrToInt(std::string_view text);  // 'x' is not a valid integer value

// The fewest digits that read back as the same number: "0.1", "1e-06", "10000".
std::string ShortestNumberText(double value);

}  // namespace tarvex
