/*
 * Tests a printf-like Format that turns doubles, integers and strings into text by rules of its
 * own. Fixed notation rounds the binary value, so 2.5 gives "2" and 1.005 gives "1.00", and a bare
 * %f gives two decimals. %g chooses fixed or exponent form after rounding and writes an upper-case
 * E with a three-digit exponent. TDecimalSeparatorScope swaps the decimal point of figures alone
 * while it lives and nests, and a wrong or missing argument throws EConvertError.
 */
#include "common/Format.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tarvex;

TEST(Format, FixedUsesPrintfRoundingOfTheBinaryValue) {
  struct Case { const char* format; double value; const char* text; };
  // 0.5 and 2.5 round to the even neighbour; 1.005 is stored just below 1.005, so it gives 1.00.
  const Case cases[] = {
      {"%0.0f", 1450.4, "1450"}, {"%0.0f", 0.5, "0"},       {"%0.0f", 2.5, "2"},
      {"%0.2f", 1.005, "1.00"},  {"%0.3f", 1.0, "1.000"},   {"%6.1f", 3.14159, "   3.1"},
      {"%-6.1f|", 3.14159, "3.1   |"}, {"%f", 2.0, "2.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.format, c.value), c.text) << c.format << " " << c.value;
}

TEST(Format, GeneralChoosesFixedOrExponentFromTheRoundedValue) {
  struct Case { const char* format; double value; const char* text; };
  // 999.6 rounds to 1000 at three figures, which needs the exponent form, while 99.96 rounds to
  // 100 and stays fixed.
  const Case cases[] = {
      {"%4.2g", 12000.0, "1.2E004"}, {"%0.3g", 1.5, "1.5"},       {"%0.3g", 0.1234, "0.123"},
      {"%0.3g", 999.6, "1E003"},     {"%0.3g", 99.96, "100"},     {"%0.4g", 480.0, "480"},
      {"%0.3g", 0.00001, "0.00001"}, {"%0.3g", 0.000001, "1E-006"}, {"%0.3g", -2.25, "-2.25"},
      {"%0.3g", 0.0, "0"},           {"%4.2g", 1.0, "   1"},      {"%0.2g", -12345.0, "-1.2E004"},
      {"%g", 0.1, "0.1"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.format, c.value), c.text) << c.format << " " << c.value;
}

TEST(Format, IntegersTextsAndPercent) {
  EXPECT_EQ(Format("%d rpm", 1450), "1450 rpm");
  EXPECT_EQ(Format("%5d|%-5d|", 42, -42), "   42|-42  |");
  EXPECT_EQ(Format("%.4d", 7), "0007");
  EXPECT_EQ(Format("%x", 255), "FF");
  EXPECT_EQ(Format("[%s]  %s", std::string("Maker"), "BX-315"), "[Maker]  BX-315");
  EXPECT_EQ(Format("%.2s", std::string("m³/s")), "m³");
  EXPECT_EQ(Format("Fan Efficiency\t%0.0f\t%%", 80.0), "Fan Efficiency\t80\t%");
}

// A datasheet in German writes its figures with a decimal comma; integers and
// texts keep their points, and the point is back when the scope ends, also for
// a scope inside another.
TEST(Format, DecimalSeparatorScopeChangesOnlyTheFiguresOfItsThread) {
  {
    const TDecimalSeparatorScope comma(',');
    EXPECT_EQ(Format("%0.3f kg/m³, %g m, %d rpm, %s", 1.2, 0.5, 1450, std::string("v1.2")),
              "1,200 kg/m³, 0,5 m, 1450 rpm, v1.2");
    // Exponent form takes the comma as well.
    EXPECT_EQ(Format("%0.2g", -12345.0), "-1,2E004");
    {
      const TDecimalSeparatorScope point('.');
      EXPECT_EQ(Format("%0.1f", 2.5), "2.5");
    }
    // Leaving the inner scope brings back the outer scope's comma, not the point.
    EXPECT_EQ(Format("%0.1f", 2.5), "2,5");
  }
  EXPECT_EQ(Format("%0.1f", 2.5), "2.5");
}

TEST(Format, NonFiniteValuesAreNamed) {
  EXPECT_EQ(Format("%0.2f", NAN), "NAN");
  EXPECT_EQ(Format("%0.3g", -INFINITY), "-INF");
}

TEST(Format, MismatchedOrMissingArgumentsRaise) {
  EXPECT_THROW(Format("%d", 1.5), EConvertError);
  EXPECT_THROW(Format("%f", 1), EConvertError);
  EXPECT_THROW(Format("%s", 1), EConvertError);
  EXPECT_THROW(Format("%f"), EConvertError);
  // A lone % at the end and an unknown conversion both throw, as does a width too large to use.
  EXPECT_THROW(Format("50%", 1.0), EConvertError);
  EXPECT_THROW(Format("%q", 1.0), EConvertError);
  EXPECT_THROW(Format("%99999999f", 1.0), EConvertError);
}
