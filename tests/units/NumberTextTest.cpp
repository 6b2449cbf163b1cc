/*
 * Tests the text helpers used in field validation. NormalizeNumberText cleans typed number text
 * and throws EConvertError on a bad exponent; RemoveSpaces and KeepFirstOnly are single cleaning
 * steps. SplitValuePair reads one or two numbers, SigDigitsDecimals and SigDigitsFormat choose
 * decimals for a significant-digit count under a maximum, and DecimalsOfFormat reads decimals back
 * from a format.
 */
#include <gtest/gtest.h>

#include "common/NumberConvert.h"
#include "units/NumberText.h"

using namespace tarvex;

// Spaces go, only the first point stays, and a minus survives only at the start of the mantissa or
// exponent. A lone minus or empty text becomes 0, e becomes E, and a leading E gets a 1 ("E-5"
// gives 1E5). Oversized exponents are shortened (1E400 gives 1E40, 1E-301 gives 1E-3), while 1E300
// is kept. Each half of a pair is cleaned alone, so " / " gives 0/0. Texts such as "." and "1E"
// are left as they are.
TEST(NumberText, NormalizeCleansTypedText) {
  struct Case { const char* typed; const char* clean; };
  const Case cases[] = {
      {" 12 5", "125"}, {"1.2.3", "1.23"}, {"5-3", "53"},   {"--5", "-5"},     {"-", "0"},
      {"", "0"},        {"2e-3", "2E-3"},  {"E5", "1E5"},   {"E-5", "1E5"},    {"1E400", "1E40"},
      {"1E-400", "1E-4"}, {"3/-", "3/0"}, {"1/2/3", "1/23"}, {".", "."},       {"-.", "-."},
      {"1E", "1E"},     {"1e5e6", "1E56"}, {"1E--5", "1E-5"}, {"-1-E-2", "-1E-2"}, {"1E2.5", "1E25"},
      {" / ", "0/0"},   {"1E300", "1E300"}, {"1E-301", "1E-3"},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeNumberText(c.typed), c.clean) << '"' << c.typed << '"';
}

// An exponent with no digits, or with a letter, throws; this applies in the second half of a pair
// too.
TEST(NumberText, NormalizeFailsOnAnExponentThatIsNoInteger) {
  EXPECT_THROW(NormalizeNumberText("1E-"), EConvertError);
  EXPECT_THROW(NormalizeNumberText("1Ex"), EConvertError);
  EXPECT_THROW(NormalizeNumberText("2/1E-"), EConvertError);
}

// These leftovers still fail TryStrToFloat, so callers see them as no number.
TEST(NumberText, NormalizedTextsThatAreNoNumberStayUnreadable) {
  for (const char* typed : {".", "-.", "1E", "abc"}) EXPECT_FALSE(TryStrToFloat(NormalizeNumberText(typed)));
}

// Ten thousand minuses collapse to "0". Non-ASCII bytes pass through untouched while the inner
// minus is removed.
TEST(NumberText, NormalizeSurvivesLongAndBinaryText) {
  const std::string minuses(10000, '-');
  EXPECT_EQ(NormalizeNumberText(minuses), "0");
  EXPECT_EQ(NormalizeNumberText(std::string(10000, '/')), "0/0");
  EXPECT_EQ(NormalizeNumberText(std::string("\x01\xff-\xc3", 4)), std::string("\x01\xff\xc3", 3));
}

TEST(NumberText, RemoveSpacesAndKeepFirstOnly) {
  EXPECT_EQ(RemoveSpaces(" a b  c "), "abc");
  EXPECT_EQ(KeepFirstOnly("1.2.3.4", '.'), "1.234");
  EXPECT_EQ(KeepFirstOnly("1234", '.'), "1234");
  EXPECT_EQ(KeepFirstOnly("", '.'), "");
}

// One number returns false and fills only a, leaving b at 7. Two numbers return true. An empty
// second half or non-numeric text throws.
TEST(NumberText, SplitValuePairReadsOneOrTwoNumbers) {
  double a = 0, b = 7;
  EXPECT_FALSE(SplitValuePair("2.5", a, b));
  EXPECT_EQ(a, 2.5);
  EXPECT_EQ(b, 7);
  EXPECT_TRUE(SplitValuePair("3/-4", a, b));
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, -4);
  EXPECT_THROW(SplitValuePair("3/", a, b), EConvertError);
  EXPECT_THROW(SplitValuePair("x", a, b), EConvertError);
}

// The cases pin down the decimals chosen: 0.5, 7 and 12.345 get 3, 0.05 gets 4, 0.0012 gets 5,
// 123.456 gets 2 and 123456 gets 0. The max argument caps the result, as 0.0012 with max 2 and 3
// with max 0 show.
TEST(NumberText, SigDigitsDecimals) {
  struct Case { int sig, max; double value; int decimals; };
  const Case cases[] = {
      {5, 12, 0.5, 3},      {5, 12, 0.05, 4},   {5, 12, 0.0012, 5}, {5, 12, 7, 3},     {1, 12, 0, 3},
      {5, 12, 123.456, 2},  {5, 12, 123456, 0}, {5, 12, -0.5, 3},   {5, 2, 0.0012, 2}, {5, 0, 3, 0},
      {5, 12, 12.345, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(SigDigitsDecimals(c.sig, c.max, c.value), c.decimals) << c.value;
}

// 1.23e-5 needs seven decimals. 1e-12 reaches the cap of 12, but 1e-13 gets three instead of the
// cap. 1e300 gets none.
TEST(NumberText, SigDigitsFormat) {
  EXPECT_EQ(SigDigitsFormat(5, 12, 0.0000123), "%0.7f");
  EXPECT_EQ(SigDigitsFormat(5, 12, 1e-13), "%0.3f");
  EXPECT_EQ(SigDigitsFormat(5, 12, 1e-12), "%0.12f");
  EXPECT_EQ(SigDigitsFormat(5, 12, 1e300), "%0.0f");
}

// Only one digit is read, so "%0.12f" gives 1. A format with no digit there gives 0.
TEST(NumberText, DecimalsOfFormatReadsOneDigit) {
  struct Case { const char* format; int decimals; };
  const Case cases[] = {{"%0.3f", 3}, {"%0.0f", 0}, {"%d", 0}, {"%0.12f", 1}, {"", 0}, {"%0.", 0}, {"5", 5}};
  for (const auto& c : cases) EXPECT_EQ(DecimalsOfFormat(c.format), c.decimals) << c.format;
}
