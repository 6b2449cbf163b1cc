// Sets of fans, variable-air-volume part load and annual energy, against
// hand computations of their formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "fan/FanSet.h"
#include "fan/LoadProfile.h"
#include "fan/MotorData.h"
#include "fan/PartLoadPower.h"
#include "fan/SystemSelection.h"
#include "tests/fan/FigureCatalogue.h"
#include "tests/fan/TempCatalogue.h"
#include "tests/support/SamePoint.h"

using namespace tarvex;
using tarvex::test::kSelectionCatalogue;
using tarvex::test::ExpectSamePoint;
using tarvex::test::DutyAtSpeed;
using tarvex::test::OpenFan;
using tarvex::test::TDuty;
using tarvex::test::TempCatalogue;

namespace {

bool HasWarning(const TSetPoint& point, const std::string& code) {
  const auto& warnings = point.Fan.Figures->Warnings;
  return std::any_of(warnings.begin(), warnings.end(), [&code](const auto& w) { return w.Code == code; });
}

// One fan solved alone at a duty.
TDutyPoint OneFan(TFan& fan, double flow, double pressure) { return SolveSelection(fan, flow, pressure, {}).Point; }

TDutySystem System(int count, TArrangement arrangement, bool redundant = false) {
  TDutySystem system;
  system.Set = {count, arrangement, redundant};
  return system;
}

}  // namespace

TEST(FanSet, SharesOfTheDutyAndTheSetsFigures) {
  TempCatalogue file{kSelectionCatalogue};
  TFan fan = OpenFan(file, "BASE");
  const TDuty duty = DutyAtSpeed(fan, 1.2, 1600);
  struct TCase {
    TArrangement Arrangement;
    double ShareFlow, SharePressure;  // one fan's duty
  } cases[] = {
      {TArrangement::Parallel, duty.Flow, duty.Pressure},       // two fans take 2Q at p
      {TArrangement::Series, duty.Flow, duty.Pressure},         // two fans take Q at 2p
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ArrangementName(c.Arrangement));
    const bool parallel = c.Arrangement == TArrangement::Parallel;
    const TSystemSelection set = SolveSystem(fan, parallel ? 2 * duty.Flow : duty.Flow,
                                             parallel ? duty.Pressure : 2 * duty.Pressure,
                                             System(2, c.Arrangement), {});
    const TSelection alone = SolveSelection(fan, c.ShareFlow, c.SharePressure, {});
    ExpectSamePoint(set.Design.Fan.Point, alone.Point);
    EXPECT_NEAR(set.Design.Fan.Point.DutySpeed, 1600, 1);
    EXPECT_EQ(set.Design.Running, 2);
    EXPECT_DOUBLE_EQ(*set.Design.ShaftPower, 2 * alone.Point.DutyPower);
    EXPECT_DOUBLE_EQ(*set.Design.ElectricInput, 2 * *alone.Figures->Motor.ElectricInput);
    EXPECT_NEAR(*set.Design.LwA, alone.Figures->Sound->LwA + 3.0103, 1e-4);
    EXPECT_TRUE(set.Design.Ready);
    EXPECT_FALSE(set.Shared);
  }
}

TEST(FanSet, ASpareSharesTheDutyAtALowerSpeedAndIsWarnedOfWhenTheOthersFallShort) {
  TempCatalogue file{kSelectionCatalogue};
  TFan fan = OpenFan(file, "BASE");
  struct TCase {
    double Speed;      // of each of two fans meeting the duty
    bool SpareShort;   // one fan out, two fans cannot reach it below MaxSpeed (2100)
  } cases[] = {{1600, false}, {2300, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Speed);
    const TDuty one = DutyAtSpeed(fan, 1.2, c.Speed);
    const TSystemSelection set =
        SolveSystem(fan, 2 * one.Flow, one.Pressure, System(2, TArrangement::Parallel, true), {});
    ASSERT_TRUE(set.Shared);
    EXPECT_EQ(set.Shared->Running, 3);
    ExpectSamePoint(set.Shared->Fan.Point, OneFan(fan, 2 * one.Flow / 3, one.Pressure));
    EXPECT_LT(set.Shared->Fan.Point.DutySpeed, set.Design.Fan.Point.DutySpeed);
    EXPECT_EQ(HasWarning(set.Design, kWarnSpareShort), c.SpareShort);
    EXPECT_EQ(set.Design.Ready, !c.SpareShort);
  }
}

