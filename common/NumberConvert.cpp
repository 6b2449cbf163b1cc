#include "common/NumberConvert.h"

#include <charconv>
#include <climits>
#include <string>

namespace tarvex {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' '; }

// Checks the real syntax and returns the bare number text (blanks removed), or
// nothing when the syntax does not hold. decimalExponent receives the power of
// ten of the first significant digit, used to tell overflow from underflow.
std::optional<std::string_view> RealBody(std::string_view text, long long& decimalExponent) {
  std::size_t i = 0, n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  const std::size_t start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t intDigits = 0, fracDigits = 0, leadingZeros = 0;
  bool seenNonZero = false;
  long long firstDigitPower = 0;
  for (; i < n && IsDigit(text[i]); ++i, ++intDigits) {
    if (!seenNonZero && text[i] == '0') ++leadingZeros;
    else seenNonZero = true;
  }
  if (seenNonZero) firstDigitPower = static_cast<long long>(intDigits - leadingZeros) - 1;
  if (i < n && text[i] == '.') {
    ++i;
    for (; i < n && IsDigit(text[i]); ++i) {
      ++fracDigits;
      if (!seenNonZero && text[i] != '0') {
        seenNonZero = true;
        firstDigitPower = -static_cast<long long>(fracDigits);
      }
    }
  }
  if (intDigits + fracDigits == 0) return std::nullopt;
  long long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::size_t expDigits = 0;
    for (; i < n && IsDigit(text[i]); ++i, ++expDigits) {
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (expDigits == 0) return std::nullopt;
    if (negative) exponent = -exponent;
  }
  const std::size_t end = i;
  while (i < n && IsBlank(text[i])) ++i;
  if (i != n) return std::nullopt;
  decimalExponent = seenNonZero ? firstDigitPower + exponent : LLONG_MIN;
  return text.substr(start, end - start);
}

}  // namespace

std::optional<double> TryStrToFloat(std::string_view text) {
  long long decimalExponent = 0;
  auto body = RealBody(text, decimalExponent);
  if (!body) return std::nullopt;
  std::string_view number = *body;
  bool negative = false;
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    negative = number.front() == '-';
    number.remove_prefix(1);  // from_chars takes no leading plus
  }
  double value = 0.0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    if (decimalExponent > 0) return std::nullopt;  // beyond the range of a double
    value = 0.0;                                    // too small: underflows to zero
  } else if (ec != std::errc() || ptr != number.data() + number.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

double StrToFloat(std::string_view text) {
  if (auto value = TryStrToFloat(text)) return *value;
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
