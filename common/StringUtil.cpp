/*
 * Trims, case-maps, compares and measures byte strings. Case changes touch only ASCII letters, so
 * bytes above 127 pass through unchanged. The UTF-8 helpers count code points by skipping
 * continuation bytes, without checking that the text is valid.
 */
#include "common/StringUtil.h"

#include <algorithm>

namespace tarvex {

namespace {
// The unsigned cast keeps bytes from 128 up, such as UTF-8 lead and continuation bytes, from
// counting as blanks where char is signed.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::string_view TrimLeftBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view TrimBlanks(std::string_view text) {
  text = TrimLeftBlanks(text);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char UpperCaseChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperCase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), UpperCaseChar);
  return out;
}

std::string LowerCase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), AsciiLower);
  return out;
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return UpperCaseChar(x) == UpperCaseChar(y); });
}

std::size_t Utf8Length(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

std::string_view Utf8Left(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t seen = 0; pos < text.size(); ++pos) {
    // seen counts the lead bytes passed, so the loop stops at the lead byte of code point count+1;
    // the continuation bytes of the last kept code point stay, and count 0 gives an empty view.
    if (!IsContinuation(text[pos]) && seen++ == count) break;
  }
  return text.substr(0, pos);
}

}  // namespace tarvex