TEST(FanSet, ParallelFansLeftOfThePressurePeakAreWarnedOf) {
  TempCatalogue file{kSelectionCatalogue};
  TFan fan = OpenFan(file, "BASE");
  // The peak of BASE lies at 0.9 m³/s at reference speed.
  struct TCase {
    double QRef;  // one fan's share at reference speed
    int Count;
    bool Redundant;
    TArrangement Arrangement;
    bool Warned;
  } cases[] = {
      {0.7, 2, false, TArrangement::Parallel, true},
      {1.2, 2, false, TArrangement::Parallel, false},
      {0.7, 1, false, TArrangement::Parallel, false},  // one fan alone does not hunt
      {0.7, 2, false, TArrangement::Series, false},
      {1.2, 1, true, TArrangement::Parallel, true},  // with the spare each takes 0.6, left of the peak
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.QRef);
    const TDuty one = DutyAtSpeed(fan, c.QRef, 1600);
    const bool parallel = c.Arrangement == TArrangement::Parallel;
    const TSystemSelection set =
        SolveSystem(fan, parallel ? c.Count * one.Flow : one.Flow, parallel ? one.Pressure : c.Count * one.Pressure,
                    System(c.Count, c.Arrangement, c.Redundant), {});
    EXPECT_EQ(HasWarning(set.Design, kWarnParallelStall), c.Warned);
  }
}

TEST(VariableAirVolume, PartLoadPointsLieOnTheSystemCurveWithItsOffset) {
  TempCatalogue file{kSelectionCatalogue};
  TFan fan = OpenFan(file, "BASE");
  TDutySystem system = System(1, TArrangement::Parallel);
  system.Offset = 150;
  system.Profile = {{100, 1000}, {75, 1000}, {50, 1000}, {30, 1000}};
  // p0 + (p_design − p0)·(Q/Q_design)² with p0 150 Pa, 500 Pa at 2 m³/s.
  const double expected[] = {500, 346.875, 237.5, 181.5};
  const TSystemSelection vav = SolveSystem(fan, 2, 500, system, {});
  ASSERT_EQ(vav.PartLoad.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& point = vav.PartLoad[i];
    SCOPED_TRACE(point.Step.Percent);
    EXPECT_DOUBLE_EQ(SystemCurvePressure(point.Point.Flow, 2, 500, 150), expected[i]);
    EXPECT_DOUBLE_EQ(point.Point.Flow, 2 * point.Step.Percent / 100);
    EXPECT_NEAR(point.Point.Pressure, expected[i], 1e-9);
    if (i < 3) ExpectSamePoint(point.Point.Fan.Point, OneFan(fan, point.Point.Flow, expected[i]));
  }
  // The high offset holds the pressure up as the flow falls: the fan moves
  // towards stall, and at 30 % its speed falls far below MinSpeed: a speed
  // range error, with no figures.
  EXPECT_LT(vav.PartLoad[2].Point.Fan.Point.DutyFlow / vav.PartLoad[2].Point.Fan.Point.DutySpeed,
            vav.PartLoad[0].Point.Fan.Point.DutyFlow / vav.PartLoad[0].Point.Fan.Point.DutySpeed);
  EXPECT_EQ(vav.PartLoad[3].Run, TStepRun::NotRun);
  EXPECT_FALSE(vav.PartLoad[3].Point.Fan.Point.Computed);
  // The fan is left at its design point.
  ExpectSamePoint(vav.Design.Fan.Point, OneFan(fan, 2, 500));
}

