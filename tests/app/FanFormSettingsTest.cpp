/*
 * Tests how the Fan Selector's duty, catalogue, model and display units are saved to and loaded
 * from a settings file in a temporary folder. A recording target captures the values a load hands
 * to the window and the order of the calls. A fixed source supplies what a save writes. The cases
 * are first-run defaults, a round trip, a value of the wrong type that stops a load midway, text
 * that is no number stopping a save midway, non-finite duties falling back to defaults, and unit
 * indexes stored as strings.
 */
#include "app/FanFormSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/NumberConvert.h"
#include "platform/SettingsStore.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;
using tarvex::test::TempFolder;
using tarvex::test::WriteFile;

namespace {

// Records what a load hands to the window, in order.
struct RecordingTarget : TFanFormSettingsTarget {
  // Each setter records its own name as well as the value, so a test can compare the whole
  // sequence of calls and not just the last values.
  void SetVolume(double v) override { calls.push_back("Volume"), volume = v; }
  void SetPStatic(double v) override { calls.push_back("PStatic"), pStatic = v; }
  void SetCatalogue(const std::string& name) override { calls.push_back("Catalogue"), catalogue = name; }
  void SetModel(const std::string& name) override { calls.push_back("Model"), model = name; }
  void SetVolUnits(int i) override { calls.push_back("VolUnits"), units[0] = i; }
  void SetPStaticUnits(int i) override { calls.push_back("PStaticUnits"), units[1] = i; }
  void SetSpeedUnits(int i) override { calls.push_back("SpeedUnits"), units[2] = i; }
  std::vector<std::string> calls;
  double volume = 0, pStatic = 0;
  // These starting values are ones no load gives, so a setter that was never called can be told
  // apart from one that was.
  std::string catalogue = "unset", model = "unset";
  std::array<int, 3> units = {-1, -1, -1};
};

// The window's values; the static pressure edit may hold text that is not a number.
struct FixedSource : TFanFormSettingsSource {
  double Volume() const override { return 0.5; }
  double PStatic() const override {
    // StrToFloat throws EConvertError on text such as "12a", which makes the save fail exactly at
    // the static pressure.
    if (pStaticText) return StrToFloat(pStaticText);
    return 250.0;
  }
  std::string SelectedCatalogue() const override { return "Acme Fans"; }
  std::string SelectedModel() const override { return "BX-400"; }
  int VolUnits() const override { return 3; }
  int PStaticUnits() const override { return 2; }
  int SpeedUnits() const override { return 1; }
  const char* pStaticText = nullptr;
};

class FanFormSettingsTest : public ::testing::Test {
 protected:
  // Each call builds a new store over the same file, so a check reads what reached the file rather
  // than what one store kept in memory.
  SettingsStore Store() const { return SettingsStore("Software\\Brennix\\Tarvex", file); }
  void WriteSettings(const std::string& values) {
    // The export header and the settings key come before the planted values, so a test can put in
    // values of any type by hand.
    WriteFile(file, "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Brennix\\Tarvex\\Settings]\n" +
                        values);
  }
  TempFolder folder;
  std::string file = folder / "registry.reg";
};

}  // namespace

// The order of the calls is part of the contract: the duty first, then the catalogue and model,
// then the three unit indexes.
TEST_F(FanFormSettingsTest, FirstRunGivesTheDefaultsInTheLoadOrder) {
  RecordingTarget target;
  LoadFanFormSettings(Store(), target);
  EXPECT_EQ(target.calls, (std::vector<std::string>{"Volume", "PStatic", "Catalogue", "Model", "VolUnits",
                                                    "PStaticUnits", "SpeedUnits"}));
  EXPECT_EQ(target.volume, 1.0);
  EXPECT_EQ(target.pStatic, 480.0);
  EXPECT_EQ(target.catalogue, "");
  EXPECT_EQ(target.model, "");
  EXPECT_EQ(target.units, (std::array<int, 3>{0, 1, 0}));
}

TEST_F(FanFormSettingsTest, SavedSettingsComeBack) {
  SettingsStore store = Store();
  SaveFanFormSettings(store, FixedSource());
  RecordingTarget target;
  LoadFanFormSettings(Store(), target);
  EXPECT_EQ(target.volume, 0.5);
  EXPECT_EQ(target.pStatic, 250.0);
  EXPECT_EQ(target.catalogue, "Acme Fans");
  EXPECT_EQ(target.model, "BX-400");
  EXPECT_EQ(target.units, (std::array<int, 3>{3, 2, 1}));
}

TEST_F(FanFormSettingsTest, WrongTypeStopsTheLoadAfterWhatCameBefore) {
  // The volume is a binary value the loader accepts and FanFileName is a string, but FanName is a
  // binary value where a string is expected.
  WriteSettings("\"Volume\"=hex:00,00,00,00,00,00,e0,3f\n\"FanFileName\"=\"Acme\"\n\"FanName\"=hex:01\n");
  RecordingTarget target;
  try {
    LoadFanFormSettings(Store(), target);
    FAIL();
  } catch (const ESettingsStoreError& error) {
    EXPECT_STREQ(error.what(), "Invalid data type for 'FanName'");
  }
  // Values handed over before FanName stay set, while the model and the units keep their
  // sentinels: nothing after the bad value was called.
  EXPECT_EQ(target.volume, 0.5);
  EXPECT_EQ(target.catalogue, "Acme");
  EXPECT_EQ(target.model, "unset");
  EXPECT_EQ(target.units[0], -1);
}

// The source's static pressure throws during conversion, so the save stops after writing the
// volume. Neither the pressure nor the catalogue name after it reaches the file.
TEST_F(FanFormSettingsTest, TextThatIsNoNumberStopsTheSaveAtThatValue) {
  FixedSource source;
  source.pStaticText = "12a";
  SettingsStore store = Store();
  EXPECT_THROW(SaveFanFormSettings(store, source), EConvertError);
  const SettingsStore saved = Store();
  EXPECT_EQ(saved.ReadFloat(kSettingsSection, "Volume", 1.0), 0.5);
  EXPECT_FALSE(saved.ValueExists(kSettingsSection, "PStatic"));
  EXPECT_FALSE(saved.ValueExists(kSettingsSection, "FanFileName"));
}

// A NaN and minus infinity can be written, but the load swaps any non-finite duty for its default.
TEST_F(FanFormSettingsTest, DutyThatIsNoFiniteNumberGivesTheDefault) {
  SettingsStore store = Store();
  store.WriteFloat(kSettingsSection, "Volume", std::numeric_limits<double>::quiet_NaN());
  store.WriteFloat(kSettingsSection, "PStatic", -std::numeric_limits<double>::infinity());
  RecordingTarget target;
  LoadFanFormSettings(Store(), target);
  EXPECT_EQ(target.volume, 1.0);
  EXPECT_EQ(target.pStatic, 480.0);
}

// A unit index saved as a string loads as an integer, and a later save keeps that value a string.
// An index with no earlier value is written as a dword.
TEST_F(FanFormSettingsTest, UnitsSavedAsStringsAreReadAndStayStrings) {
  WriteSettings("\"VolUnits\"=\"3\"\n");
  RecordingTarget target;
  LoadFanFormSettings(Store(), target);
  EXPECT_EQ(target.units[0], 3);
  SettingsStore store = Store();
  SaveFanFormSettings(store, FixedSource());
  EXPECT_EQ(Store().ReadString(kSettingsSection, "VolUnits", ""), "3");
  EXPECT_THROW(Store().ReadString(kSettingsSection, "PStaticUnits", ""), ESettingsStoreError);  // a dword
}
