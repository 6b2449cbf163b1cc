/*
 * Checks how TFan reads a catalogue file and then one model section of it. LoadCatalogue sets
 * Status, Header and the Models list, and SelectModel then fills ModelData, Coeffs and FitStatus
 * for the named section. Each test writes its text to a TempCatalogue, loads it, and compares the
 * fields, statuses and messages with expected values. SelectModel is only ever called after
 * LoadCatalogue. Several tests select a good model first, so that a failing selection can be
 * checked against the data it leaves behind. Faults in converting a number are expected as
 * EConvertError, and faults in the data as a status.
 */
#include <gtest/gtest.h>

#include "common/NumberConvert.h"
#include "fan/Fan.h"
#include "tests/fan/TempCatalogue.h"

using namespace tarvex;
using tarvex::test::kExampleCatalogue;
using tarvex::test::TempCatalogue;

namespace {

// A fan with the messages it showed.
struct RecordingFan : TFan {
  // Each text passed to OnMessage, in order. The tests compare the whole list, so a failing
  // selection must show exactly one message.
  std::vector<std::string> messages;
  RecordingFan() {
    // The lambda captures this, so a copy of a RecordingFan would still push onto the original's
    // list.
    OnMessage = [this](const std::string& text) { messages.push_back(text); };
  }
};

// A header naming maker M plus one section [M1] holding the given keys, which is the name the
// tests then select.
std::string Catalogue(std::string_view modelSection) {
  return "[Catalog]\nMaker=M\n\n[M1]\n" + std::string(modelSection);
}

}  // namespace

TEST(FanLoad, WorkedExampleHeaderAndModels) {
  TempCatalogue file(kExampleCatalogue);
  TFan fan;
  // A fresh fan reports fsNotLoaded until a catalogue is read.
  EXPECT_EQ(fan.Status, fsNotLoaded);
  fan.LoadCatalogue(file.Path());
  EXPECT_EQ(fan.Status, fsReady);
  EXPECT_EQ(fan.Header.Maker, "Example Air Movers");
  EXPECT_EQ(fan.Header.Density, 1.2);
  EXPECT_EQ(fan.Header.Kind, 2);
  // Models lists the model sections in file order, without the header section.
  EXPECT_EQ(fan.Models, (std::vector<std::string>{"BX-315", "BX-400"}));
}

TEST(FanLoad, WorkedExampleBx315StaticPressuresFromTotal) {
  TempCatalogue file(kExampleCatalogue);
  TFan fan;
  fan.LoadCatalogue(file.Path());
  fan.SelectModel("BX-315");
  ASSERT_EQ(fan.Status, fsReady);
  const TFanModel& m = fan.ModelData;
  EXPECT_DOUBLE_EQ(m.Diameter, 0.315);
  EXPECT_EQ(m.RefSpeed, 1450);
  EXPECT_EQ(m.MinSpeed, 900);
  EXPECT_EQ(m.MaxSpeed, 2100);
  EXPECT_NEAR(OutletArea(m), 0.075, 1e-15);
  EXPECT_EQ(m.NominalFlow, 0.95);
  const double expected[] = {802.93, 761.60, 691.73, 583.33, 436.40, 240.93};
  ASSERT_EQ(m.PointCount, 6);
  // Ps holds the catalogue's total pressures less the dynamic pressure at each flow, so the
  // expected values are rounded and checked to within 0.005 Pa.
  for (int j = 0; j < 6; ++j) EXPECT_NEAR(m.Ps[j], expected[j], 0.005) << j;
  EXPECT_EQ(m.Speeds, (std::vector<int>{900, 1150, 1450, 1750, 2100}));
  EXPECT_TRUE(m.HasSpeeds);
  // The curve fit is expected to give four coefficients, with FitStatus 0.
  EXPECT_EQ(fan.Coeffs.size(), 4u);
  EXPECT_EQ(fan.FitStatus, 0);
}

TEST(FanLoad, WorkedExampleBx400PlainKeys) {
  TempCatalogue file(kExampleCatalogue);
  TFan fan;
  fan.LoadCatalogue(file.Path());
  fan.SelectModel("bx-400");
  ASSERT_EQ(fan.Status, fsReady);
  const TFanModel& m = fan.ModelData;
  // The section is found regardless of case, but ModelName keeps the spelling passed to
  // SelectModel.
  EXPECT_EQ(m.ModelName, "bx-400");  // the name as requested
  EXPECT_NEAR(OutletArea(m), 0.16, 1e-15);
  EXPECT_EQ(m.MinSpeed, 1400);
  EXPECT_EQ(m.MaxSpeed, 1400);
  EXPECT_EQ(m.NominalFlow, 1.6);
  EXPECT_EQ(m.Pw, (std::vector<double>{1.3, 1.3, 1.3, 1.3, 1.3}));
  EXPECT_EQ(m.Lw, (std::vector<double>{86, 87, 87, 87, 87}));
  EXPECT_FALSE(m.HasSpeeds);
}