TEST(PartLoadPower, MotorAndDriveLossesAtPartLoad) {
  // Hand computations: the reference motor's efficiency at the rating, the
  // losses 35 % fixed and 65 % with the square of the load; the DOE table.
  EXPECT_NEAR(MotorPartLoadEfficiency(3, 5.5), 0.9130913, 1e-6);
  EXPECT_NEAR(MotorPartLoadEfficiency(5.5, 5.5), 0.9127897, 1e-6);  // the reference motor at its rating
  EXPECT_NEAR(MotorPartLoadEfficiency(1, 11), 0.7646587, 1e-6);
  struct TCase {
    double Rating, Load, Efficiency;
  } cases[] = {
      {5.5, 0.6, 0.944},          // 7.4 hp: the 10 hp row, between 50 and 75 %
      {5.5, 0.05, 0.5410092},     // below 12.5 %: between the 1.6 and 12.5 % columns
      {5.5, 0.01, 0.41},          // below 1.6 %: held
      {5.5, 1.2, 0.96},           // above 100 %: held
      {0.75, 0.42, 0.90},         // 1 hp: the 3 hp row, on a column
      {37, 0.125, 0.86},          // 49.6 hp: the 50 hp row
      {200, 0.3, 0.9529412},      // 268 hp: beyond the table, its last row
      {2.2, 0.5, 0.91},           // 2.95 hp: the 3 hp row, which the table lacked
      {1.1, 0.125, 0.77},         // 1.5 hp: the 3 hp row at 12.5 %
      {149, 0.125, 0.91},         // 199.8 hp: the 200 hp row at 12.5 %, once misread as 81 %
  };
  for (const auto& c : cases) EXPECT_NEAR(VfdEfficiency(c.Rating, c.Load), c.Efficiency, 1e-6) << c.Rating << " " << c.Load;
  TMotorData belt, listed;
  belt.Drive = TDrive::Belt;
  listed.Control = TSpeedControl::Listed;
  EXPECT_NEAR(*FanElectricInput(belt, 3, 5.5), 3.7139715, 1e-6);
  EXPECT_NEAR(*FanElectricInput(listed, 3, 5.5), 3.2855421, 1e-6);
  EXPECT_FALSE(FanElectricInput(TMotorData{}, 0, 5.5));
  EXPECT_FALSE(FanElectricInput(TMotorData{}, 3, 0));
}

