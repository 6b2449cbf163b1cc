// Text for the standard faces: UTF-8 to WinAnsiEncoding, widths from the
// faces' metrics, strings and numbers as a PDF writes them.
#include <gtest/gtest.h>

#include "pdf/PdfText.h"

namespace tarvex {
namespace {

TEST(PdfText, MapsUtf8ToWinAnsiAndWhatItLacksToAQuestionMark) {
  const struct {
    const char* Utf8;
    const char* WinAnsi;
  } cases[] = {
      {"m³/s", "m\xB3/s"},       {"20 °C", "20 \xB0""C"},   {"m²", "m\xB2"},
      {"µm", "\xB5m"},            {"1–2", "1\x96""2"},       {"Lüfter", "L\xFC""fter"},
      {"Café", "Caf\xE9"},        {"€ — ‘x’", "\x80 \x97 \x91x\x92"},
      {"Ω", "?"},                 {"η 80 %", "? 80 %"},      {"fan\tA", "fan?A"},
      {"\xC2\x81", "?"},          {"\xFF", "?"},             {"日本", "??"},
  };
  for (const auto& c : cases) EXPECT_EQ(PdfWinAnsi(c.Utf8), c.WinAnsi) << c.Utf8;
}

// Widths are in thousandths of the font size: at size 10, 667 thousandths make 6.67 points.
TEST(PdfText, WidthsAreTheFacesStandardMetrics) {
  const struct {
    const char* Text;
    TPdfFont Font;
    double Thousandths;
  } cases[] = {
      {"A", TPdfFont::Helvetica, 667},        {"i", TPdfFont::Helvetica, 222},
      {"0123456789", TPdfFont::Helvetica, 5560},
      {"W", TPdfFont::HelveticaBold, 944},     {"i", TPdfFont::HelveticaBold, 278},
      {"°", TPdfFont::Helvetica, 400},        {"Ω", TPdfFont::Helvetica, 556},  // '?'
      {"", TPdfFont::Helvetica, 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(PdfTextWidth(c.Text, c.Font, 10), c.Thousandths / 100) << c.Text;
}

// Parentheses and backslashes get a backslash; other bytes outside printable ASCII become
// three-digit octal escapes, a newline \012.
TEST(PdfText, LiteralsEscapeDelimitersAndBytesOutsideAscii) {
  EXPECT_EQ(PdfLiteral("a(b)c\\"), "(a\\(b\\)c\\\\)");
  EXPECT_EQ(PdfLiteral("m\xB3"), "(m\\263)");
  EXPECT_EQ(PdfLiteral("\n"), "(\\012)");
}

// Values round to two decimals, 2.006 to 2.01; a result of zero drops its minus sign, and large
// values are written in full.
TEST(PdfText, NumbersHaveAtMostTwoDecimalsAndNoExponent) {
  const struct {
    double Value;
    const char* Text;
  } cases[] = {{0, "0"}, {1.5, "1.5"}, {841.89, "841.89"}, {-0.001, "0"}, {1e-9, "0"}, {123456789, "123456789"},
               {2.006, "2.01"}, {-3.25, "-3.25"}};
  for (const auto& c : cases) EXPECT_EQ(PdfNumber(c.Value), c.Text) << c.Value;
}

}  // namespace
}  // namespace tarvex
