#pragma once
// Helpers that turn typed number text into text the number reader accepts,
// split two-value entries ("a/b") and choose decimals for significant digits.
// Typed text is never evaluated as an expression: one number, or two around "/".
#include <string>
#include <string_view>

namespace tarvex {

// Deletes every blank (character 32).
std::string RemoveSpaces(std::string_view text);

// Keeps the first occurrence of c and deletes every later one.
std::string KeepFirstOnly(std::string_view text, char c);

// Cleans typed text: blanks removed, one "/" (each side cleaned alike), one
// "E" (e upper-cased), one ".", "-" kept only first or right after an inner
// "E", an empty text or a lone "-" read as 0, a leading "E" given a 1, an
// exponent beyond ±300 cut to its first two characters. "5-3" gives "53",
// "1E400" gives "1E40". Raises EConvertError when the exponent is not an integer.
std::string NormalizeNumberText(std::string_view text);

// Reads "a/b" into a and b (true), or a lone number into a (false; b untouched).
// Raises EConvertError when a part is not a number.
bool SplitValuePair(std::string_view text, double& a, double& b);

// Decimals (0..maxDecimals) that show value with sigDigits significant digits;
// values below 10 get 3 decimals plus their leading zeros after the point.
int SigDigitsDecimals(int sigDigits, int maxDecimals, double value);

// "%0.<SigDigitsDecimals>f".
std::string SigDigitsFormat(int sigDigits, int maxDecimals, double value);

// The one digit after the first "." of a fixed-point format ("%0.3f" gives 3);
// 0 when that character is not a digit.
int DecimalsOfFormat(std::string_view format);

}  // namespace tarvex