TEST(AnnualEnergy, OneProfileByHand) {
  TempCatalogue file{kSelectionCatalogue};
  TFan fan = OpenFan(file, "BASE");
  // Without an offset the system curve is a fan-law parabola: each step is
  // the design point at a lower speed, its shaft power H·f³.
  const TDuty duty = DutyAtSpeed(fan, 1.2, 2000);
  TDutySystem system = System(1, TArrangement::Parallel);
  system.Profile = {{100, 2000}, {75, 3000}, {50, 3760}};
  const TSystemSelection vav = SolveSystem(fan, duty.Flow, duty.Pressure, system, {});
  const double design = vav.Design.Fan.Point.DutyPower;
  ASSERT_NEAR(design, 2.755340522, 1e-6);
  ASSERT_EQ(*vav.Design.Fan.Figures->MotorKw, 4);  // 2.76 kW + 10 %
  for (const auto& point : vav.PartLoad) {
    const double f = point.Step.Percent / 100;
    EXPECT_NEAR(*point.Point.ShaftPower, design * f * f * f, 1e-6 * design) << point.Step.Percent;
  }
  // By hand: direct drive, the 4 kW motor at H/4 of its load, the 10 hp row of
  // the drive table: Pe = 3.20064, 1.46943, 0.72623 kW.
  EXPECT_NEAR(*vav.Annual.Energy, 13540.19, 0.001 * 13540.19);
  EXPECT_EQ(vav.Annual.Hours, 8760);
  EXPECT_EQ(vav.Annual.HoursOutsideLimits, 0);
  EXPECT_NEAR(*AnnualCost(vav.Annual, 0.25), 0.25 * *vav.Annual.Energy, 1e-9);

  // The default profile turns down to 30 %, 600 rpm, a third below MinSpeed
  // (900): a speed range error. Those 1,752 hours were counted at figures of
  // a speed the fan cannot run; now the step has its status and no figures,
  // and the energy says it does not cover them.
  const TSystemSelection year = SolveSystem(fan, duty.Flow, duty.Pressure, System(1, TArrangement::Parallel), {});
  ASSERT_EQ(year.PartLoad.size(), 4u);
  EXPECT_EQ(year.Annual.Hours, 8760);
  EXPECT_EQ(year.Annual.HoursOutsideLimits, 1752);
  EXPECT_EQ(year.Annual.HoursNotCovered, 1752);
  const TPartLoadPoint& slowest = year.PartLoad[3];
  EXPECT_EQ(slowest.Run, TStepRun::NotRun);
  EXPECT_EQ(slowest.StatusText, "Speed range error");
  EXPECT_FALSE(slowest.Point.Ready);
  EXPECT_FALSE(slowest.Point.ShaftPower);
  EXPECT_FALSE(slowest.Point.ElectricInput);
  double counted = 0;
  for (std::size_t i = 0; i < 3; ++i) counted += year.PartLoad[i].Step.Hours * *year.PartLoad[i].Point.ElectricInput;
  EXPECT_NEAR(*year.Annual.Energy, counted, 1e-9 * counted);
  const auto& warnings = year.Design.Fan.Figures->Warnings;
  EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                          [](const auto& w) { return w.Code == kWarnPartLoadOutsideLimits; }));
  EXPECT_TRUE(HasCautionWarning(year.Design.Fan.Figures));
}

TEST(AnnualEnergy, ASetRunsTheFansThatMeetTheDutyWhileTheSpareStandsBy) {
  TempCatalogue file{kSelectionCatalogue};
  TFan fan = OpenFan(file, "BASE");
  const TDuty one = DutyAtSpeed(fan, 1.2, 1800);
  TDutySystem system = System(2, TArrangement::Parallel, true);
  system.Profile = {{100, 8760}};
  const TSystemSelection set = SolveSystem(fan, 2 * one.Flow, one.Pressure, system, {});
  const auto& step = set.PartLoad[0];
  EXPECT_EQ(step.Point.Running, 2);
  EXPECT_NEAR(step.Point.Fan.Point.DutyPower, set.Design.Fan.Point.DutyPower, 1e-9);
  const auto oneFan = FanElectricInput(TMotorData{}, step.Point.Fan.Point.DutyPower, *set.Design.Fan.Figures->MotorKw);
  EXPECT_NEAR(*step.Point.ElectricInput, 2 * *oneFan, 1e-12);
  EXPECT_NEAR(*set.Annual.Energy, 8760 * *step.Point.ElectricInput, 1e-6);
}

