// The figures of a submittal beyond the operating point: octave-band sound
// and sound pressure, the motor, the ecodesign verdict. Expected values are
// hand computations of the published formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "fan/CatalogueKeys.h"
#include "fan/Ecodesign.h"
#include "fan/MotorData.h"
#include "fan/OctaveSound.h"
#include "fan/SelectionFigures.h"
#include "tests/fan/FigureCatalogue.h"
#include "tests/fan/TempCatalogue.h"

using namespace tarvex;
using tarvex::test::kSelectionCatalogue;
using tarvex::test::TempCatalogue;

namespace {

constexpr std::uint8_t kNone = 0, kFcc = 1, kBcc = 2, kProp = 3, kAxial = 4, kRadial = 5, kMixed = 6;

TEST(OctaveSound, BandsShareOutTheCataloguesAWeightedFigure) {
  struct TCase {
    std::uint8_t Kind;
    double Speed;
    TOctaveBands Expected;  // dB per band for LwA 85
    double Lw;              // their unweighted sum
  } cases[] = {
      {kBcc, 1450, {90.2758, 88.8839, 86.5748, 83.3596, 79.2381, 74.2105, 68.2766, 61.4366}, 94.1971},
      {kFcc, 1000, {89.4034, 88.2752, 86.2330, 83.2845, 79.4299, 74.6690, 69.0020, 62.4288}, 93.6242},
      {kAxial, 2900, {75.0176, 77.4971, 79.1045, 79.8058, 79.6008, 78.4896, 76.4723, 73.5487}, 86.9356},
  };
  for (const auto& c : cases) {
    const auto sound = OctaveSound(85, c.Speed, c.Kind, std::nullopt, {});
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->Estimated);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(sound->Bands[i], c.Expected[i], 5e-5) << int(c.Kind) << " " << i;
    EXPECT_NEAR(AWeightedSum(sound->Bands), 85, 1e-9);
    EXPECT_NEAR(sound->Lw, c.Lw, 5e-5);
  }
  // A model's own spectrum keeps its shape, placed at the same total.
  const TOctaveBands own = {0, 2, 4, 6, 8, 6, 4, 2};
  const auto sound = OctaveSound(85, 1450, kBcc, own, {});
  ASSERT_TRUE(sound);
  EXPECT_FALSE(sound->Estimated);
  EXPECT_NEAR(AWeightedSum(sound->Bands), 85, 1e-9);
  EXPECT_NEAR(sound->Bands[4] - sound->Bands[0], 8, 1e-12);
  // No speed, no spectrum.
  EXPECT_FALSE(OctaveSound(85, 0, kBcc, std::nullopt, {}));
}

TEST(OctaveSound, SoundPressureByDistanceAndDirectivity) {
  EXPECT_NEAR(SoundPressureLevel(85, 1.5, TDirectivity::Hemisphere), 73.4964, 5e-5);
  EXPECT_NEAR(SoundPressureLevel(85, 1.0, TDirectivity::FreeField), 74.0079, 5e-5);
  EXPECT_NEAR(SoundPressureLevel(85, 1.0, TDirectivity::Corner) - SoundPressureLevel(85, 1.0, TDirectivity::Edge),
              10 * std::log10(2.0), 1e-12);
  EXPECT_NEAR(OctaveSound(85, 1450, kBcc, std::nullopt, {3.0, TDirectivity::Corner})->LpA, 73.4964, 5e-5);
  for (const auto d : {TDirectivity::FreeField, TDirectivity::Hemisphere, TDirectivity::Edge, TDirectivity::Corner})
    EXPECT_EQ(DirectivityFromName(DirectivityName(d)), d);
  EXPECT_FALSE(DirectivityFromName("sphere"));
}

