/*
 * Converts UTF-8 to WinAnsi bytes, with '?' for what the encoding lacks. It measures text by
 * summing per-byte widths, in thousandths of the size, from the regular or bold table. It escapes
 * bytes for a PDF literal string and formats numbers with at most two decimals and no trailing
 * zeros.
 */
#include "pdf/PdfText.h"

#include <charconv>
#include <cmath>

#include "common/TextEncoding.h"
#include "pdf/FontWidths.h"

namespace tarvex {

std::string PdfWinAnsi(std::string_view utf8) { return Utf8ToWindows1252(utf8, '?'); }

double PdfTextWidth(std::string_view utf8, TPdfFont font, double size) {
  const auto& widths = font == TPdfFont::HelveticaBold ? kHelveticaBoldWidths : kHelveticaWidths;
  double thousandths = 0;
  // Widths are summed over the encoded bytes, so a replaced character is measured as the '?' that
  // is drawn.
  for (const char c : PdfWinAnsi(utf8)) thousandths += widths[static_cast<unsigned char>(c) - 32];
  // For example, 2500 thousandths at size 10 give 25 points.
  return thousandths * size / 1000;
}

std::string PdfLiteral(std::string_view bytes) {
  std::string out = "(";
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '(' || c == ')' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20 || b >= 0x7F) {
      out += '\\';
      // Three octal digits, most significant first: byte 233 becomes \351.
      for (int shift = 6; shift >= 0; shift -= 3) out += static_cast<char>('0' + ((b >> shift) & 7));
    } else {
      out += c;
    }
  }
  return out + ')';
}

std::string PdfNumber(double value) {
  // PDF has no way to write NaN or infinity, so they become 0.
  if (!std::isfinite(value)) value = 0;
  char text[32];
  // Rounding to hundredths first keeps the fixed two-decimal output consistent with the value
  // written.
  const auto end = std::to_chars(text, text + sizeof text, std::round(value * 100) / 100, std::chars_format::fixed, 2).ptr;
  std::string out(text, end);
  while (out.back() == '0') out.pop_back();
  // After the zeros are stripped, 12.50 becomes "12.5" and 3.00 becomes "3".
  if (out.back() == '.') out.pop_back();
  // A tiny negative such as -0.001 rounds to "-0", which is written as "0".
  return out == "-0" ? "0" : out;
}

}  // namespace tarvex
