/*
 * Formats values from a printf-like format string over a span of typed arguments, supporting %d,
 * %x, %f, %g and %s with an optional '-' flag, width and precision. FormatArgs walks the format,
 * builds one Conversion per directive and hands the next argument to the formatter for its type. A
 * directive the argument does not fit, a missing argument or a bad field raises EConvertError.
 * Widths are measured by Utf8Length. The decimal point of %f and %g becomes the calling thread's
 * separator, which a TDecimalSeparatorScope sets for its lifetime.
 */
#include "common/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/StringUtil.h"

namespace tarvex {

namespace {

// Widths and precisions beyond this are refused rather than allocated.
constexpr int kMaxField = 4096;

struct Conversion {
  bool leftJustify = false;
  // -1 in width or precision means the directive gave none.
  int width = -1;
  int precision = -1;
  char type = 0;
};

[[noreturn]] void BadFormat(std::string_view format) {
  throw EConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

std::string Pad(std::string text, const Conversion& conv) {
  const auto length = static_cast<int>(Utf8Length(text));
  // Text already as wide as the field, or wider, is returned whole; the blanks go after it with
  // '-' and before it otherwise.
  if (conv.width > length) {
    const std::string blanks(static_cast<std::size_t>(conv.width - length), ' ');
    text = conv.leftJustify ? text + blanks : blanks + text;
  }
  return text;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  // Room for 309 integer digits, the sign, the point and kMaxField decimals.
  std::array<char, 320 + kMaxField> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  return std::string(buffer.data(), result.ptr);
}

// General format: the value is rounded to `precision` significant digits first;
// the notation is then chosen from the rounded number.
std::string FormatGeneral(double value, int precision) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (value == 0.0) return "0";
  // Below 1, precision - 1 would be a negative count of decimals for to_chars.
  precision = std::clamp(precision, 1, 18);
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                    precision - 1);
  // buffer holds d[.ddd]e±xx
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const auto ePos = text.find('e');
  std::string digits;
  for (char c : text.substr(0, ePos))
    if (c != '.') digits += c;
  const int exponent = std::atoi(std::string(text.substr(ePos + 1)).c_str());  // value = d.ddd × 10^exponent
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = value < 0 ? "-" : "";
  // Fixed notation when the rounded exponent fits: 1234.5 at precision 15 gives digits 12345 and
  // exponent 3 and prints 1234.5; 0.00012 has exponent -4 and prints 0.00012; 1e20 has exponent 20
  // and prints 1E020.
  if (exponent + 1 <= precision && exponent >= -5) {
    const auto integerDigits = static_cast<std::size_t>(exponent + 1);
    if (exponent < 0) {
      out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else if (digits.size() <= integerDigits) {
      out.append(digits).append(integerDigits - digits.size(), '0');
    } else {
      out.append(digits, 0, integerDigits).append(".").append(digits, integerDigits);
    }
    return out;
  }
  out.append(digits, 0, 1);
  if (digits.size() > 1) out.append(".").append(digits, 1);
  char expText[16];
  // The exponent has at least three digits and a sign only when negative, e.g. 2.5e-7 prints
  // 2.5E-007.
  std::snprintf(expText, sizeof expText, "E%s%03d", exponent < 0 ? "-" : "", std::abs(exponent));
  return out + expText;
}

std::string FormatInteger(long long value, const Conversion& conv) {
  std::string digits;
  // %x prints the bit pattern as unsigned upper-case hex, so -1 prints as sixteen Fs where long
  // long is 64 bits.
  if (conv.type == 'x') {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%llX", static_cast<unsigned long long>(value));
    digits = buffer;
  } else {
    digits = std::to_string(value);
  }
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.erase(0, 1);
  // Precision pads zeros between the sign and the digits: -5 with %.3d gives -005.
  if (conv.precision > static_cast<int>(digits.size()))
    digits.insert(0, static_cast<std::size_t>(conv.precision) - digits.size(), '0');
  if (negative) digits.insert(0, 1, '-');
  return digits;
}

// Reads a run of digits into `number`; false when it exceeds kMaxField.
bool ReadNumber(std::string_view format, std::size_t& i, int& number) {
  number = 0;
  // Returns false as soon as the running value passes kMaxField: width 5000 goes 5, 50, 500, 5000
  // and stops there, before the int can overflow.
  for (; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i) {
    number = number * 10 + (format[i] - '0');
    if (number > kMaxField) return false;
  }
  return true;
}

}  // namespace

namespace {
// Per thread, so a scope set on one thread leaves formatting on other threads untouched.
thread_local char tDecimalSeparator = '.';

std::string WithDecimalSeparator(std::string number) {
  // Replaces every '.', which in %f and %g output can only be the decimal point.
  if (tDecimalSeparator != '.') std::replace(number.begin(), number.end(), '.', tDecimalSeparator);
  return number;
}
}  // namespace

// Saves the separator in force so that the destructor restores it, which lets scopes nest.
TDecimalSeparatorScope::TDecimalSeparatorScope(char decimal) : previous_(tDecimalSeparator) {
  tDecimalSeparator = decimal;
}

TDecimalSeparatorScope::~TDecimalSeparatorScope() { tDecimalSeparator = previous_; }

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out += format[i];
      continue;
    }
    // A '%' at the end of the format is an error, not literal text.
    if (++i >= format.size()) BadFormat(format);
    if (format[i] == '%') {
      out += '%';
      continue;
    }
    Conversion conv;
    if (format[i] == '-') {
      conv.leftJustify = true;
      ++i;
    }
    // A leading 0 is read as part of the width, not as a zero flag, so %05d pads with blanks.
    if (i < format.size() && format[i] >= '0' && format[i] <= '9' && !ReadNumber(format, i, conv.width))
      BadFormat(format);
    if (i < format.size() && format[i] == '.') {
      ++i;
      if (!ReadNumber(format, i, conv.precision)) BadFormat(format);
    }
    // Arguments left over after the last directive are ignored; too few raise the error.
    if (i >= format.size() || next >= args.size()) BadFormat(format);
    // Conversion letters are case-insensitive, so %D, %F, %G and %S act as their lower-case forms.
    conv.type = static_cast<char>(LowerCase(format.substr(i, 1))[0]);
    const FormatArg& arg = args[next++];
    switch (conv.type) {
      case 'd':
      case 'x':
        if (!std::holds_alternative<long long>(arg)) BadFormat(format);
        out += Pad(FormatInteger(std::get<long long>(arg), conv), conv);
        break;
      case 'f':
        if (!std::holds_alternative<double>(arg)) BadFormat(format);
        // With no precision, %f gives 2 decimals and %g gives 15 significant digits.
        out += Pad(WithDecimalSeparator(FormatFixed(std::get<double>(arg), conv.precision < 0 ? 2 : conv.precision)),
                   conv);
        break;
      case 'g':
        if (!std::holds_alternative<double>(arg)) BadFormat(format);
        out += Pad(WithDecimalSeparator(FormatGeneral(std::get<double>(arg), conv.precision < 0 ? 15 : conv.precision)),
                   conv);
        break;
      case 's': {
        if (!std::holds_alternative<std::string>(arg)) BadFormat(format);
        std::string_view text = std::get<std::string>(arg);
        if (conv.precision >= 0) text = Utf8Left(text, static_cast<std::size_t>(conv.precision));
        out += Pad(std::string(text), conv);
        break;
      }
      default:
        BadFormat(format);
    }
  }
  return out;
}

}  // namespace tarvex
