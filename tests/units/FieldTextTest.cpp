/*
 * Tests the free functions behind a formatted field: classifying a printf-style format, filtering
 * typed characters, validating and rewriting typed text, clamping to a range, and converting
 * between base and display units. Each test builds a TFieldFormat with Fixed, which sets only the
 * format and the limits, then sets unit factor, offset or display type directly where a case needs
 * them. ValidateFieldText returns a passed flag and an optional rewritten text; an empty optional
 * means the text is no number and stays as typed. ReadFieldValue goes from display text to a
 * variant in the base unit, and WriteFieldValue goes back.
 */
#include <gtest/gtest.h>

#include "units/FieldText.h"

using namespace tarvex;

namespace {

// Leaving both limits at zero sets no range, as the {0, 0, "-1e6"} case shows; equal non-zero
// limits such as {5, 5} also let any value through.
TFieldFormat Fixed(const char* format, double lo = 0, double hi = 0) {
  TFieldFormat field;
  field.FormatStr = format;
  field.RangeLo = lo;
  field.RangeHi = hi;
  return field;
}

}  // namespace

// The kind comes from the conversion letters: f and g give Real, d gives Integer, s gives String,
// and two conversions joined by a slash give Pair. "%0.1f secs" is String, so an s in trailing
// text wins over the f. An unknown letter such as x, or an empty format, gives Other.
TEST(FieldText, FormatKindsAreToldByTheirLettersInOrder) {
  struct Case { const char* format; TFormatKind kind; };
  const Case cases[] = {
      {"%0.3f", TFormatKind::Real},    {"%0.4g", TFormatKind::Real},   {"%d", TFormatKind::Integer},
      {"%s", TFormatKind::String},     {"%0.1f secs", TFormatKind::String}, {"%0.2f/%0.2f", TFormatKind::Pair},
      {"%d/%d", TFormatKind::Pair},    {"%x", TFormatKind::Other},     {"", TFormatKind::Other},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatKindOf(c.format), c.kind) << c.format;
}

// Real f formats take digits, minus and point; g also takes E and e for an exponent. Integer takes
// only digits and minus, and Pair adds the slash. Plus and space are refused by every numeric
// kind, and String filters nothing.
TEST(FieldText, CharacterFilterFollowsTheFormatKind) {
  struct Case { const char* format; const char* accepted; const char* refused; };
  const Case cases[] = {
      {"%0.3f", "0123456789-.", "eE/a+ ,"},
      {"%0.4g", "0123456789-.eE", "/a+ "},
      {"%d", "0123456789-", ".eE/a"},
      {"%0.1f/%0.1f", "0123456789-./", "eEa "},
      {"%s", "a/.x+ ", ""},  // no string test: everything passes
  };
  for (const auto& c : cases) {
    for (const char* p = c.accepted; *p; ++p) EXPECT_TRUE(AcceptsChar(c.format, std::string(1, *p))) << c.format << *p;
    for (const char* p = c.refused; *p; ++p) EXPECT_FALSE(AcceptsChar(c.format, std::string(1, *p))) << c.format << *p;
  }
  // A multi-byte UTF-8 character is passed as one string: a numeric format refuses it and a string
  // format takes it.
  EXPECT_FALSE(AcceptsChar("%0.3f", "³"));
  EXPECT_TRUE(AcceptsChar("%s", "³"));
}

// Typed text is normalised before formatting: points after the first are dropped ("1.2.3" becomes
// 1.23), an inner minus is dropped ("5-3" becomes 53), and a lone minus or empty text reads as
// zero. "1E-400" has its exponent cut to 1E-4, which prints as 0.000 at three decimals.
TEST(FieldText, ValidateRewritesTypedTextWithTheFormat) {
  struct Case { const char* typed; const char* shown; };
  const Case cases[] = {{"2", "2.000"}, {"1.2.3", "1.230"}, {"-", "0.000"}, {"", "0.000"}, {"5-3", "53.000"},
                        {"1E-400", "0.000"}, {"2e-1", "0.200"}};
  for (const auto& c : cases) {
    const auto result = ValidateFieldText(Fixed("%0.3f"), c.typed);
    EXPECT_TRUE(result.passed) << c.typed;
    EXPECT_EQ(result.text.value_or("(none)"), c.shown) << c.typed;
  }
}

