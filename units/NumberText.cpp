/*
 * Cleans typed number text before it is read. It removes blanks, splits at the first "/", then
 * settles the exponent letter, the signs, the points and an over-long exponent, each in its own
 * small string pass. SplitValuePair then reads the one or two numbers. The decimal helpers either
 * choose how many digits to show after the point or read that count back from a format.
 */
#include "units/NumberText.h"

#include <algorithm>
#include <cstdlib>

#include "common/Format.h"
#include "common/NumberConvert.h"

namespace tarvex {

namespace {

// Every "-" after the first character goes, but one right after an "E" that
// is not the first character.
std::string KeepLeadingAndExponentSigns(std::string_view text) {
  if (text.size() < 2) return std::string(text);
  std::string out(1, text.front());
  for (char c : text.substr(1)) {
    // A "-" survives only when out already ends in an inner "E". So "E-5" becomes "E5" (later
    // "1E5"), while "1E-5" stays as it is.
    if (c == '-' && !(out.size() >= 2 && out.back() == 'E')) continue;
    out += c;
  }
  return out;
}

// An exponent beyond ±300 keeps only its first two characters ("1E400" → "1E40").
std::string LimitExponent(const std::string& text) {
  const auto ePos = text.find('E');
  if (ePos == std::string::npos || ePos + 1 == text.size()) return text;
  const std::string written = text.substr(ePos + 1);
  std::string exponent = written;
  if (const auto dot = exponent.find('.'); dot != std::string::npos) exponent.erase(dot, 1);
  // The exponent is parsed with any point taken out. Past ±300 the written exponent is cut to two
  // characters, so "1E-400" gives "1E-4".
  if (std::abs(static_cast<long long>(StrToInt(exponent))) > 300) exponent = written.substr(0, 2);
  return text.substr(0, ePos + 1) + exponent;
}

}  // namespace

std::string RemoveSpaces(std::string_view text) {
  std::string out(text);
  std::erase(out, ' ');
  return out;
}

std::string KeepFirstOnly(std::string_view text, char c) {
  const auto first = text.find(c);
  if (first == std::string_view::npos) return std::string(text);
  std::string rest(text.substr(first + 1));
  std::erase(rest, c);
  return std::string(text.substr(0, first + 1)) + rest;
}

std::string NormalizeNumberText(std::string_view typed) {
  std::string text = RemoveSpaces(typed);
  if (const auto slash = text.find('/'); slash != std::string::npos) {
    // Dropping the later slashes leaves the first one where it was, so slash still splits the
    // text. "1/2/3" gives "1" and "23", and "/5" gives "0/5".
    text = KeepFirstOnly(text, '/');
    return NormalizeNumberText(std::string_view(text).substr(0, slash)) + "/" +
           NormalizeNumberText(std::string_view(text).substr(slash + 1));
  }
  if (text.empty()) text = "0";
  std::replace(text.begin(), text.end(), 'e', 'E');
  text = KeepLeadingAndExponentSigns(KeepFirstOnly(text, 'E'));
  if (text == "-") text = "0";
  text = KeepFirstOnly(text, '.');
  // text is never empty here. It was set to "0" when empty, and every pass since then keeps the
  // first character.
  if (text.front() == 'E') text.insert(0, "1");
  return LimitExponent(text);
}

bool SplitValuePair(std::string_view text, double& a, double& b) {
  const auto slash = text.find('/');
  if (slash == std::string_view::npos) {
    a = StrToFloat(text);
    return false;
  }
  a = StrToFloat(text.substr(0, slash));
  b = StrToFloat(text.substr(slash + 1));
  return true;
}

int SigDigitsDecimals(int sigDigits, int maxDecimals, double value) {
  maxDecimals = std::max(maxDecimals, 0);
  const std::string text = Format("%0." + std::to_string(maxDecimals) + "f", value);
  const auto dot = text.find('.');
  const auto wholeLength = static_cast<int>(dot == std::string::npos ? text.size() : dot);
  int decimals = 0;
  // A single-digit whole part ignores sigDigits. 0.00456 at six decimals prints "0.004560", giving
  // 3 + 2 leading zeros = 5, and 0 prints "0.000" and gets 3. Otherwise 123.4 with four digits
  // gets 4 − 3 = 1.
  if (wholeLength == 1) {
    decimals = 3;
    if (dot != std::string::npos) {
      const auto nonZero = text.find_first_not_of('0', dot + 1);
      if (nonZero != std::string::npos) decimals += static_cast<int>(nonZero - dot - 1);
    }
  } else if (sigDigits > wholeLength) {
    decimals = sigDigits - wholeLength;
  }
  return std::min(decimals, maxDecimals);
}

std::string SigDigitsFormat(int sigDigits, int maxDecimals, double value) {
  return "%0." + std::to_string(SigDigitsDecimals(sigDigits, maxDecimals, value)) + "f";
}

int DecimalsOfFormat(std::string_view format) {
  if (format.empty()) return 0;
  const auto dot = format.find('.');
  // Only one digit is read, so "%0.12f" gives 1. With no point in the format, the first character
  // is tried.
  std::size_t pos = dot == std::string_view::npos ? 0 : dot + 1;
  if (pos >= format.size()) return 0;
  const char c = format[pos];
  return (c >= '0' && c <= '9') ? c - '0' : 0;
}

}  // namespace tarvex
