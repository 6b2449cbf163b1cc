#pragma once
// Conversions between the text encodings that files from Windows bring along
// and the UTF-8 held inside. Invalid input never fails: a broken sequence
// becomes U+FFFD.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvex {

bool IsValidUtf8(std::string_view text);
// Where UTF-8 text breaks: the offset of its first byte that is no part of a
// valid sequence, and whether it holds valid sequences of two bytes or more
// (text written in UTF-8 but for that byte); none when the text is valid.
struct TUtf8Break {
  std::size_t Offset = 0;
  bool OtherwiseUtf8 = false;
};
std::optional<TUtf8Break> FirstUtf8Break(std::string_view text);

// The text with every broken UTF-8 sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

// UTF-16 little-endian bytes (no BOM) to UTF-8. An odd last byte is dropped.
std::string Utf16LeToUtf8(std::string_view bytes);
// UTF-8 to UTF-16 little-endian bytes, without BOM and without terminator.
std::string Utf8ToUtf16Le(std::string_view text);

// Windows-1252 (8-bit) text to UTF-8.
std::string Windows1252ToUtf8(std::string_view text);
// UTF-8 text to Windows-1252 bytes (PDF's WinAnsiEncoding): a character the
// code page lacks, and a control character, becomes missing.
std::string Utf8ToWindows1252(std::string_view text, char missing);

}  // namespace tarvex
