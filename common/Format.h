#pragma once
// printf-style formatting of the system's numbers and texts.
//
// Conversions: %d (integer), %x (integer, upper-case hex), %f (fixed), %g
// (general), %s (text), %%. An optional "-" left-justifies, a width pads with
// blanks, a precision gives the decimals of %f (default 2), the significant
// digits of %g (default 15), the minimum digits of %d/%x, the maximum length
// of %s. %g writes fixed notation without trailing zeros while the integer part
// has no more digits than the precision and the value is at least 0.00001,
// otherwise exponent notation with a capital E, a minus sign only for negative
// exponents and at least three exponent digits (12000 with "%4.2g" gives
// "1.2E004"). The decimal separator is "." unless a TDecimalSeparatorScope on
// the calling thread gives another. A format that does not fit its arguments
// raises EConvertError.
#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "common/NumberConvert.h"

namespace tarvex {

using FormatArg = std::variant<long long, double, std::string>;

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class T>
FormatArg ToFormatArg(const T& value) {
  if constexpr (std::integral<T>) return static_cast<long long>(value);
  else if constexpr (std::floating_point<T>) return static_cast<double>(value);
  else return std::string(value);
}

// While it lives, %f and %g on this thread write decimal in place of "."
// (a datasheet in German: "1,150 kg/m³"). Files, catalogues and the command
// line never open one, so they keep the point.
class TDecimalSeparatorScope {
 public:
  explicit TDecimalSeparatorScope(char decimal);
  ~TDecimalSeparatorScope();
  TDecimalSeparatorScope(const TDecimalSeparatorScope&) = delete;
  TDecimalSeparatorScope& operator=(const TDecimalSeparatorScope&) = delete;

 private:
  char previous_;
};

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{ToFormatArg(args)...};
  return FormatArgs(format, list);
}

}  // namespace tarvex
