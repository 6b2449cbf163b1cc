#pragma once
// Turns the bytes of a text file into UTF-8. UTF-16 in either byte order is
// recognised by its byte-order mark, or without one by the zero bytes that
// its characters of the ASCII range hold; a UTF-8 mark is dropped; valid
// UTF-8 stays as it is and anything else is read as Windows-1252.
#include <string>
#include <string_view>

namespace tarvex {

enum class TTextEncoding {
  teUtf8,
  teUtf16Le,
  teUtf16Be,
  teWindows1252,
  teNotText,  // control bytes that no text file holds (NUL, ...): read as Windows-1252 all the same
};

struct TDecodedText {
  std::string Text;
  TTextEncoding Encoding = TTextEncoding::teUtf8;
};

TDecodedText DecodeText(std::string_view bytes);
// The same, keeping the bytes' own storage where they stay as they are.
TDecodedText DecodeTextInPlace(std::string bytes);
// The text of DecodeText.
std::string DecodeTextFile(std::string_view bytes);

}  // namespace tarvex
