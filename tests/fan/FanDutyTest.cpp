/*
 * Tests the fan model's duty arithmetic on the example catalogue. It covers segment location in
 * the flow tables, the fan laws for flow, pressure, power and sound, and the flow window widened
 * by a margin. It also covers speed solving with rounding up to a listed speed, clamping to the
 * speed band, and the model search. Each test loads a catalogue and selects a model before asking
 * for any figure, because SolveSpeed and the pressure queries work on the selected model's data
 * and leave their verdict in Status.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fan/Fan.h"
#include "fan/Maths.h"
#include "tests/fan/TempCatalogue.h"

using namespace tarvex;
using tarvex::test::kExampleCatalogue;
using tarvex::test::TempCatalogue;

namespace {

// Load reads the file again each time, then selects the model and stops the test if that model is
// not valid.
class FanDuty : public ::testing::Test {
 protected:
  TempCatalogue file{kExampleCatalogue};
  TFan fan;
  void Load(const char* model) {
    fan.LoadCatalogue(file.Path());
    fan.SelectModel(model);
    ASSERT_TRUE(fan.ModelValid);
  }
  // A duty that lies on the model's curve at the given speed.
  std::pair<double, double> DutyOnCurve(double refFlow, double speed) {
    // Flow scales with speed: 0.9 m³/s at the 1450 rpm reference is 0.9 × 1200 / 1450 ≈ 0.745 m³/s
    // at 1200 rpm. The pressure is read off the curve at that speed, so SolveSpeed should recover
    // 1200.
    const double flow = refFlow * speed / fan.ModelData.RefSpeed;
    return {flow, fan.StaticPressureAt(flow, speed)};
  }
};

}  // namespace

TEST(Locate, ExtrapolatesAlongTheEndSegments) {
  const std::vector<double> table{0.4, 0.6, 0.8, 1.0};
  // Outside the table the end segment is extended: (0.3 − 0.4) / 0.2 = −0.5 on segment 0, and (1.1
  // − 0.8) / 0.2 = 1.5 on segment 2.
  const TLocation below = Locate(table, 4, 0.3);
  EXPECT_EQ(below.Index, 0);
  EXPECT_NEAR(below.Fraction, -0.5, 1e-12);
  const TLocation above = Locate(table, 4, 1.1);
  EXPECT_EQ(above.Index, 2);
  EXPECT_NEAR(above.Fraction, 1.5, 1e-12);
  const TLocation inside = Locate(table, 4, 0.7);
  EXPECT_EQ(inside.Index, 1);
  EXPECT_NEAR(inside.Fraction, 0.5, 1e-12);
  // A falling table works too. A value on a flat segment gives a fraction of 0.
  const TLocation falling = Locate({5, 4, 3}, 3, 3.5);
  EXPECT_EQ(falling.Index, 1);
  EXPECT_NEAR(falling.Fraction, 0.5, 1e-12);
  EXPECT_EQ(Locate({2, 2, 3}, 3, 2).Fraction, 0);
}

TEST_F(FanDuty, FanLawsScalePowerAndSound) {
  Load("BX-315");
  fan.SetOperatingFlow(0.8, 1450);
  EXPECT_NEAR(fan.RefShaftPower(), 0.84, 1e-12);
  // Power goes with the cube of speed, so doubling the speed from 1450 to 2900 multiplies it by 8.
  EXPECT_NEAR(fan.ShaftPower(2900), 8 * 0.84, 1e-12);
  EXPECT_DOUBLE_EQ(fan.SoundPower(1450), fan.RefSoundPower());
  // Doubling the speed adds 15.05 dB, which is 50·log10(2).
  EXPECT_NEAR(fan.SoundPower(2900) - fan.RefSoundPower(), 15.05, 0.005);
  // A speed of 0 gives a sound power of 0 and marks the fan fsDataError.
  EXPECT_EQ(fan.SoundPower(0), 0);
  EXPECT_EQ(fan.Status, fsDataError);
  double flow = 1, pressure = 100;
  // Flow goes with the speed ratio and pressure with its square: 1 → 2 and 100 → 400 when the
  // speed doubles.
  TFan::ApplyFanLaws(flow, pressure, 1000, 2000);
  EXPECT_EQ(flow, 2);
  EXPECT_EQ(pressure, 400);
}

TEST_F(FanDuty, FlowInRangeWidensTheDataByTheMargin) {
  Load("BX-315");  // flows 0.4 to 1.4 at 1450 rpm
  struct Case { double refFlow; bool inside; };
  // The margin is a fraction of the data's flow span: 0.05 × (1.4 − 0.4) = 0.05, so the window
  // runs from 0.35 to 1.45.
  const Case cases[] = {{1.449, true}, {1.451, false}, {0.351, true}, {0.349, false}};
  for (const auto& c : cases) EXPECT_EQ(fan.FlowInRange(c.refFlow, 1450, 0.05), c.inside) << c.refFlow;
}

TEST_F(FanDuty, SolvedSpeedIsRaisedToTheNextListedSpeed) {
  Load("BX-315");
  auto [flow, pressure] = DutyOnCurve(0.9, 1200);
  const double duty = flow;
  double root = 0;
  // SolveSpeed writes the exact solved speed to root and returns the next listed speed up: 1200
  // lies between 1150 and 1450, so 1450 is returned.
  const double speed = fan.SolveSpeed(flow, pressure, root);
  EXPECT_EQ(fan.Status, fsReady);
  EXPECT_EQ(speed, 1450);
  EXPECT_NEAR(root, 1200, 1e-3);
  // The flow argument is rewritten to the duty's flow at the returned speed, while fan.Flow keeps
  // the duty as given.
  EXPECT_NEAR(flow, duty * 1450 / root, 1e-12);
  EXPECT_EQ(fan.Flow, duty);  // the field keeps the duty as given
}

TEST_F(FanDuty, RootAboveEveryListedSpeedTakesTheLast) {
  TempCatalogue three(std::string(kExampleCatalogue) + "\n[Three]\nModel=315,1450,900,2100,300,250,0.95\n"
                      "Speed=900,1150,1450\nQa=0.4,0.6,0.8,1.0,1.2,1.4\nPt=820,800,760,690,590,450\nPw=1\nLw=80\n");
  fan.LoadCatalogue(three.Path());
  fan.SelectModel("Three");
  auto [flow, pressure] = DutyOnCurve(0.9, 1500);
  double root = 0;
  // A root of 1500 rpm is above the last listed speed, 1450, so 1450 is returned rather than
  // nothing.
  EXPECT_EQ(fan.SolveSpeed(flow, pressure, root), 1450);
  EXPECT_NEAR(root, 1500, 1e-3);
}

TEST_F(FanDuty, SpeedBandOfTheWholeIntegerRangeDoesNotOverflow) {
  TempCatalogue wide(std::string(kExampleCatalogue) + "\n[Wide]\nModel=315,1450,-2147483648,2147483647,300,250,0.95\n"
                     "Qa=0.4,0.6,0.8,1.0,1.2,1.4\nPt=820,800,760,690,590,450\nPw=1\nLw=80\n");
  fan.LoadCatalogue(wide.Path());
  fan.SelectModel("Wide");
  ASSERT_TRUE(fan.ModelValid);
  ASSERT_EQ(fan.ModelData.MinSpeed, -2147483647 - 1);
  auto [flow, pressure] = DutyOnCurve(0.9, 1200);
  double root = 0;
  // The band spans the whole int range, and with no Speed list the returned speed equals the root
  // itself.
  const double speed = fan.SolveSpeed(flow, pressure, root);
  EXPECT_EQ(fan.Status, fsReady);
  EXPECT_NEAR(root, 1200, 1e-3);
  EXPECT_NEAR(speed, 1200, 1e-3);
}

TEST_F(FanDuty, SpeedFarBelowTheBandIsClamped) {
  Load("BX-400");  // 1400 rpm fixed: band 1260..1540
  struct Case { double speed; int status; double returned; };
  // The band is 1400 ± 10 %. At 1190 or 1680 rpm the fan is marked fsSpeedRangeError and the
  // reference speed is returned, while 1330 rpm is returned as solved.
  const Case cases[] = {{0.85 * 1400, fsSpeedRangeError, 1400}, {0.95 * 1400, fsReady, 0.95 * 1400},
                        {1.2 * 1400, fsSpeedRangeError, 1400}};
  for (const auto& c : cases) {
    auto [flow, pressure] = DutyOnCurve(1.6, c.speed);
    double root = 0;
    const double speed = fan.SolveSpeed(flow, pressure, root);
    EXPECT_EQ(fan.Status, c.status) << c.speed;
    EXPECT_NEAR(speed, c.returned, 1e-3) << c.speed;
  }
}

TEST_F(FanDuty, DutyOutsideTheDataIsAVolumeRangeError) {
  Load("BX-400");  // flows 0.8 to 2.4, widened to 2.48
  auto [flow, pressure] = DutyOnCurve(2.6, 1400);
  double root = 0;
  // The speed is still solved at about 1400 rpm, but the flow lies beyond 2.48, so the status
  // reports the volume range.
  EXPECT_NEAR(fan.SolveSpeed(flow, pressure, root), 1400, 1e-3);
  EXPECT_EQ(fan.Status, fsVolumeRangeError);
}

TEST_F(FanDuty, PressureIndices) {
  Load("BX-400");
  EXPECT_EQ(fan.MaxPressureIndex(), 0);
  EXPECT_EQ(fan.MinPressureIndex(), 4);
  // Ps is overwritten directly to test the index searches. A tie for the highest pressure keeps
  // the first index.
  fan.ModelData.Ps = {0, 5, 3, 1, 2};
  EXPECT_EQ(fan.MinPressureIndex(), 0);
  fan.ModelData.Ps = {4, 5, 5, -1, 2};
  EXPECT_EQ(fan.MaxPressureIndex(), 1);
  EXPECT_EQ(fan.MinPressureIndex(), 4);
}

TEST(FanSearch, FindPicksTheModelWhoseNominalFlowLiesClosest) {
  TempCatalogue file(kExampleCatalogue);
  TFan fan;
  fan.LoadCatalogue(file.Path());
  // FindModel returns the chosen index and leaves that model selected in ModelData.
  EXPECT_EQ(fan.FindModel(1.0, 480), 0);
  EXPECT_EQ(fan.ModelData.ModelName, "BX-315");
  EXPECT_EQ(fan.FindModel(1.6, 780), 1);
  EXPECT_EQ(fan.ModelData.ModelName, "BX-400");
}

TEST(FanSearch, EqualDeviationsKeepTheFirstModel) {
  const std::string model = "Qa=0.4,0.6,0.8,1.0,1.2,1.4\nPs=800,760,690,580,440,240\nPw=1\nLw=80\n";
  TempCatalogue file("[Catalog]\n[A]\n" + model + "[B]\n" + model);
  TFan fan;
  fan.LoadCatalogue(file.Path());
  // Two identical models deviate equally, and the earlier one wins.
  EXPECT_EQ(fan.FindModel(0.85, 680), 0);
}

TEST(FanSearch, BrokenModelsAreSkippedAndAMissingFileIsNotSearched) {
  TempCatalogue file(std::string("[Catalog]\n[Broken]\nQa=1\n") + std::string(kExampleCatalogue).substr(10));
  TFan fan;
  int messages = 0;
  fan.OnMessage = [&](const std::string&) { ++messages; };
  fan.LoadCatalogue(file.Path());
  // The broken section costs one message and shifts the good model to index 1.
  EXPECT_EQ(fan.FindModel(1.0, 480), 1);
  EXPECT_EQ(messages, 1);

  TFan missing;
  missing.LoadCatalogue("/nonexistent.tfn");
  // With no file, the search returns −1 and no model is valid.
  EXPECT_EQ(missing.FindModel(1.0, 480), -1);
  EXPECT_FALSE(missing.ModelValid);
}

// Find once answered the best model even where its Model list was rejected
// (its reload ends "Data error", Find returned -1) though another qualified.
TEST(FanSearch, AModelThatCannotBeLoadedIsPassedOver) {
  const std::string curve = "Qa=0.8,1.2,1.6,2.0,2.4\nPs=900,860,780,640,420\nPw=1.6\nLw=86,87\n";
  // The rejected section's Model list lacks its seventh value, so that model is skipped and the
  // valid one is chosen.
  TempCatalogue file("[Catalog]\n[Good]\nModel=400,1400,1000,1800,400,400,1.2\n" + curve +
                     "[Rejected]\nModel=400,1400,1000,1800,400,400\n" + curve);
  TFan fan;
  fan.LoadCatalogue(file.Path());
  EXPECT_EQ(fan.FindModel(1.6, 780), 0);
  EXPECT_EQ(fan.Status, fsReady);
  EXPECT_EQ(fan.ModelData.ModelName, "Good");
}

// The search goes by deviation; asked to, it takes a model within its speed
// limits before a nearer one beyond them.
TEST(FanSearch, SpeedLimitsFirstPrefersAModelWithinItsLimits) {
  const std::string curve = "Qa=0.8,1.2,1.6,2.0,2.4\nPs=900,860,780,640,420\nPw=1.6\nLw=86,87\n";
  // At 1.76 m³/s and 943.8 Pa both run at 1540 rpm: Near above its 1500 rpm
  // limit (deviation 0.44), Far within its limits (0.66).
  TempCatalogue file("[Catalog]\n[Near]\nModel=400,1400,1000,1500,400,400,1.2\n" + curve +
                     "[Far]\nModel=400,1400,1000,1800,400,400,1.0\n" + curve);
  for (const bool limitsFirst : {false, true}) {
    TFan fan;
    fan.SpeedLimitsFirst = limitsFirst;
    fan.LoadCatalogue(file.Path());
    // Without the flag the smaller deviation wins (Near). With it, the model within its speed
    // limits wins (Far).
    EXPECT_EQ(fan.FindModel(1.76, 943.8), limitsFirst ? 1 : 0) << limitsFirst;
  }
}

// A nominal flow or reference speed of 0 must give a status, not a NaN.
TEST(FanSearch, ZeroNominalFlowOrRefSpeedIsADataError) {
  // The first section gives a nominal flow of 0 as the Model list's last value; the second sets
  // RefSpeed to 0.
  const char* sections[] = {"Model=315,1450,900,2100,300,250,0\nQa=0,0.6,0.8\nPs=800,700,500\nPw=1\nLw=80\n",
                            "RefSpeed=0\nQa=0.4,0.6,0.8\nPs=800,700,500\nPw=1\nLw=80\n"};
  for (const char* section : sections) {
    TempCatalogue file(std::string("[Catalog]\n[M]\n") + section);
    TFan fan;
    fan.LoadCatalogue(file.Path());
    fan.SelectModel("M");
    double flow = 0.5, pressure = 600, root = 0;
    const double speed = fan.SolveSpeed(flow, pressure, root);
    EXPECT_EQ(fan.Status, fsDataError) << section;
    // Even with a data error, the returned speed must be a finite number.
    EXPECT_TRUE(std::isfinite(speed));
  }
}
