// The air of a schedule row typed as text and shown as text.
#include <gtest/gtest.h>

#include <stdexcept>

#include "schedule/core/AirText.h"

using namespace tarvex;

namespace {

// Air given as a density; the other fields keep their defaults.
TRowAir Density(double density) {
  TRowAir air;
  air.Kind = TAirKind::Density;
  air.Density = density;
  return air;
}

// Site conditions in the units the texts use: °C, m and %.
TRowAir Conditions(double temperature, double altitude, double humidity) {
  TRowAir air;
  air.Kind = TAirKind::Conditions;
  air.Temperature = temperature;
  air.Altitude = altitude;
  air.Humidity = humidity;
  return air;
}

}  // namespace

TEST(AirCellText, ReadsWhatUsersType) {
  // A default TRowAir stands for the catalogue's air, read from the word in any case, with spaces
  // around it, or from an empty cell; conditions may come in any order, and a missing altitude or
  // humidity reads as 0.
  const struct {
    const char* text;
    TRowAir air;
  } cases[] = {
      {"catalogue", {}},
      {"  Catalogue ", {}},
      {"", {}},
      {"1.15 kg/m³", Density(1.15)},
      {"1.15kg/m3", Density(1.15)},
      {"1.15", Density(1.15)},
      {"35 °C, 1500 m, 40 %", Conditions(35, 1500, 40)},
      {"1500m,35C", Conditions(35, 1500, 0)},
      {"-10 °C", Conditions(-10, 0, 0)},
      {"20 c, 50%", Conditions(20, 0, 50)},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseAirCellText(c.text), c.air) << c.text;
}

// Refused: no number, a zero or negative density, a unit of no known kind, a repeated part, an
// altitude without a temperature, humidity over 100 %, an altitude out of range and another
// language's separator.
TEST(AirCellText, RefusesWhatNamesNoAir) {
  for (const char* text : {"abc", "0 kg/m³", "-1.2", "1.2 kg", "35 °C, 1500 m, 1500 m", "1500 m", "35 °C, 120 %",
                           "35 °C, 20000 m", "35 °C; 1500 m"})
    EXPECT_THROW(ParseAirCellText(text), std::invalid_argument) << text;
}

// The cell in a language with a decimal comma: its numbers take the comma,
// its conditions are separated by ";", and a text of another language is
// refused with the language's own examples.
TEST(AirCellText, ReadsAndWritesTheLanguagesNumbers) {
  // Both formats take a decimal comma; German groups thousands with points and French with spaces,
  // as the cases show.
  const TNumberFormat& german = NumberFormatOf(TLanguage::German);
  const TNumberFormat& french = NumberFormatOf(TLanguage::French);
  const struct {
    const TNumberFormat* format;
    const char* text;
    TRowAir air;
  } cases[] = {
      {&german, "1,15 kg/m³", Density(1.15)},
      {&german, "35,5 °C; 1.500 m; 40 %", Conditions(35.5, 1500, 40)},
      {&french, "35 °C; 1 500 m", Conditions(35, 1500, 0)},
      {&french, "1,204", Density(1.204)},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseAirCellText(c.text, *c.format), c.air) << c.text;
  // Texts in the default format fail under German, and a German-style text fails in the default
  // format.
  for (const char* text : {"1.15 kg/m³", "35 °C, 1500 m, 40 %", "35.5 °C"})
    EXPECT_THROW(ParseAirCellText(text, german), std::invalid_argument) << text;
  EXPECT_THROW(ParseAirCellText("1,15 kg/m³"), std::invalid_argument);
  EXPECT_THROW(ParseAirCellText("1 500 m, 35 °C"), std::invalid_argument);
  try {
    ParseAirCellText("abc", german);
    ADD_FAILURE() << "abc was read";
  } catch (const std::invalid_argument& error) {
    // The message's examples use the language's own decimal comma and semicolon.
    EXPECT_STREQ(error.what(), "Air must be \"catalogue\", a density such as \"1,15 kg/m³\" or the site's conditions "
                               "such as \"35 °C; 1500 m; 40 %\".");
  }
  // The writer puts no thousands grouping in the altitude: 1500 m, not 1.500 m.
  EXPECT_EQ(AirCellText(Conditions(-12.5, 1500, 40), german), "-12,5 °C; 1500 m; 40 %");
  // Text written in French reads back in French to the same air.
  for (const TRowAir& air : {Density(1.204), Conditions(-12.5, 0, 65.5)})
    EXPECT_EQ(ParseAirCellText(AirCellText(air, french), french), air);
}

TEST(AirCellText, ShowsWhatItReadsBack) {
  // Each kind round-trips through the default format.
  for (const TRowAir& air : {TRowAir{}, Density(1.15), Conditions(35, 1500, 40), Conditions(-12.5, 0, 0)})
    EXPECT_EQ(ParseAirCellText(AirCellText(air)), air) << AirCellText(air);
  EXPECT_EQ(AirCellText(Conditions(35, 1500, 40)), "35 °C, 1500 m, 40 %");
  // A density is shown to four decimals; for conditions it is worked out from them, and dry air at
  // 20 °C at sea level starts with 1.20.
  EXPECT_EQ(AirDensityText(Density(1.15)), "1.1500 kg/m³");
  EXPECT_EQ(AirDensityText(Conditions(20, 0, 0)).substr(0, 4), "1.20");
}