TEST(FanLoad, AnEmptyCatalogueFileIsReadAsACatalogueWithoutModels) {
  TempCatalogue empty("");
  TFan fan;
  fan.LoadCatalogue(empty.Path());
  EXPECT_EQ(fan.Status, fsReady);
  EXPECT_TRUE(fan.Models.empty());
  // FindModel on an empty model list must return without throwing.
  EXPECT_NO_THROW(fan.FindModel(1, 250));
}

TEST(FanLoad, CatalogueOpeningFaults) {
  TFan fan;
  fan.LoadCatalogue("/nonexistent/folder/none.tfn");
  EXPECT_EQ(fan.Status, fsFileNotFound);
  EXPECT_TRUE(fan.Models.empty());

  // Only the first section named Catalog, matched regardless of case, is taken as the header and
  // left out of Models. The later [Catalog] stays a model.
  TempCatalogue noHeader("[a]\nQa=1,2\n[catalog]\nMaker=x\n[b]\nQa=1,2\n[Catalog]\n");
  fan.LoadCatalogue(noHeader.Path());
  EXPECT_EQ(fan.Models, (std::vector<std::string>{"a", "b", "Catalog"}));  // only the first header is removed

  TempCatalogue headerless("[only]\nKind=nonsense\nDensity=abc\n");
  TFan other;
  other.LoadCatalogue(headerless.Path());
  EXPECT_EQ(other.Models, std::vector<std::string>{"only"});
  // Without a header the defaults stand: Density 1.2 and Kind 0. The unreadable Kind and Density
  // here sit in a model section and do not reach the header.
  EXPECT_EQ(other.Header.Density, 1.2);
  EXPECT_EQ(other.Header.Kind, 0);
}

TEST(FanLoad, MissingSectionChangesNothing) {
  TempCatalogue file(std::string(kExampleCatalogue) + std::string("\n[Empty]\n"));
  TFan fan;
  fan.LoadCatalogue(file.Path());
  fan.SelectModel("BX-315");
  const TFanModel before = fan.ModelData;
  // Neither an unknown name nor a section with no keys touches ModelData. Only Status and
  // ModelValid report the failure.
  for (const char* name : {"nope", "Empty"}) {
    fan.SelectModel(name);
    EXPECT_EQ(fan.Status, fsModelNotFound) << name;
    EXPECT_FALSE(fan.ModelValid);
    EXPECT_EQ(fan.ModelData.ModelName, before.ModelName);
    EXPECT_EQ(fan.ModelData.Ps, before.Ps);
  }
}

TEST(FanLoad, RejectedModelListUsesBuiltInValues) {
  // The Model line has six items where the example has seven. The whole line is then rejected, so
  // the built-in values stand, and the nominal flow is taken from the points instead.
  TempCatalogue file(Catalogue("Model=315,1450,900,2100,300,250\nQa=0.4,0.6,0.8,1.0,1.2\nPs=5,4,3,2,1\nPw=1\nLw=80\n"));
  TFan fan;
  fan.LoadCatalogue(file.Path());
  fan.SelectModel("M1");
  // The status is fsDataError, yet the model is still marked valid.
  EXPECT_EQ(fan.Status, fsDataError);
  EXPECT_TRUE(fan.ModelValid);
  EXPECT_EQ(fan.ModelData.Diameter, 0.5);
  EXPECT_EQ(fan.ModelData.OutletA, 0.5);
  EXPECT_EQ(fan.ModelData.RefSpeed, 1360);
  EXPECT_EQ(fan.ModelData.MaxSpeed, 1360);
  EXPECT_EQ(fan.ModelData.NominalFlow, 0.8);  // point trunc(2·5/3) = 3
}

