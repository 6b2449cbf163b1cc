#include "common/NumberConvert.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <string>

namespace tarvex {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' '; }

// A real's text as its syntax check reads it.
struct TRealBody {
  std::string_view Number;  // the bare number text, blanks removed
  // The significand: its digits, read as one integer while there are no more
  // than kExactDigits of them, and how many of them follow the point.
  std::uint64_t Significand = 0;
  int Digits = 0;
  int FractionDigits = 0;
  bool Exponent = false;
};

// Every integer of this many decimal digits is a double exactly (below 2^53).
constexpr int kExactDigits = 15;
constexpr double kPowersOfTen[kExactDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Checks the real syntax and reads its parts, or nothing when the syntax does
// not hold.
std::optional<TRealBody> RealBody(std::string_view text) {
  TRealBody body;
  std::size_t i = 0, n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  const std::size_t start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  const auto readDigit = [&body](char c) {
    if (++body.Digits <= kExactDigits) body.Significand = body.Significand * 10 + static_cast<unsigned>(c - '0');
  };
  for (; i < n && IsDigit(text[i]); ++i) readDigit(text[i]);
  if (i < n && text[i] == '.') {
    ++i;
    const int before = body.Digits;
    for (; i < n && IsDigit(text[i]); ++i) readDigit(text[i]);
    body.FractionDigits = body.Digits - before;
  }
  if (body.Digits == 0) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    body.Exponent = true;
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t expDigits = 0;
    for (; i < n && IsDigit(text[i]); ++i) ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  const std::size_t end = i;
  while (i < n && IsBlank(text[i])) ++i;
  if (i != n) return std::nullopt;
  body.Number = text.substr(start, end - start);
  return body;
}

}  // namespace

TRealRead ReadReal(std::string_view text, double& value) {
  const auto body = RealBody(text);
  if (!body) return TRealRead::NotANumber;
  std::string_view number = body->Number;
  bool negative = false;
  if (number.front() == '+' || number.front() == '-') {
    negative = number.front() == '-';
    number.remove_prefix(1);  // from_chars takes no leading plus
  }
  double read = 0.0;
  if (!body->Exponent && body->Digits <= kExactDigits) {
    // The significand and the power of ten are both doubles exactly, so their
    // quotient, rounded once, is the double nearest the number, which is what
    // from_chars gives too: the fast path of W. D. Clinger, "How to read
    // floating point numbers accurately", PLDI 1990.
    read = static_cast<double>(body->Significand) / kPowersOfTen[body->FractionDigits];
  } else {
    // Out of range covers both a value beyond a double and a non-zero value
    // that would round to 0.
    const auto [ptr, ec] =
        std::from_chars(number.data(), number.data() + number.size(), read, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) return TRealRead::OutOfRange;
    if (ec != std::errc() || ptr != number.data() + number.size()) return TRealRead::NotANumber;
  }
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

std::string ShortestNumberText(double value) {
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, written.ptr);
}

}  // namespace tarvex
