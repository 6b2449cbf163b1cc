#include "common/NumberRead.h"

#include <gtest/gtest.h>

#include <string>

#include "common/DisplayLanguage.h"
#include "common/NumberConvert.h"

using namespace tarvex;

namespace {

constexpr TLanguage kEn = TLanguage::English, kDe = TLanguage::German, kFr = TLanguage::French;

const char* const kNbsp = "\xC2\xA0";
const char* const kNarrowNbsp = "\xE2\x80\xAF";

struct TReadCase {
  TLanguage language;
  std::string text;
  TNumberRead read;
  double value = 0;
};

}  // namespace

// Each language reads its own numbers, and refuses what another language
// writes where it would read it otherwise.
TEST(NumberRead, ReadsEachLanguagesNumbersAndRefusesWhatItCannotReadForCertain) {
  const TReadCase cases[] = {
      // English: a decimal point, commas between groups.
      {kEn, "1500", TNumberRead::Ok, 1500},
      {kEn, "1,500", TNumberRead::Ok, 1500},
      {kEn, "1,234,567.5", TNumberRead::Ok, 1234567.5},
      {kEn, " -1,500.25 ", TNumberRead::Ok, -1500.25},
      {kEn, "+.5", TNumberRead::Ok, 0.5},
      {kEn, "1.5E3", TNumberRead::Ok, 1500},
      {kEn, "2.5e-3", TNumberRead::Ok, 0.0025},
      {kEn, "1,5", TNumberRead::OtherFormat},         // German 1.5: not a group of three
      {kEn, "3600,5", TNumberRead::OtherFormat},
      {kEn, "1.500,5", TNumberRead::OtherFormat},     // German grouping
      {kEn, "1 500", TNumberRead::OtherFormat},       // French grouping
      {kEn, "0,500", TNumberRead::OtherFormat},       // a lone 0 groups nothing
      {kEn, "1,5000", TNumberRead::OtherFormat},
      {kEn, "12345,678", TNumberRead::OtherFormat},   // more than three digits before a group
      {kEn, "1,500.5,2", TNumberRead::OtherFormat},
      {kEn, "abc", TNumberRead::NotANumber},
      {kEn, "", TNumberRead::NotANumber},
      {kEn, "1e999", TNumberRead::OutOfRange},
      // German: a decimal comma, points between groups.
      {kDe, "1.500", TNumberRead::Ok, 1500},
      {kDe, "3.600", TNumberRead::Ok, 3600},
      {kDe, "3600,5", TNumberRead::Ok, 3600.5},
      {kDe, "1.234.567,5", TNumberRead::Ok, 1234567.5},
      {kDe, "0,90", TNumberRead::Ok, 0.9},
      {kDe, "-12,5", TNumberRead::Ok, -12.5},
      {kDe, "+1,5E3", TNumberRead::Ok, 1500},
      {kDe, "1,5e-3", TNumberRead::Ok, 0.0015},
      {kDe, std::string(kNbsp) + "1.500,25" + kNbsp, TNumberRead::Ok, 1500.25},
      {kDe, "1.5", TNumberRead::OtherFormat},         // English 1.5: not a group of three
      {kDe, "0.125", TNumberRead::OtherFormat},
      {kDe, "1,500.5", TNumberRead::OtherFormat},     // English grouping
      {kDe, "1.5E3", TNumberRead::OtherFormat},
      {kDe, "1 500", TNumberRead::OtherFormat},
      // French: a decimal comma, spaces of three kinds between groups.
      {kFr, "1 500", TNumberRead::Ok, 1500},
      {kFr, std::string("1") + kNbsp + "500,5", TNumberRead::Ok, 1500.5},
      {kFr, std::string("1") + kNarrowNbsp + "234" + kNarrowNbsp + "567", TNumberRead::Ok, 1234567},
      {kFr, "-0,75", TNumberRead::Ok, -0.75},
      {kFr, "2,5E2", TNumberRead::Ok, 250},
      {kFr, "1.500", TNumberRead::OtherFormat},       // a point is neither its decimal nor its group
      {kFr, "1.5", TNumberRead::OtherFormat},
      {kFr, "1 50", TNumberRead::OtherFormat},
      {kFr, "1,500.5", TNumberRead::OtherFormat},
      {kFr, "1 500 m", TNumberRead::NotANumber},
  };
  for (const TReadCase& c : cases) {
    SCOPED_TRACE(c.text);
    double value = -1;
    EXPECT_EQ(ReadNumber(c.text, NumberFormatOf(c.language), value), c.read);
    if (c.read == TNumberRead::Ok) {
      EXPECT_DOUBLE_EQ(value, c.value);
    }
  }
}

