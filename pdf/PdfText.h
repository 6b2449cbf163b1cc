#pragma once
// Text in the standard faces Helvetica and Helvetica-Bold, encoded as
// WinAnsiEncoding (ISO 32000-1, 9.6.2.2 and Annex D.2), and its width.
#include <string>
#include <string_view>

namespace tarvex {

enum class TPdfFont { Helvetica, HelveticaBold };

// UTF-8 text as WinAnsiEncoding bytes: a character the encoding lacks
// becomes '?'.
std::string PdfWinAnsi(std::string_view utf8);

// The width of UTF-8 text set in the font at size, in the size's unit.
double PdfTextWidth(std::string_view utf8, TPdfFont font, double size);

// WinAnsi bytes as a literal string "(...)" (ISO 32000-1, 7.3.4.2): the
// delimiters and backslash escaped, bytes outside printable ASCII as octal
// escapes, so that a content stream holds text alone.
std::string PdfLiteral(std::string_view bytes);

// A number as a PDF writes it: at most two decimals, no exponent.
std::string PdfNumber(double value);

}  // namespace tarvex