TEST(Ecodesign, TargetsByKindCategoryAndPower) {
  struct TCase {
    std::uint8_t Kind;
    TMeasurementCategory Category;
    double Pe;
    double Target;
  } cases[] = {
      {kAxial, TMeasurementCategory::A, 5, 46.839037},    {kProp, TMeasurementCategory::B, 12, 64.133397},
      {kFcc, TMeasurementCategory::C, 3, 46.509672},      {kFcc, TMeasurementCategory::D, 7, 65.373350},
      {kBcc, TMeasurementCategory::A, 15, 64.378855},     {kRadial, TMeasurementCategory::B, 10, 66.932844},
      {kMixed, TMeasurementCategory::C, 9.99, 56.995226}, {kMixed, TMeasurementCategory::D, 40, 68.457767},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(*EcodesignTarget(c.Kind, c.Category, c.Pe), c.Target, 5e-7) << int(c.Kind) << " " << c.Pe;
  // Forward-curved fans change grade at 5 kW; a fan of no known type has none.
  EXPECT_EQ(*EfficiencyGrade(kFcc, TMeasurementCategory::A, 4.99), 52);
  EXPECT_EQ(*EfficiencyGrade(kFcc, TMeasurementCategory::A, 5.0), 64);
  EXPECT_FALSE(EcodesignTarget(kNone, TMeasurementCategory::D, 3));
  EXPECT_EQ(CategoryFromName("b"), TMeasurementCategory::B);
  EXPECT_FALSE(CategoryFromName("E"));
  EXPECT_FALSE(CategoryFromName("AB"));
}

TEST(Motor, PolesClassAndInput) {
  const std::pair<double, int> direct[] = {{700, 8}, {750, 8}, {960, 6}, {1450, 4}, {1500, 4},
                                           {1501, 2}, {2900, 2}, {3500, 2}};
  for (const auto& [speed, poles] : direct) EXPECT_EQ(MotorPoles(TDrive::Direct, speed), poles) << speed;
  EXPECT_EQ(MotorPoles(TDrive::Belt, 2900), 4);
  EXPECT_EQ(SynchronousSpeed(6), 1000);

  struct TClass {
    double Rating;
    int Poles;
    const char* Class;  // nullptr: none required
  } classes[] = {{0.09, 4, nullptr}, {0.12, 4, "IE2"}, {0.55, 2, "IE2"}, {0.75, 4, "IE3"}, {55, 2, "IE3"},
                 {75, 4, "IE4"},     {75, 8, "IE3"},   {200, 6, "IE4"},  {250, 2, "IE3"}, {1100, 4, nullptr}};
  for (const auto& c : classes) {
    const auto found = MinimumEfficiencyClass(c.Rating, c.Poles);
    EXPECT_EQ(found.value_or("none"), c.Class ? c.Class : "none") << c.Rating;
  }
  // 3 kW shaft: motor η 0.896267 (reference curve), belt 0.939294 (reference transmission).
  EXPECT_NEAR(*ElectricInputEstimate(TDrive::Direct, 3), 3.347215, 5e-6);
  EXPECT_NEAR(*ElectricInputEstimate(TDrive::Belt, 3), 3.563545, 5e-6);
  EXPECT_FALSE(ElectricInputEstimate(TDrive::Direct, 0));
}

// The selection catalogue with a model that names its drive and spectrum.
const std::string kFixture = std::string(kSelectionCatalogue) + R"(
[BELTED]
Model=400,1450,900,2100,400,400,1.2
Drive=belt
Spectrum=0,2,4,6,8,6,4,2
Qa=0.6,0.9,1.2,1.5,1.8
Ps=700,720,650,520,330
Pw=0.75,0.95,1.05,1.15,1.2
Lw=80,81,82,83,85
)";

// The best static efficiency of the loaded model at reference speed by brute
// force over its catalogue flows, read through the fan's own curve.
double ScannedBestStaticEfficiency(TFan& fan) {
  const double low = fan.MinFlow(), high = fan.MaxFlow(), speed = fan.ModelData.RefSpeed;
  double best = 0;
  for (int i = 0; i <= 20000; ++i) {
    const double flow = low + (high - low) * i / 20000;
    const double pressure = fan.StaticPressureAt(flow, speed);
    best = std::max(best, flow * pressure / fan.ShaftPower(speed));
  }
  return best;
}

TEST(Ecodesign, VerdictAtTheBestPointOfTheFittedCurveAtInherentSpeed) {
  const TempCatalogue file(kFixture);
  TFan fan;
  fan.LoadCatalogue(file.Path());
  fan.SelectModel("BASE");
  // The best catalogue point (1.2 m³/s) carried to 2100 rpm: 1.737931 m³/s at
  // 66.72 %, an electric input of 3.551304 kW. The fitted curve peaks beyond
  // it, between its neighbours: the verdict was read from the points only.
  const TEcodesign a = Ecodesign(fan, TMeasurementCategory::A);
  const double ratio = 2100.0 / 1450;
  EXPECT_GT(*a.Flow, 0.9 * ratio);
  EXPECT_LT(*a.Flow, 1.5 * ratio);
  EXPECT_GE(*a.Efficiency, 66.720710);
  // Carried back to reference speed, the point lies where a brute-force
  // scan of the fan's own curve finds the best static efficiency.
  const double refFlow = *a.Flow / ratio;
  const double refEfficiency = refFlow * fan.StaticPressureAt(refFlow, 1450) / fan.ShaftPower(1450);
  EXPECT_NEAR(refEfficiency, ScannedBestStaticEfficiency(fan), 1e-6 * refEfficiency);
  EXPECT_NEAR(*a.Pressure, fan.StaticPressureAt(refFlow, 1450) * ratio * ratio, 1e-9 * *a.Pressure);
  EXPECT_EQ(*a.Speed, 2100);
  EXPECT_TRUE(a.VsdAssumed);
  EXPECT_EQ(*a.Grade, 64);
  EXPECT_EQ(a.Verdict, TEcodesignVerdict::Meets);
  const TEcodesign d = Ecodesign(fan, TMeasurementCategory::D);
  EXPECT_GT(*d.Efficiency, *a.Efficiency);
  EXPECT_NEAR(*d.Margin(), *d.Efficiency - *d.Target, 1e-9);

  fan.SelectModel("HUGE");  // about 2,300 kW at 2100 rpm
  const TEcodesign huge = Ecodesign(fan, TMeasurementCategory::D);
  EXPECT_EQ(huge.Verdict, TEcodesignVerdict::OutsideScope);
  EXPECT_TRUE(huge.Efficiency);

  fan.SelectModel("BASE");
  fan.ModelData.MaxSpeed = 8000;  // a best-efficiency point at 8,000 rpm is outside the regulation
  const TEcodesign fast = Ecodesign(fan, TMeasurementCategory::D);
  EXPECT_EQ(fast.Verdict, TEcodesignVerdict::OutsideScope);
  EXPECT_EQ(*fast.Speed, 8000);
  fan.ModelData.MaxSpeed = 7999;
  EXPECT_NE(Ecodesign(fan, TMeasurementCategory::D).Verdict, TEcodesignVerdict::OutsideScope);

  fan.SelectModel("BASE");
  fan.Header.Kind = kNone;
  EXPECT_EQ(Ecodesign(fan, TMeasurementCategory::D).Verdict, TEcodesignVerdict::OutsideScope);
}