TEST(FanLoad, StopsWithStatusAndMessageKeepingOlderData) {
  struct Case {
    const char* section;
    int status;
    const char* message;
  };
  // The cases are a Model line with zero outlet sizes, a single point, no pressure list, and a
  // pressure list shorter than Qa.
  const Case cases[] = {
      {"Model=315,1450,900,2100,0,0,0.95\nQa=1,2\nPs=1,2\n", fsDataError, "Bad area specification..."},
      {"Qa=1\nPs=1\n", fsVolumeRangeError, "Not enough data points..."},
      {"Qa=1,2,3\nPw=1\n", fsDataError, "Pressure not specified..."},
      {"Qa=1,2,3\nPs=5,4\n", fsDataError, "Pressure not specified..."},  // a point without a pressure
  };
  for (const auto& c : cases) {
    // The bad section is appended after the example. BX-315 is selected first, so its Coeffs can
    // be checked to survive the failing selection while ModelName takes the new name.
    TempCatalogue file(std::string(kExampleCatalogue) + ("\n[Bad]\n" + std::string(c.section)));
    RecordingFan fan;
    fan.LoadCatalogue(file.Path());
    fan.SelectModel("BX-315");
    const std::vector<double> coeffs = fan.Coeffs;
    fan.SelectModel("Bad");
    EXPECT_EQ(fan.Status, c.status) << c.section;
    EXPECT_EQ(fan.messages, std::vector<std::string>{c.message}) << c.section;
    EXPECT_FALSE(fan.ModelValid);
    EXPECT_EQ(fan.ModelData.ModelName, "Bad");
    EXPECT_EQ(fan.Coeffs, coeffs);
  }
}

TEST(FanLoad, BadAreaKeepsThePointsOfTheModelBefore) {
  // The bad Model line stops the selection before Qa is read, so BX-315's six points, starting at
  // 0.4, are still there.
  TempCatalogue file(std::string(kExampleCatalogue) + std::string("\n[Bad]\nModel=1,2,3,4,0,0,5\nQa=7,8,9\n"));
  TFan fan;
  fan.LoadCatalogue(file.Path());
  fan.SelectModel("BX-315");
  fan.SelectModel("Bad");
  EXPECT_EQ(fan.ModelData.PointCount, 6);
  EXPECT_EQ(fan.ModelData.Qa.front(), 0.4);
}

TEST(FanLoad, ListRulesOfTheKeys) {
  TempCatalogue file(Catalogue("Model=315,1450,900,2100,300,0,0.95\nSpeed=900 ,1450\nQa=1.0, 2.0 ,3.0,4.0\n"
                               "Pt=1,,3,4\nPs=9,9,9,9\nPw=1,2\nLw=1,2,3,4,5,6,7\n"));
  TFan fan;
  fan.LoadCatalogue(file.Path());
  fan.SelectModel("M1");
  ASSERT_TRUE(fan.ModelValid);
  const TFanModel& m = fan.ModelData;
  // A zero second outlet size makes the outlet round, using the first size as its diameter: π/4 ·
  // 0.3² ≈ 0.0707 m².
  EXPECT_NEAR(OutletArea(m), 0.7853981633974483 * 0.09, 1e-15);  // round outlet of 0.3 m
  EXPECT_EQ(m.Speeds, (std::vector<int>{0, 1450}));
  EXPECT_EQ(m.Qa, (std::vector<double>{1, 2, 3, 4}));
  EXPECT_LT(m.Ps[1], 0);  // the empty inner Pt item is 0, less the dynamic pressure
  // A Pw list shorter than Qa is padded with its last value, and an Lw list longer than Qa is cut
  // to the point count.
  EXPECT_EQ(m.Pw, (std::vector<double>{1, 2, 2, 2}));
  EXPECT_EQ(m.Lw, (std::vector<double>{1, 2, 3, 4}));
}

TEST(FanLoad, ConversionErrorsReachTheCaller) {
  // Every bad item here is the last of its list, where a failed conversion raises instead of
  // reading as 0.
  const char* sections[] = {"Qa=1,x\nPs=1,2\n", "Qa=1,2\nPt=1,2,x\n", "Qa=1,2\nPs=1,2\nPw=1,y\n",
                            "Speed=900,fast\nQa=1,2\nPs=1,2\n"};
  for (const char* section : sections) {
    TempCatalogue file(Catalogue(section));
    TFan fan;
    fan.LoadCatalogue(file.Path());
    EXPECT_THROW(fan.SelectModel("M1"), EConvertError) << section;
    // The exception leaves Status at fsReady from the load.
    EXPECT_EQ(fan.Status, fsReady);
    EXPECT_FALSE(fan.ModelValid);
  }
}