TEST(SystemInput, TextsAndLimits) {
  struct TFansCase {
    const char* Text;
    std::optional<TFanSet> Set;
    const char* Written;  // FansText of the set
  } fans[] = {
      {"1", TFanSet{1, TArrangement::Series, false}, "1"}, {"2+1", TFanSet{2, TArrangement::Series, true}, "2+1"},
      {" 3 + 1 ", TFanSet{3, TArrangement::Series, true}, "3+1"}, {"8", TFanSet{8, TArrangement::Series, false}, "8"},
      {"0", std::nullopt, ""}, {"9", std::nullopt, ""}, {"2+2", std::nullopt, ""}, {"two", std::nullopt, ""},
      {"", std::nullopt, ""},
  };
  for (const auto& c : fans) {
    EXPECT_EQ(FansFromText(c.Text, TArrangement::Series), c.Set) << c.Text;
    if (c.Set) {
      EXPECT_EQ(FansText(*c.Set), c.Written);
    }
  }
  EXPECT_EQ(ArrangementFromName("Series"), TArrangement::Series);
  EXPECT_EQ(ArrangementFromName("parallel"), TArrangement::Parallel);
  EXPECT_FALSE(ArrangementFromName("both"));

  EXPECT_EQ(LoadProfileFromText("100:876, 75 : 2628,50:3504,30:1752"), DefaultLoadProfile());
  EXPECT_EQ(LoadProfileText(DefaultLoadProfile()), "100:876,75:2628,50:3504,30:1752");
  // Every digit, so that a profile written to a file reads back as the same.
  const TLoadProfile fine = {{100, 876.1234567}, {100.0 / 3.0, 2000.25}};
  EXPECT_EQ(LoadProfileFromText(LoadProfileText(fine)), fine);
  for (const char* bad : {"", "100", "100:x", "0:100", "250:100", "100:-1", "100:0", "100:5000,50:5000", "100:876,,"})
    EXPECT_THROW(LoadProfileFromText(bad), std::invalid_argument) << bad;
  EXPECT_NO_THROW(CheckSystemOffset(0, 500));
  EXPECT_NO_THROW(CheckSystemOffset(500, 500));
  for (const double bad : {-1.0, 501.0, std::nan("")}) EXPECT_THROW(CheckSystemOffset(bad, 500), std::invalid_argument);
}

