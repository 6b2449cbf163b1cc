#pragma once
// Turns the bytes of a text file into UTF-8: UTF-16LE with a byte-order mark
// is converted, a UTF-8 mark is dropped, valid UTF-8 stays as it is and
// anything else is read as Windows-1252.
#include <string>
#include <string_view>

namespace tarvex {

std::string DecodeTextFile(std::string_view bytes);

}  // namespace tarvex