// Text that stays no number after normalising still passes but yields no rewritten text, so the
// field keeps what was typed. "1E400" is the exception because normalising shortens it to 1E40. A
// run of 10000 nines is also left unconverted.
TEST(FieldText, ValidateLeavesTextThatIsNoNumber) {
  EXPECT_TRUE(ValidateFieldText(Fixed("%0.3f"), "1E400").text);  // read as 1E40
  const std::string typedTexts[] = {"abc", ".", "-.", "1E", "1E-", "1/2x", std::string(10000, '9')};
  for (const auto& typed : typedTexts) {
    const auto result = ValidateFieldText(Fixed("%0.3f"), typed);
    EXPECT_TRUE(result.passed);
    EXPECT_FALSE(result.text) << typed;
  }
}

TEST(FieldText, ValidateClampsBeyondHalfAPercentOfALimit) {
  struct Case { double lo, hi; const char* typed; bool passed; const char* shown; };
  const Case cases[] = {
      {1, 10, "10.04", true, "10.040"}, {1, 10, "10.1", false, "10.000"}, {1, 10, "0.996", true, "0.996"},
      {1, 10, "0.99", false, "1.000"},  {0, 100, "-1", false, "0.000"},  {0, 100, "100.2", true, "100.200"},
      {0, 0, "-1e6", true, "-1000000.000"}, {5, 5, "7", true, "7.000"},
  };
  for (const auto& c : cases) {
    const auto result = ValidateFieldText(Fixed("%0.3f", c.lo, c.hi), c.typed);
    EXPECT_EQ(result.passed, c.passed) << c.typed;
    EXPECT_EQ(result.text.value_or("(none)"), c.shown) << c.typed;
  }
}

// CheckRange takes the value in the display unit and compares it in the base unit. 2 kPa is 2000
// Pa, above the 1000 Pa limit, so x becomes 1000 Pa shown as 1, and the call returns false.
TEST(FieldText, RangeIsHeldInTheBaseUnit) {
  TFieldFormat field = Fixed("%0.3f", 100, 1000);  // Pa, shown in kPa
  field.UnitsFactor = 0.001;
  double x = 2;
  EXPECT_FALSE(CheckRange(field, x));
  EXPECT_DOUBLE_EQ(x, 1);
}

TEST(FieldText, ValidatePairsAndIntegers) {
  // Each half of a pair is clamped on its own: 12 becomes 10, and the whole result fails.
  auto pair = ValidateFieldText(Fixed("%0.1f/%0.1f", 0, 10), "3/12");
  EXPECT_FALSE(pair.passed);
  EXPECT_EQ(pair.text.value(), "3.0/10.0");
  // A single number under a pair format is written as one half only.
  EXPECT_EQ(ValidateFieldText(Fixed("%0.1f/%0.1f"), "4").text.value(), "4.0");
  // Integer formats round halves to even: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(ValidateFieldText(Fixed("%d"), "2.5").text.value(), "2");
  EXPECT_EQ(ValidateFieldText(Fixed("%d"), "3.5").text.value(), "4");
  EXPECT_EQ(ValidateFieldText(Fixed("[%s]"), "abc").text.value(), "[abc]");
}

// A value beyond the range of integers is not cast. Validate leaves the text, Read returns the
// text unchanged, and Write returns an empty string.
TEST(FieldText, IntegerBeyondRangeOfIntegersIsNoNumberRatherThanUndefined) {
  EXPECT_FALSE(ValidateFieldText(Fixed("%d"), "1E300").text);
  EXPECT_EQ(std::get<std::string>(ReadFieldValue(Fixed("%d"), "1E300")), "1E300");
  EXPECT_EQ(WriteFieldValue(Fixed("%d"), 1e300).value(), "");
}