// "100:1.500,50:2.000" typed with a decimal comma was once read as 1.5 and
// 2 hours: the fan stayed Ready and its annual energy fell to a third.
// With a decimal comma the steps are separated by ";", and a text read
// otherwise in another format is refused, naming it.
TEST(LoadProfileText, ProfileMisreadWithADecimalCommaIsReadInTheLanguagesFormat) {
  const TNumberFormat& german = NumberFormatOf(TLanguage::German);
  const TNumberFormat& french = NumberFormatOf(TLanguage::French);
  const struct {
    const TNumberFormat* format;
    const char* text;
    TLoadProfile profile;
  } read[] = {
      {&german, "100:1.500;50:2.000", {{100, 1500}, {50, 2000}}},
      {&german, "100 % : 876,5; 50%:2000", {{100, 876.5}, {50, 2000}}},
      {&french, "100:1 500;50:2\xC2\xA0" "000", {{100, 1500}, {50, 2000}}},
      {&german, "100%:876;75%:2628", {{100, 876}, {75, 2628}}},
  };
  for (const auto& c : read) EXPECT_EQ(LoadProfileFromText(c.text, *c.format), c.profile) << c.text;
  const struct {
    const TNumberFormat* format;
    const char* text, *message;
  } refused[] = {
      {&german, "100:1.500,50:2.000",
       "Load profile: '100:1.500,50:2.000' is not percent:hours, as in 100%:876;75%:2628,5"},
      {&german, "100:1.5", "Load profile: '100:1.5' is not percent:hours, as in 100%:876;75%:2628,5"},
      {&NumberFormatOf(TLanguage::English), "100:1,5", "Load profile: '5' is not percent:hours, as in 100:876"},
  };
  for (const auto& c : refused) {
    try {
      LoadProfileFromText(c.text, *c.format);
      ADD_FAILURE() << c.text << " was read";
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  const TLoadProfile profile = {{100, 876.25}, {50, 2000}};
  EXPECT_EQ(LoadProfileText(profile, german), "100%:876,25;50%:2000");
  EXPECT_EQ(LoadProfileText(profile, NumberFormatOf(TLanguage::English)), "100:876.25,50:2000");
  EXPECT_EQ(LoadProfileFromText(LoadProfileText(profile, french), french), profile);
}

// A profile of 100,000 steps once made Find best hold every step's point at
// once, gigabytes of them. A profile holds at most kMaxLoadSteps, however it
// comes; more are refused with the reason.
TEST(LoadProfileSteps, MoreThanTheLimitAreRefusedWithTheReason) {
  std::string text = "50:1";
  for (std::size_t i = 1; i < kMaxLoadSteps; ++i) text += ",50:1";
  EXPECT_EQ(LoadProfileFromText(text).size(), kMaxLoadSteps);
  try {
    LoadProfileFromText(text + ",50:1");
    ADD_FAILURE() << "a step too many was read";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Load profile: 101 steps are more than the 100 a profile may hold");
  }
  EXPECT_THROW(CheckLoadProfile(TLoadProfile(kMaxLoadSteps + 1, TLoadStep{50, 1})), std::invalid_argument);
}

// A model at one speed (MinSpeed = MaxSpeed, no Speed list) beside the same
// curve with a speed range.
constexpr std::string_view kFixedSpeedCatalogue = R"([Catalog]
Maker=Fixture
Density=1.2
Kind=Mixed

[FIXED]
Model=400,2400,2400,2400,400,400,1.2
Qa=0.6,0.9,1.2,1.5,1.8
Ps=700,720,650,520,330
Pw=0.75,0.95,1.05,1.15,1.2
Lw=80,81,82,83,85
)";

TEST(FixedSpeed, ADirectDriveWithoutVfdOrPartLoadBySpeed) {
  TempCatalogue file{kFixedSpeedCatalogue};
  TFan fan = OpenFan(file, "FIXED");
  const TDuty duty = DutyAtSpeed(fan, 1.2, 2400);
  TDutySystem system = System(1, TArrangement::Parallel);
  system.Profile = {{100, 1000}, {60, 3000}};
  const TSystemSelection year = SolveSystem(fan, duty.Flow, duty.Pressure, system, {});
  const TMotorData& motor = year.Design.Fan.Figures->Motor;
  // Read once as a belt drive with a VFD at 4 poles.
  EXPECT_EQ(motor.Drive, TDrive::Direct);
  EXPECT_EQ(motor.Control, TSpeedControl::Fixed);
  EXPECT_EQ(motor.Poles, 2);
  const double rating = *year.Design.Fan.Figures->MotorKw;
  const double shaft = year.Design.Fan.Point.DutyPower;
  EXPECT_NEAR(*motor.ElectricInput, shaft / MotorPartLoadEfficiency(shaft, rating), 1e-9);
  EXPECT_EQ(year.PartLoad[0].Run, TStepRun::AtDuty);
  const TPartLoadPoint& turnedDown = year.PartLoad[1];
  EXPECT_EQ(turnedDown.Run, TStepRun::NotRun);
  EXPECT_EQ(turnedDown.StatusText, kFixedSpeedStepText);
  EXPECT_FALSE(turnedDown.Point.ShaftPower);
  EXPECT_EQ(year.Annual.HoursNotCovered, 3000);
  EXPECT_NEAR(*year.Annual.Energy, 1000 * *year.Design.ElectricInput, 1e-6);
  EXPECT_FALSE(year.Design.Fan.Figures->Ecodesign.VsdAssumed);
  // A year of which no step runs has no energy, not 0 kWh.
  system.Profile = {{60, 3000}};
  EXPECT_FALSE(SolveSystem(fan, duty.Flow, duty.Pressure, system, {}).Annual.Energy);
}

TEST(PartLoad, AStepJustBelowMinSpeedRunsThereOnTheSystemCurve) {
  TempCatalogue file{kSelectionCatalogue};
  TFan fan = OpenFan(file, "BASE");
  // 2000 rpm at the design flow; 43 % of it wants 860 rpm, 4 % below
  // MinSpeed (900): the engine calls it Ready, the fan cannot run it.
  const TDuty duty = DutyAtSpeed(fan, 1.2, 2000);
  TDutySystem system = System(1, TArrangement::Parallel);
  system.Offset = 0;
  system.Profile = {{100, 1000}, {43, 2000}};
  const TSystemSelection year = SolveSystem(fan, duty.Flow, duty.Pressure, system, {});
  const TPartLoadPoint& slow = year.PartLoad[1];
  ASSERT_EQ(slow.Run, TStepRun::AtLimit);
  EXPECT_EQ(slow.StatusText, "At minimum speed");
  EXPECT_FALSE(slow.Point.Ready);
  const TDutyPoint& point = slow.Point.Fan.Point;
  EXPECT_EQ(point.DutySpeed, 900);
  // On the system curve through the duty (a fan-law parabola without an
  // offset), at more flow than the step asks.
  EXPECT_GT(point.DutyFlow, 0.43 * duty.Flow);
  EXPECT_NEAR(point.DutyPStatic, SystemCurvePressure(point.DutyFlow, duty.Flow, duty.Pressure, 0), 1e-6);
  EXPECT_NEAR(point.DutyFlow, duty.Flow * 900 / 2000, 1e-6);
  EXPECT_TRUE(slow.Point.ElectricInput);
  EXPECT_EQ(year.Annual.HoursOutsideLimits, 2000);
  EXPECT_EQ(year.Annual.HoursNotCovered, 0);
  EXPECT_NEAR(*year.Annual.Energy,
              1000 * *year.PartLoad[0].Point.ElectricInput + 2000 * *slow.Point.ElectricInput, 1e-6);
  EXPECT_TRUE(HasWarning(year.Design, kWarnPartLoadOutsideLimits));
}

TEST(PartLoad, OneElectricInputForTheDesignPointTheSetAndTheTable) {
  TempCatalogue file{kSelectionCatalogue};
  TFan fan = OpenFan(file, "BASE");
  const TDuty one = DutyAtSpeed(fan, 1.2, 1800);
  TDutySystem system = System(2, TArrangement::Parallel, true);
  system.Profile = {{100, 4000}, {80, 4760}};
  const TSystemSelection set = SolveSystem(fan, 2 * one.Flow, one.Pressure, system, {});
  // Once 3.64 kW for the set and 3.56 kW at 100 % in the table.
  EXPECT_NEAR(*set.Design.ElectricInput, *set.PartLoad[0].Point.ElectricInput, 1e-12);
  EXPECT_NEAR(*set.Design.ElectricInput, 2 * *set.Design.Fan.Figures->Motor.ElectricInput, 1e-12);
  // The three fans sharing the duty run on the design point's motors.
  const double rating = *set.Design.Fan.Figures->MotorKw;
  const auto shared = FanElectricInput(set.Design.Fan.Figures->Motor, set.Shared->Fan.Point.DutyPower, rating);
  EXPECT_NEAR(*set.Shared->ElectricInput, 3 * *shared, 1e-12);
}

TEST(PartLoad, AStepAboveTheDesignFlowThatOverloadsTheMotorIsWarnedOf) {
  TempCatalogue file{kSelectionCatalogue};
  TFan fan = OpenFan(file, "BASE");
  const TDuty duty = DutyAtSpeed(fan, 1.2, 1500);
  TDutySystem system = System(1, TArrangement::Parallel);
  system.Profile = {{100, 7760}, {130, 1000}};  // 1950 rpm: 2.2 times the design shaft power
  const TSystemSelection year = SolveSystem(fan, duty.Flow, duty.Pressure, system, {});
  ASSERT_EQ(year.PartLoad[1].Run, TStepRun::AtDuty);
  EXPECT_GT(year.PartLoad[1].Point.Fan.Point.DutyPower, *year.Design.Fan.Figures->MotorKw);
  EXPECT_TRUE(HasWarning(year.Design, kWarnMotorOverload));
  EXPECT_TRUE(HasCautionWarning(year.Design.Fan.Figures));
  system.Profile = {{100, 7760}, {90, 1000}};
  EXPECT_FALSE(HasWarning(SolveSystem(fan, duty.Flow, duty.Pressure, system, {}).Design, kWarnMotorOverload));
}
