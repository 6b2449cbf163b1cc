#pragma once
// Small string helpers with the catalogue's rules: blanks are characters up to
// code 32, and names compare without regard to ASCII letter case.
#include <string>
#include <string_view>

namespace tarvex {

// Removes characters up to and including the blank (code 32) at both ends.
std::string_view TrimBlanks(std::string_view text);
std::string_view TrimLeftBlanks(std::string_view text);

char UpperCaseChar(char c);  // ASCII letters only
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);

// Number of code points in UTF-8 text (bytes that do not continue a character).
std::size_t Utf8Length(std::string_view text);
// The first count code points of UTF-8 text.
std::string_view Utf8Left(std::string_view text, std::size_t count);

}  // namespace tarvex