// Read removes the offset and then divides by the factor. 0.250 / 0.001 gives 250 Pa, and (68 −
// 32) / 1.8 gives 20. Text that is no number comes back as the string. An integer format rounds
// 2.5 to 2.
TEST(FieldText, ReadGivesTheValueInTheBaseUnit) {
  TFieldFormat pressure = Fixed("%0.3f");
  pressure.UnitsFactor = 0.001;  // Pa shown as kPa
  EXPECT_DOUBLE_EQ(std::get<double>(ReadFieldValue(pressure, "0.250")), 250.0);
  EXPECT_EQ(std::get<std::string>(ReadFieldValue(pressure, "abc")), "abc");
  EXPECT_EQ(std::get<long long>(ReadFieldValue(Fixed("%d"), "2.5")), 2);
  // A string format is applied to the text, so "%s!" turns "hi" into "hi!".
  EXPECT_EQ(std::get<std::string>(ReadFieldValue(Fixed("%s!"), "hi")), "hi!");
  TFieldFormat pair = Fixed("%0.1f/%0.1f");
  pair.UnitsFactor = 2;
  // A pair comes back as text with each half converted: 4/2 and 6/2 give "2.0/3.0", and a lone 5
  // gives "2.5".
  EXPECT_EQ(std::get<std::string>(ReadFieldValue(pair, "4/6")), "2.0/3.0");
  EXPECT_EQ(std::get<std::string>(ReadFieldValue(pair, "5")), "2.5");
  TFieldFormat fahrenheit = Fixed("%0.1f");
  fahrenheit.UnitsFactor = 1.8;
  fahrenheit.UnitsOffset = 32;
  EXPECT_DOUBLE_EQ(std::get<double>(ReadFieldValue(fahrenheit, "68.0")), 20.0);
}

// Write multiplies by the factor (1.0 × 60 = 60.00) and parses a string value first ("0.5" gives
// 30.00). An unreadable string gives an empty string rather than no result. A pair with one number
// fills the second half with 0.0. "%x" gives no result at all, while a format mixing f and d gives
// an empty string.
TEST(FieldText, WriteShowsTheValueInTheDisplayUnit) {
  TFieldFormat flow = Fixed("%0.2f");
  flow.UnitsFactor = 60;
  EXPECT_EQ(WriteFieldValue(flow, 1.0).value(), "60.00");
  EXPECT_EQ(WriteFieldValue(flow, std::string("0.5")).value(), "30.00");
  EXPECT_EQ(WriteFieldValue(flow, std::string("abc")).value(), "");
  EXPECT_EQ(WriteFieldValue(Fixed("%d"), 2.5).value(), "2");
  EXPECT_EQ(WriteFieldValue(Fixed("<%s>"), 2.5).value(), "<2.5>");
  EXPECT_EQ(WriteFieldValue(Fixed("%0.1f/%0.1f"), std::string("1/2")).value(), "1.0/2.0");
  EXPECT_EQ(WriteFieldValue(Fixed("%0.1f/%0.1f"), std::string("1")).value(), "1.0/0.0");
  EXPECT_FALSE(WriteFieldValue(Fixed("%x"), 2.0));
  EXPECT_EQ(WriteFieldValue(Fixed("%0.1f %d"), 2.0).value(), "");  // format error
}

// ft_Auto ignores the format's decimals and uses significant digits, so 12.345 keeps three
// decimals and 0.05 shows as 0.0500. ft_Fixed and ft_Manual use the format. ft_AutoOverride falls
// back to the format for 123.4 ("123") but uses significant digits for 12.345 and 0.05. The cases
// fix each outcome, including the negative one.
TEST(FieldText, DisplayRuleFollowsTheFormatType) {
  struct Case { TFormatType type; const char* format; int fixedDecimals; double x; const char* shown; };
  const Case cases[] = {
      {ft_Auto, "%0.0f", 0, 12.345, "12.345"},
      {ft_Auto, "%0.0f", 0, 0.05, "0.0500"},
      {ft_Fixed, "%0.1f", 1, 0.05, "0.1"},
      {ft_Manual, "%0.2f", 2, 3.14159, "3.14"},
      {ft_AutoOverride, "%0.0f", 0, 12.345, "12.345"},
      {ft_AutoOverride, "%0.0f", 0, 123.4, "123"},
      {ft_AutoOverride, "%0.0f", 0, -500, "-500.0"},
      {ft_AutoOverride, "%0.3f", 3, 0.05, "0.0500"},
      {ft_AutoOverride, "%0.3f", 3, 0.5, "0.500"},
  };
  for (const auto& c : cases) {
    TFieldFormat field = Fixed(c.format);
    field.FormatType = c.type;
    // FixedDecimals is set to match the decimals written in each case's format.
    field.FixedDecimals = c.fixedDecimals;
    EXPECT_EQ(WriteNumber(field, c.x), c.shown) << c.format << " " << c.x;
  }
}
