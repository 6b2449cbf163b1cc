#pragma once
// How a formatted field writes and reads numbers: the format type and the
// kind of a format string, told by the letters it holds anywhere.
#include <cstdint>
#include <string_view>

namespace tarvex {

enum TFormatType : std::uint8_t { ft_Auto, ft_Fixed, ft_AutoOverride, ft_Manual };

enum class TFormatKind { String, Pair, Integer, Real, Other };

// Tested in the order string ("s"/"S"), pair ("/"), integer ("d"/"D"),
// real ("f", "F", "g", "G").
TFormatKind FormatKindOf(std::string_view format);

// A real format written in significant digits: holds "g" or "G".
bool IsGeneralFormat(std::string_view format);

// Whether a typed character may enter a field with this format: pair formats
// take "-./0-9", integer formats "0-9-", real formats "0-9-." and general
// formats also "eE"; any other format (string formats too) takes everything.
// c is one character as UTF-8.
bool AcceptsChar(std::string_view format, std::string_view c);

}  // namespace tarvex
