/*
 * Tests the text-to-number conversions. Reals may have blanks around them, a sign, a point and an
 * exponent, and must give the same double as std::from_chars. Integers must be plain decimals. A
 * failure throws EConvertError naming the text, and the Try forms return an empty optional
 * instead.
 */
#include "common/NumberConvert.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace tarvex;

TEST(NumberConvert, RealsFollowTheCatalogueSyntax) {
  struct Case { const char* text; double value; };
  // "0e-400" is a true zero and is read, and the subnormal "1e-310" is kept rather than refused.
  const Case valid[] = {{"1.5", 1.5},   {" -2 ", -2.0}, {"+.5", 0.5}, {"5.", 5.0},     {"1e3", 1000.0},
                        {"1E-2", 0.01}, {"1450 ", 1450}, {"-0", 0.0},  {"0e-400", 0.0}, {"1.7e308", 1.7e308},
                        {"1e-310", 1e-310}};
  for (const auto& c : valid) EXPECT_DOUBLE_EQ(StrToFloat(c.text), c.value) << c.text;
  // Commas, hexadecimal, nan and inf are all refused, as are a lone point, a bare exponent and two
  // numbers in one text.
  const char* invalid[] = {"", " ", "abc", "1,5", "1e", "e3", ".", "0x10", "nan", "-nan", "inf",
                           "1.2.3", "--1", "1 2"};
  for (const char* text : invalid) EXPECT_FALSE(TryStrToFloat(text).has_value()) << text;
}

// Short decimals are read without from_chars (as a quotient of two exact
// doubles); the value must be the very double from_chars gives, bit for bit,
// at the edge of the digits that path takes and beyond it.
TEST(NumberConvert, ShortDecimalsReadAsTheNearestDoubleLikeLongOnes) {
  // The sign is taken off because std::from_chars does not accept a leading '+'. Negating
  // afterwards keeps the sign bit of "-0.0".
  const auto nearest = [](std::string text) {
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') text.erase(0, 1);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return negative ? -value : value;
  };
  std::vector<std::string> texts = {"0.1",   "0.3",     "-0.0",         "0.0313",           "229.0",
                                    "1450",  "2.675",   "0.000000000000001", "999999999999999", "99999999999999.9",
                                    "9007199254740993", "0.1000000000000001", "000000000000000.5", "-123456.789012345"};
  // A fixed seed gives the same 100000 texts on every run.
  std::mt19937_64 random(2026);
  for (int i = 0; i < 100000; ++i) {
    // A number of up to eight digits with a point put anywhere, including first or last: "4521"
    // can become ".4521" or "4521.".
    std::string text = std::to_string(random() % 100000000);
    text.insert(random() % (text.size() + 1), ".");
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    const double read = StrToFloat(text), expected = nearest(text);
    // Bytes are compared, not values, so -0.0 against 0.0 or a one-bit difference fails.
    EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text;
  }
}

// A nonzero text that rounds to zero is refused like one that overflows. "0e-400" is still read,
// because its value is really zero.
TEST(NumberConvert, UnderflowToZeroIsOutOfRangeLikeOverflow) {
  struct Case { const char* text; const char* message; };
  const Case cases[] = {{"1e309", "'1e309' is out of range for a floating point value"},
                        {"-1e309", "'-1e309' is out of range for a floating point value"},
                        {"1e-400", "'1e-400' is out of range for a floating point value"},
                        {" -2e-324 ", "' -2e-324 ' is out of range for a floating point value"},
                        {"1e999999999999", "'1e999999999999' is out of range for a floating point value"},
                        {"1x", "'1x' is not a valid floating point value"}};
  for (const auto& c : cases) {
    // The 7 is a marker: after a refusal it must still hold 7, so ReadReal writes nothing on
    // failure.
    double value = 7;
    EXPECT_NE(ReadReal(c.text, value), TRealRead::Ok) << c.text;
    EXPECT_EQ(value, 7) << c.text;
    EXPECT_FALSE(TryStrToFloat(c.text)) << c.text;
    try {
      StrToFloat(c.text);
      ADD_FAILURE() << c.text;
    } catch (const EConvertError& e) {
      // The message quotes the text exactly as given, blanks included.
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
    // A trailing blank makes an integer invalid, although a real accepts it.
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
  // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
  EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
  // A lone sign, overflow past the int range, an exponent and a '$' prefix are all refused.
  const char* invalid[] = {"", "1450 ", "1.0", "0x10", "$10", "2147483648", "99999999999999999999", "+", "1e3"};
  for (const char* text : invalid) EXPECT_FALSE(TryStrToInt(text).has_value()) << text;
}