// A text that one language reads as a thousand times what another reads is
// read by the engineer's language, never by the other's.
TEST(NumberRead, TextsThatReadOtherwiseInAnotherLanguageFollowTheEngineersLanguage) {
  double english = 0, german = 0;
  ASSERT_EQ(ReadNumber("1.500", NumberFormatOf(kEn), english), TNumberRead::Ok);
  ASSERT_EQ(ReadNumber("1.500", NumberFormatOf(kDe), german), TNumberRead::Ok);
  EXPECT_DOUBLE_EQ(english, 1.5);
  EXPECT_DOUBLE_EQ(german, 1500);
  EXPECT_EQ(ReadNumber("1.500", NumberFormatOf(kFr), german), TNumberRead::OtherFormat);
}

TEST(NumberRead, ProblemsNameTheText) {
  EXPECT_EQ(NumberProblem(" 1.5 ", TNumberRead::OtherFormat, NumberFormatOf(kDe)),
            "'1.5' is not a number with a decimal comma and points between groups of three digits");
  EXPECT_EQ(NumberProblem("abc", TNumberRead::NotANumber, NumberFormatOf(kEn)), "'abc' is not a number");
  EXPECT_EQ(NumberProblem("1e999", TNumberRead::OutOfRange, NumberFormatOf(kEn)), "'1e999' is out of range");
  EXPECT_EQ(NumberProblem("1", TNumberRead::Ok, NumberFormatOf(kEn)), "");
  try {
    NumberFromText("1,5", NumberFormatOf(kEn));
    FAIL() << "1,5 read in English";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'1,5' is not a number with a decimal point and commas between groups of three digits");
  }
}

// The writer keeps every digit and changes only the decimal separator, so
// that the reader of the same language reads it back exactly.
TEST(NumberRead, WrittenNumbersReadBackInTheirLanguage) {
  const char* const texts[] = {"1500", "1234.5678", "0.001", "-2.5", "1.2E-7", "1E4"};
  for (const TLanguage language : {kEn, kDe, kFr})
    for (const char* text : texts) {
      const TNumberFormat& format = NumberFormatOf(language);
      const std::string written = LocalNumberText(text, format);
      EXPECT_EQ(written.find(language == kEn ? ',' : '.'), std::string::npos) << written;
      EXPECT_EQ(NumberFromText(written, format), StrToFloat(text)) << written;
    }
  EXPECT_EQ(LocalNumberText("1234.5", NumberFormatOf(kEn)), "1234.5");
  EXPECT_EQ(LocalNumberText("1234.5", NumberFormatOf(kDe)), "1234,5");
}

TEST(NumberRead, TheDisplayLanguageIsEnglishUntilAProgramSetsOne) {
  EXPECT_EQ(DisplayLanguage(), kEn);
  EXPECT_EQ(DisplayNumberFormat().Decimal, '.');
  SetDisplayLanguage(kFr);
  EXPECT_EQ(DisplayNumberFormat().ListSeparator, ';');
  SetDisplayLanguage(kEn);
}

TEST(NumberRead, CsvDialectsReadTheirSpreadsheetsNumbers) {
  double value = 0;
  EXPECT_EQ(ReadNumber("1,200", CommaCsvNumbers(), value), TNumberRead::OtherFormat);
  EXPECT_EQ(ReadNumber("1.200", CommaCsvNumbers(), value), TNumberRead::Ok);
  EXPECT_DOUBLE_EQ(value, 1.2);
  for (const std::string& text : {std::string("1.200,5"), std::string("1 200,5"), std::string("1") + kNbsp + "200,5"}) {
    EXPECT_EQ(ReadNumber(text, SemicolonCsvNumbers(), value), TNumberRead::Ok) << text;
    EXPECT_DOUBLE_EQ(value, 1200.5) << text;
  }
}
