#include "common/NumberConvert.h"

#include <charconv>
#include <climits>
#include <string>

namespace tarvex {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' '; }

// Checks the real syntax and returns the bare number text (blanks removed), or
// nothing when the syntax does not hold.
std::optional<std::string_view> RealBody(std::string_view text) {
  std::size_t i = 0, n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  const std::size_t start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  for (; i < n && IsDigit(text[i]); ++i) ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    for (; i < n && IsDigit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t expDigits = 0;
    for (; i < n && IsDigit(text[i]); ++i) ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  const std::size_t end = i;
  while (i < n && IsBlank(text[i])) ++i;
  if (i != n) return std::nullopt;
  return text.substr(start, end - start);
}

}  // namespace

TRealRead ReadReal(std::string_view text, double& value) {
  const auto body = RealBody(text);
  if (!body) return TRealRead::NotANumber;
  std::string_view number = *body;
  bool negative = false;
  if (number.front() == '+' || number.front() == '-') {
    negative = number.front() == '-';
    number.remove_prefix(1);  // from_chars takes no leading plus
  }
  double read = 0.0;
  // Out of range covers both a value beyond a double and a non-zero value
  // that would round to 0.
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), read, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) return TRealRead::OutOfRange;
  if (ec != std::errc() || ptr != number.data() + number.size()) return TRealRead::NotANumber;
  value = negative ? -read : read;
  return TRealRead::Ok;
}

std::optional<double> TryStrToFloat(std::string_view text) {
  double value = 0.0;
  if (ReadReal(text, value) == TRealRead::Ok) return value;
  return std::nullopt;
}

double StrToFloat(std::string_view text) {
  double value = 0.0;
  switch (ReadReal(text, value)) {
    case TRealRead::Ok:
      return value;
    case TRealRead::OutOfRange:
      throw EConvertError("'" + std::string(text) + "' is out of range for a floating point value");
    case TRealRead::NotANumber:
      break;
  }
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

std::optional<int> TryStrToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return std::nullopt;
  return static_cast<int>(value);
}

int StrToInt(std::string_view text) {
  if (auto value = TryStrToInt(text)) return *value;
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

}  // namespace tarvex
