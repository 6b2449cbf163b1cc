#include "common/NumberConvert.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tarvex;

TEST(NumberConvert, RealsFollowTheCatalogueSyntax) {
  struct Case { const char* text; double value; };
  const Case valid[] = {{"1.5", 1.5},   {" -2 ", -2.0}, {"+.5", 0.5}, {"5.", 5.0},     {"1e3", 1000.0},
                        {"1E-2", 0.01}, {"1450 ", 1450}, {"-0", 0.0},  {"0e-400", 0.0}, {"1.7e308", 1.7e308},
                        {"1e-310", 1e-310}};
  for (const auto& c : valid) EXPECT_DOUBLE_EQ(StrToFloat(c.text), c.value) << c.text;
  const char* invalid[] = {"", " ", "abc", "1,5", "1e", "e3", ".", "0x10", "nan", "-nan", "inf",
                           "1.2.3", "--1", "1 2"};
  for (const char* text : invalid) EXPECT_FALSE(TryStrToFloat(text).has_value()) << text;
}

TEST(NumberConvert, UnderflowToZeroIsOutOfRangeLikeOverflow) {
  struct Case { const char* text; const char* message; };
  const Case cases[] = {{"1e309", "'1e309' is out of range for a floating point value"},
                        {"-1e309", "'-1e309' is out of range for a floating point value"},
                        {"1e-400", "'1e-400' is out of range for a floating point value"},
                        {" -2e-324 ", "' -2e-324 ' is out of range for a floating point value"},
                        {"1e999999999999", "'1e999999999999' is out of range for a floating point value"},
                        {"1x", "'1x' is not a valid floating point value"}};
  for (const auto& c : cases) {
    double value = 7;
    EXPECT_NE(ReadReal(c.text, value), TRealRead::Ok) << c.text;
    EXPECT_EQ(value, 7) << c.text;
    EXPECT_FALSE(TryStrToFloat(c.text)) << c.text;
    try {
      StrToFloat(c.text);
      ADD_FAILURE() << c.text;
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(NumberConvert, ConversionErrorNamesTheText) {
  try {
    StrToFloat("abc");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
  }
  try {
    StrToInt("1450 ");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'1450 ' is not a valid integer value");
  }
}

TEST(NumberConvert, IntegersAreDecimalWithNothingAfter) {
  EXPECT_EQ(StrToInt(" 1450"), 1450);
  EXPECT_EQ(StrToInt("-7"), -7);
  EXPECT_EQ(StrToInt("2147483647"), 2147483647);
  EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
  const char* invalid[] = {"", "1450 ", "1.0", "0x10", "$10", "2147483648", "99999999999999999999", "+", "1e3"};
  for (const char* text : invalid) EXPECT_FALSE(TryStrToInt(text).has_value()) << text;
}