TEST(CatalogueKeys, DriveAndSpectrumReachTheFigures) {
  const TempCatalogue file(kFixture);
  TFan fan;
  fan.LoadCatalogue(file.Path());
  fan.SelectModel("BASE");
  TSelection selection = SolveSelection(fan, 1.2, 500, {});
  ASSERT_TRUE(selection.Figures);
  EXPECT_EQ(selection.Figures->Motor.Drive, TDrive::Direct);
  EXPECT_EQ(selection.Figures->Motor.Poles, 2);  // 2100 rpm is above 1500
  EXPECT_TRUE(selection.Figures->Sound->Estimated);
  EXPECT_NEAR(*selection.Figures->Motor.Load, selection.Point.DutyPower / *selection.Figures->MotorKw, 1e-12);
  EXPECT_EQ(selection.Figures->FeiMeets, *selection.Figures->FeiTotal >= 1.0);

  fan.SelectModel("BELTED");
  selection = SolveSelection(fan, 1.2, 500, {});
  ASSERT_TRUE(selection.Figures);
  EXPECT_EQ(selection.Figures->Motor.Drive, TDrive::Belt);
  EXPECT_EQ(selection.Figures->Motor.Poles, 4);
  EXPECT_FALSE(selection.Figures->Sound->Estimated);
  EXPECT_NEAR(selection.Figures->Sound->Bands[4] - selection.Figures->Sound->Bands[0], 8, 1e-12);

  // A value that cannot be read is no key; check names it.
  EXPECT_FALSE(ParseSpectrum("1,2,3,4,5,6,7"));
  EXPECT_FALSE(ParseSpectrum("1,2,3,4,5,6,7,x"));
  EXPECT_EQ(*OptionalKeyFault("Spectrum", "1,2,3"), "Spectrum holds 3 values, not 8");
  EXPECT_EQ(*OptionalKeyFault("Drive", "Chain"), "Drive 'Chain' is neither Direct nor Belt");
  EXPECT_FALSE(OptionalKeyFault("Drive", " BELT "));
  // Levels of 4000 or -1e308 dB once gave "-INF" octave bands on a Ready
  // selection; a level outside -200 to 200 dB is no key either.
  EXPECT_TRUE(ParseSpectrum("-200,0,0,0,0,0,0,200"));
  for (const char* absurd : {"4000,0,0,0,0,0,0,0", "0,0,-1e308,0,0,0,0,0"}) EXPECT_FALSE(ParseSpectrum(absurd)) << absurd;
  EXPECT_EQ(*OptionalKeyFault("Spectrum", "0,0,-1e308,0,0,0,0,0"),
            "Spectrum item 3 (-1e308) is not a level from -200 to 200 dB");
}

TEST(CatalogueKeys, ModelDriveWinsOverTheHeaderAndTheRuleDecidesWithout) {
  TFanHeader header;
  TFanModel ranged;
  ranged.MinSpeed = 900;
  ranged.MaxSpeed = 2100;
  TFanModel listed = ranged;
  listed.HasSpeeds = true;
  listed.Speeds = {900, 1450};
  TFanModel fixed;
  fixed.MinSpeed = fixed.MaxSpeed = 1450;
  EXPECT_EQ(ModelDrive(header, ranged), TDrive::Direct);
  EXPECT_EQ(ModelDrive(header, listed), TDrive::Belt);
  // A fixed-speed model was read as a belt drive with a drive: 4 poles and
  // belt losses on a fan that runs on its motor's shaft.
  EXPECT_EQ(ModelDrive(header, fixed), TDrive::Direct);
  EXPECT_EQ(ModelSpeedControl(ranged), TSpeedControl::Variable);
  EXPECT_EQ(ModelSpeedControl(listed), TSpeedControl::Listed);
  EXPECT_EQ(ModelSpeedControl(fixed), TSpeedControl::Fixed);
  header.Drive = TDrive::Belt;
  EXPECT_EQ(ModelDrive(header, ranged), TDrive::Belt);
  ranged.Drive = TDrive::Direct;
  EXPECT_EQ(ModelDrive(header, ranged), TDrive::Direct);
}

}  // namespace