// A catalogue number that underflows to 0 is as suspect as one that overflows.
TEST(FanLoad, UnderflowingCatalogueNumberIsAConversionError) {
  const char* sections[] = {"Qa=1e-400,2\nPs=1,2\n", "Qa=1,2\nPs=1,2\nPw=1,1e-400\n", "Qa=1,2\nPt=1,1e-400\n",
                            "Qa=1,2\nPs=1,2\nLw=1e309\n"};
  for (const char* section : sections) {
    TempCatalogue file(Catalogue(section));
    TFan fan;
    fan.LoadCatalogue(file.Path());
    // A try block rather than EXPECT_THROW, so the message can be checked. Reaching ADD_FAILURE
    // means nothing was raised.
    try {
      fan.SelectModel("M1");
      ADD_FAILURE() << section;
    } catch (const EConvertError& e) {
      EXPECT_NE(std::string(e.what()).find("is out of range"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fan.ModelValid);
  }
}

// Data whose pressures, air power or fit overflow would carry NaN or infinity
// into every figure: the load stops as a data error.
TEST(FanLoad, DataBeyondTheRangeOfNumbersIsADataError) {
  // Each number is readable on its own, but a figure derived from it overflows: the dynamic
  // pressure of DBL_MAX m³/s, flow times pressure near 1e300, powers of 1e150 in the fit, or
  // pressures at 1.7e308.
  const char* sections[] = {"Qa=1,1.7976931348623157e308\nPt=100,50\n", "Qa=1e300,2e300,3e300\nPs=100,90,50\n",
                            "Qa=1e150,2e150\nPs=1,1\n",
                            "Qa=1,2,3\nPs=1.7e308,1.7e308,1.7e308\n"};
  for (const char* section : sections) {
    TempCatalogue file(Catalogue(section));
    TFan fan;
    fan.LoadCatalogue(file.Path());
    fan.SelectModel("M1");
    EXPECT_EQ(fan.Status, fsDataError) << section;
    EXPECT_FALSE(fan.ModelValid) << section;
  }
}

// A model without Pw or Lw must not inherit the powers of the model loaded before.
TEST(FanLoad, MissingPowerListDoesNotKeepTheModelBefore) {
  TempCatalogue file(std::string(kExampleCatalogue) + std::string("\n[NoPower]\nQa=0.4,0.6\nPs=5,4\n"));
  TFan fan;
  fan.LoadCatalogue(file.Path());
  fan.SelectModel("BX-315");
  fan.SelectModel("NoPower");
  // The two points give two zeros in each list.
  EXPECT_EQ(fan.ModelData.Pw, (std::vector<double>{0, 0}));
  EXPECT_EQ(fan.ModelData.Lw, (std::vector<double>{0, 0}));
}

// A Qa list far longer than 2047 characters is read whole.
TEST(FanLoad, LongListsAreNotCut) {
  std::string flows, pressures;
  for (int i = 1; i <= 1000; ++i) {
    // std::to_string prints 0.001 as "0.001000", so the Qa line comes to about 9000 characters.
    flows += (i > 1 ? "," : "") + std::to_string(i * 0.001);
    pressures += (i > 1 ? "," : "") + std::to_string(2000 - i);
  }
  TempCatalogue file(Catalogue("Qa=" + flows + "\nPs=" + pressures + "\n"));
  TFan fan;
  fan.LoadCatalogue(file.Path());
  fan.SelectModel("M1");
  EXPECT_EQ(fan.ModelData.PointCount, 1000);
}

// Quotes, blanks, line ends and a byte-order mark; a file name with a dot before ".tfn" loads that very file.
TEST(FanLoad, ProfileSyntaxAndDottedFileName) {
  // The text holds a UTF-8 byte-order mark, CRLF and lone CR line ends, blanks around the key and
  // value, double and single quotes, a line without '=', and a section name padded with blanks.
  TempCatalogue file("\xEF\xBB\xBF[Catalog]\r\n  Maker =  \"Quoted Maker\"  \r\nRange='x'\rnot a key\n"
                     "[ Spaced ]\nQa=1,2\nPs=2,1\n",
                     "Acme.old.tfn");
  TFan fan;
  fan.LoadCatalogue(file.Path());
  EXPECT_EQ(fan.Header.Maker, "Quoted Maker");
  EXPECT_EQ(fan.Header.Range, "x");
  EXPECT_EQ(fan.Models, std::vector<std::string>{"Spaced"});
  // The padded section name is matched trimmed and regardless of case.
  fan.SelectModel("spaced");
  EXPECT_TRUE(fan.ModelValid);
}

TEST(FanLoad, Windows1252TextBecomesUtf8) {
  // The literal is split after \xFC so that the hex escape does not swallow the following 'f'. In
  // Windows-1252, 0xF6 is ö and 0xFC is ü.
  TempCatalogue file("[Catalog]\nMaker=K\xF6ln L\xFC" "fter\n");
  TFan fan;
  fan.LoadCatalogue(file.Path());
  EXPECT_EQ(fan.Header.Maker, "Köln Lüfter");
}
