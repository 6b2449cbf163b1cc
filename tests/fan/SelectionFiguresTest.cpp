/*
 * Checks the selection layer over the duty solvers. SolveSelection, BrowseSelection, FindSelection
 * and SitePressureAtSpeed take TSelectionOptions and return the engine's point plus optional
 * TSelectionFigures: densities, FEI, motor, speed and flow ratios, and warnings. With no site
 * density, or the catalogue's own 1.2, every result must match the plain solvers exactly. With a
 * site density ρ, the duty pressure is referred to catalogue air as p·1.2/ρ and solved there;
 * pressures and power are then scaled back by ρ/1.2 while speed and sound stay. SelectionReady and
 * SelectionStatusText judge the engine status together with the figures.
 */
#include "fan/SelectionFigures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "fan/FanEnergyIndex.h"
#include "tests/fan/FigureCatalogue.h"
#include "tests/fan/TempCatalogue.h"
#include "tests/support/SamePoint.h"

using namespace tarvex;
using tarvex::test::kExampleCatalogue;
using tarvex::test::kSelectionCatalogue;
using tarvex::test::DutyAtSpeed;
using tarvex::test::OpenFan;
using tarvex::test::TDuty;
using tarvex::test::TempCatalogue;

namespace {

// True when any warning in the figures carries the given code.
bool HasWarning(const TSelectionFigures& figures, const std::string& code) {
  return std::any_of(figures.Warnings.begin(), figures.Warnings.end(),
                     [&code](const TSelectionWarning& w) { return w.Code == code; });
}

using tarvex::test::ExpectSamePoint;

}  // namespace

TEST(SelectionWithoutSiteAir, EveryFigureIsTheCatalogueAirsToTheBit) {
  TempCatalogue file{kExampleCatalogue};
  struct Case { const char* model; double flow, pressure; };
  const Case cases[] = {{"BX-315", 1.0, 480}, {"BX-315", 0.7, 333}, {"BX-315", 3.0, 200}, {"BX-400", 1.7, 700},
                        {"BX-400", 2.2, 520}, {"nothing", 1.0, 480}};
  TSelectionOptions sameAir;
  sameAir.SiteDensity = 1.2;  // the catalogue's own density, named
  // Each case runs twice, once with no site density and once with the catalogue's 1.2 named. The
  // unknown model checks that error statuses match too.
  for (const Case c : cases) {
    for (const TSelectionOptions& options : {TSelectionOptions{}, sameAir}) {
      SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.flow) + " " + std::to_string(options.SiteDensity.has_value()));
      // Two fans are opened separately, since a solver can change the status or the selected model
      // of the fan it is given.
      TFan today = OpenFan(file, c.model);
      TFan site = OpenFan(file, c.model);
      ExpectSamePoint(SolveSelection(site, c.flow, c.pressure, options).Point, SolveDutyPoint(today, c.flow, c.pressure));
      EXPECT_EQ(site.Status, today.Status);
      ExpectSamePoint(BrowseSelection(site, options).Point, BrowseDutyPoint(today));
      // A site pressure at catalogue density must equal the plain pressure, including when both
      // are empty.
      EXPECT_EQ(SitePressureAtSpeed(site, c.flow, 1600, options.SiteDensity), PressureAtSpeed(today, c.flow, 1600));
      // Find runs on each fan in turn, and both must pick the same model index and leave the same
      // status.
      const TFindResult found = FindDutyPoint(today, c.flow, c.pressure);
      const TSelection selection = FindSelection(site, c.flow, c.pressure, options);
      EXPECT_EQ(selection.Index, found.Index);
      ExpectSamePoint(selection.Point, found.Point);
      EXPECT_EQ(site.Status, today.Status);
    }
  }
}

TEST(SelectionAtSiteAir, DutyIsSolvedAtCatalogueDensityAndReportedAtSiteDensity) {
  TempCatalogue file{kSelectionCatalogue};
  TSelectionOptions options;
  options.SiteDensity = 1.0;
  TFan fan = OpenFan(file, "BASE");
  // 600 Pa in air of 1.0 kg/m³ is solved as 720 Pa in the catalogue's 1.2, so the speed matches
  // the reference solve.
  const TSelection site = SolveSelection(fan, 1.3, 600, options);
  ASSERT_EQ(fan.Status, fsReady);
  TFan reference = OpenFan(file, "BASE");
  const TDutyPoint referred = SolveDutyPoint(reference, 1.3, 720);  // 600 Pa · 1.2 / 1.0
  const TDutyPoint& p = site.Point;
  EXPECT_NEAR(p.DutySpeed, referred.DutySpeed, 1e-9);
  // Pressures are reported at site air: static is the duty's 600 Pa, and dynamic uses density 1.0.
  EXPECT_NEAR(p.DutyPStatic, 600, 1e-9);
  EXPECT_NEAR(p.DutyPDynamic, 0.5 * 1.0 * std::pow(1.3 / 0.16, 2), 1e-9);
  EXPECT_NEAR(p.DutyPTotal, p.DutyPStatic + p.DutyPDynamic, 1e-9);
  // Power falls by the factor 1.0/1.2, while efficiency and sound power stay as at the referred
  // point.
  EXPECT_NEAR(p.DutyPower, referred.DutyPower / 1.2, 1e-12);
  EXPECT_NEAR(p.DutyEfficiency, referred.DutyEfficiency, 1e-9);
  EXPECT_NEAR(p.DutyEfficiency, 0.1 * p.DutyFlow * p.DutyPTotal / p.DutyPower, 1e-9);
  EXPECT_NEAR(p.DutySoundPower, referred.DutySoundPower, 1e-9);
  EXPECT_EQ(ReportLines(fan, p)[3], "Static Pressure\t600\tPa");

  // Thinner air needs more speed for the same pressure.
  TFan catalogueAir = OpenFan(file, "BASE");
  EXPECT_GT(p.DutySpeed, SolveDutyPoint(catalogueAir, 1.3, 600).DutySpeed + 90);

  // Both densities are reported, and the FEI figures are computed with the site density.
  ASSERT_TRUE(site.Figures);
  EXPECT_EQ(site.Figures->AirDensity, 1.0);
  EXPECT_EQ(site.Figures->CatalogueDensity, 1.2);
  EXPECT_EQ(site.Figures->FeiTotal, FanEnergyIndex(p.DutyFlow, p.DutyPTotal, 1.0, p.DutyPower, TFeiBasis::Total));
  EXPECT_EQ(site.Figures->FeiStatic, FanEnergyIndex(p.DutyFlow, p.DutyPStatic, 1.0, p.DutyPower, TFeiBasis::Static));
}

// At 0.9 kg/m³, 480 Pa refers to 640 Pa at catalogue air. The same model is found at the same
// speed, and power scales by 0.9/1.2 = 0.75.
TEST(SelectionAtSiteAir, BrowseAndFindUseTheSiteDensity) {
  TempCatalogue file{kExampleCatalogue};
  TSelectionOptions options;
  options.SiteDensity = 0.9;
  TFan fan;
  fan.LoadCatalogue(file.Path());
  const TSelection found = FindSelection(fan, 1.0, 480, options);
  TFan reference;
  reference.LoadCatalogue(file.Path());
  const TFindResult referred = FindDutyPoint(reference, 1.0, 640);  // 480 Pa · 1.2 / 0.9
  EXPECT_EQ(found.Index, referred.Index);
  EXPECT_EQ(found.Point.DutySpeed, referred.Point.DutySpeed);
  EXPECT_NEAR(found.Point.DutyPower, referred.Point.DutyPower * 0.75, 1e-12);

  // Browsing keeps the nominal speed and sound and scales total pressure by 0.75.
  const TSelection browsed = BrowseSelection(fan, options);
  const TDutyPoint atCatalogue = BrowseDutyPoint(reference);
  EXPECT_EQ(browsed.Point.DutySpeed, atCatalogue.DutySpeed);
  EXPECT_NEAR(browsed.Point.DutyPTotal, atCatalogue.DutyPTotal * 0.75, 1e-9);
  EXPECT_EQ(browsed.Point.DutySoundPower, atCatalogue.DutySoundPower);
  EXPECT_NEAR(*SitePressureAtSpeed(fan, 1.0, 1600, 0.9), *PressureAtSpeed(reference, 1.0, 1600) * 0.75, 1e-9);
}

TEST(SelectionAtSiteAir, CatalogueWithoutDensityCannotBeReferred) {
  std::string text(kSelectionCatalogue);
  // Replaces the 11 characters of the density entry, so the catalogue density becomes 0.
  text.replace(text.find("Density=1.2"), 11, "Density=0");
  TempCatalogue file{text};
  TSelectionOptions options;
  options.SiteDensity = 1.0;
  TFan fan = OpenFan(file, "BASE");
  // A site density cannot be referred to a zero catalogue density, so the solve is a data error;
  // without a site density the same fan solves.
  SolveSelection(fan, 1.3, 600, options);
  EXPECT_EQ(fan.Status, fsDataError);
  SolveSelection(fan, 1.3, 600, {});
  EXPECT_EQ(fan.Status, fsReady);
}

TEST(SelectionFigures, SpeedFractionAndBestEfficiencyRatio) {
  TempCatalogue file{kSelectionCatalogue};
  TFan fan = OpenFan(file, "BASE");
  // DutyAtSpeed gives the duty that 1.35 m³/s at reference speed becomes at 1740 rpm.
  const TDuty duty = DutyAtSpeed(fan, 1.35, 1740);
  const TSelection selection = SolveSelection(fan, duty.Flow, duty.Pressure, {});
  ASSERT_EQ(fan.Status, fsReady);
  ASSERT_TRUE(selection.Figures);
  // 1740 is the fraction of the 2100 rpm maximum. Duty flow and best-efficiency flow both scale
  // with speed, so their ratio is the one at reference speed, 1.35/1.2.
  EXPECT_NEAR(*selection.Figures->SpeedFraction, 1740.0 / 2100, 1e-6);
  EXPECT_NEAR(*selection.Figures->BepFlowRatio, 1.35 / 1.2, 1e-6);  // best efficiency at 1.2 m³/s at 1450 rpm
  EXPECT_EQ(selection.Figures->AirDensity, 1.2);
  EXPECT_EQ(selection.Figures->CatalogueDensity, 1.2);
}

TEST(SelectionFigures, NoneForAModelThatIsNotLoaded) {
  TFan fan;
  // Without a loaded model no figures are made.
  EXPECT_FALSE(SolveSelection(fan, 1.0, 480, {}).Figures);
  EXPECT_FALSE(BrowseSelection(fan, {}).Figures);
}

TEST(SelectionFigures, MotorMarginIsTheOptions) {
  TempCatalogue file{kSelectionCatalogue};
  TFan fan = OpenFan(file, "BASE");
  TSelectionOptions options;
  // 1.05 kW with the default margin gives a 1.5 kW motor; a 50 % margin needs 1.575 kW and gives
  // 2.2.
  const TSelection plain = BrowseSelection(fan, options);  // 1.05 kW at the nominal point
  ASSERT_NEAR(plain.Point.DutyPower, 1.05, 1e-12);
  EXPECT_EQ(plain.Figures->MotorKw, 1.5);
  options.MotorMarginPercent = 50;  // 1.575 kW
  EXPECT_EQ(BrowseSelection(fan, options).Figures->MotorKw, 2.2);
}

TEST(SelectionWarnings, EachIsRaisedByItsCaseAndNotByItsNeighbour) {
  TempCatalogue file{kSelectionCatalogue};
  // Each case names one warning and whether its duty must raise it, so neighbouring cases check
  // both sides of a threshold.
  struct Case {
    const char* model;
    double qRef, speed;  // the duty: the flow at reference speed carried to this speed
    double minFei;
    const char* code;
    bool raised;
  };
  const Case cases[] = {
      {"BASE", 0.95, 1450, 1.0, kWarnNearStall, true},  // within 10 % of the peak at 0.9
      {"BASE", 0.7, 1450, 1.0, kWarnNearStall, true},   // left of the peak
      {"BASE", 1.0, 1450, 1.0, kWarnNearStall, false},
      {"BASE", 1.2, 1950, 1.0, kWarnHighSpeed, true},  // 93 % of 2100 rpm
      {"BASE", 1.2, 1850, 1.0, kWarnHighSpeed, false},  // 88 %
      // The speed is judged once: beyond a limit (the engine's Ready reaches
      // 10 % past it) says so, and not also that it is high.
      {"BASE", 1.2, 2150, 1.0, kWarnAboveMaxSpeed, true},
      {"BASE", 1.2, 2150, 1.0, kWarnHighSpeed, false},
      {"BASE", 1.2, 1950, 1.0, kWarnAboveMaxSpeed, false},
      {"BASE", 1.2, 850, 1.0, kWarnBelowMinSpeed, true},
      {"BASE", 1.2, 950, 1.0, kWarnBelowMinSpeed, false},
      {"BASE", 1.5, 1450, 1.0, kWarnOffBep, true},  // 125 % of the best-efficiency flow
      {"BASE", 0.93, 1450, 1.0, kWarnOffBep, true},  // 78 %
      {"BASE", 1.38, 1450, 1.0, kWarnOffBep, false},  // 115 %
      {"LOSSY", 1.2, 1450, 1.0, kWarnLowFei, true},
      {"BASE", 1.2, 1450, 1.0, kWarnLowFei, false},
      {"BASE", 1.2, 1450, 2.0, kWarnLowFei, true},  // a stricter limit
      {"BOGUS", 1.2, 1450, 1.0, kWarnEfficiencyOver100, true},
      {"BASE", 1.2, 1450, 1.0, kWarnEfficiencyOver100, false},
      {"BASE", 1.85, 1450, 1.0, kWarnFlowOutsideData, true},  // past the last point, inside the solve's 5 %
      {"BASE", 1.75, 1700, 1.0, kWarnFlowOutsideData, false},
      {"HUGE", 1.2, 1450, 1.0, kWarnNoStandardMotor, true},
      {"BASE", 1.2, 1450, 1.0, kWarnNoStandardMotor, false},
  };
  for (const Case c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + c.code + " " + std::to_string(c.qRef) + " " + std::to_string(c.speed));
    TFan fan = OpenFan(file, c.model);
    const TDuty duty = DutyAtSpeed(fan, c.qRef, c.speed);
    TSelectionOptions options;
    options.MinFei = c.minFei;
    const TSelection selection = SolveSelection(fan, duty.Flow, duty.Pressure, options);
    ASSERT_EQ(fan.Status, fsReady);
    // Guards that the duty really runs at the intended speed before its warning is judged.
    ASSERT_NEAR(selection.Point.DutySpeed, c.speed, 0.01);
    ASSERT_TRUE(selection.Figures);
    EXPECT_EQ(HasWarning(*selection.Figures, c.code), c.raised);
  }
}

// A fan the engine calls Ready up to 10 % past a limit is Ready nowhere in
// our outputs: its status is the report's own speed-limit line.
TEST(SelectionStatus, ASpeedBeyondALimitIsNotReady) {
  TempCatalogue file{kSelectionCatalogue};
  struct Case {
    double speed;
    bool ready;
    const char* status;
  };
  // The engine returns fsReady for all three speeds, yet 2150 and 850 rpm are past BASE's limits
  // and must not count as ready.
  for (const Case c : {Case{2150, false, "Speed exceeds fan limit..."}, Case{850, false, "Speed is below low limit..."},
                       Case{1450, true, "Ready"}}) {
    SCOPED_TRACE(c.speed);
    TFan fan = OpenFan(file, "BASE");
    const TDuty duty = DutyAtSpeed(fan, 1.2, c.speed);
    const TSelection selection = SolveSelection(fan, duty.Flow, duty.Pressure, {});
    ASSERT_EQ(fan.Status, fsReady);
    EXPECT_EQ(SelectionReady(fan.Status, selection.Figures), c.ready);
    EXPECT_EQ(SelectionStatusText(fan.Status, selection.Figures), c.status);
    if (!c.ready) {
      // For a speed past a limit, the status text matches the report's first line.
      EXPECT_EQ(ReportLines(fan, selection.Point).front(), c.status);
    }
  }
  // Without figures, the text follows the engine status alone.
  EXPECT_EQ(SelectionStatusText(fsVolumeRangeError, std::nullopt), "Volume range error");
}

// BX-315 lists speeds up to its maximum, 2100 rpm. A duty that needs 2200 rpm
// was solved at the highest listed speed and called Ready, although the fan
// then gives only 95 % of the duty: it is beyond the limit, as a fan of a
// speed range is. One at 2000 rpm runs at 2100 and gives more.
TEST(SelectionStatus, AListedSpeedShortOfTheDutyIsNotReady) {
  TempCatalogue file{kExampleCatalogue};
  struct Case {
    double speed;
    bool ready;
    const char* status;
  };
  // Both duties are solved at the top listed speed of 2100; only the one that needs 2200 falls
  // short of its duty.
  for (const Case c : {Case{2200, false, "Speed exceeds fan limit..."}, Case{2000, true, "Ready"}}) {
    SCOPED_TRACE(c.speed);
    TFan fan = OpenFan(file, "BX-315");
    const TDuty duty = DutyAtSpeed(fan, 1.0, c.speed);
    const TSelection selection = SolveSelection(fan, duty.Flow, duty.Pressure, {});
    ASSERT_EQ(fan.Status, fsReady);
    EXPECT_EQ(selection.Point.DutySpeed, 2100);
    EXPECT_EQ(SelectionReady(fan.Status, selection.Figures), c.ready);
    EXPECT_EQ(SelectionStatusText(fan.Status, selection.Figures), c.status);
  }
}

// A listed speed above the solved one moves the fan up the system curve: the
// flow it delivers is said, with the speed.
TEST(SelectionWarnings, AListedSpeedThatDeliversMoreThanTheDutyIsOverDuty) {
  TempCatalogue file{kExampleCatalogue};
  TFan fan = OpenFan(file, "BX-315");
  const TSelection selection = SolveSelection(fan, 1.0, 480, {});
  ASSERT_TRUE(selection.Figures);
  // 1.0 m³/s at 480 Pa runs at the listed 1450 rpm, which moves the fan up the system curve to 106
  // % of the duty flow.
  EXPECT_EQ(selection.Point.DutySpeed, 1450);
  EXPECT_NEAR(*selection.Figures->DutyFlowRatio, selection.Point.DutyFlow / 1.0, 1e-12);
  EXPECT_TRUE(HasWarning(*selection.Figures, kWarnOverDuty));
  for (const TSelectionWarning& warning : selection.Figures->Warnings)
    if (warning.Code == kWarnOverDuty) {
      EXPECT_EQ(warning.Text, "Delivers 106 % of the duty flow at the listed speed 1450 rpm");
    }

  // A speed solved freely delivers the duty.
  TempCatalogue free{kSelectionCatalogue};
  TFan base = OpenFan(free, "BASE");
  // BASE solves its speed freely, so the flow ratio is exactly 1 and there is no over-duty
  // warning.
  const TSelection exact = SolveSelection(base, 1.2, 600, {});
  EXPECT_NEAR(*exact.Figures->DutyFlowRatio, 1, 1e-12);
  EXPECT_FALSE(HasWarning(*exact.Figures, kWarnOverDuty));
}

TEST(SelectionWarnings, CleanDutyHasNoneAndTextsAreShort) {
  TempCatalogue file{kSelectionCatalogue};
  TFan fan = OpenFan(file, "BASE");
  // BASE at its nominal point raises no warning, and its total FEI exceeds 1.
  const TSelection clean = BrowseSelection(fan, {});
  ASSERT_TRUE(clean.Figures);
  EXPECT_TRUE(clean.Figures->Warnings.empty());
  EXPECT_GT(*clean.Figures->FeiTotal, 1.0);

  TFan huge = OpenFan(file, "HUGE");
  // HUGE needs 660 kW, above the 500 kW named in the text, and that warning comes last; every text
  // fits in 80 characters.
  const auto warnings = BrowseSelection(huge, {}).Figures->Warnings;
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings.back().Code, kWarnNoStandardMotor);
  EXPECT_EQ(warnings.back().Text, "No standard motor: 660.0 kW needed, above 500 kW");
  for (const auto& w : warnings) EXPECT_LE(w.Text.size(), 80u) << w.Text;
}

TEST(SelectionOptions, BadValuesAreRefusedWithAMessage) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Builds options from site density, motor margin, minimum FEI and sound distance.
  const auto options = [](std::optional<double> density, double margin, double fei, double distance = 1.5) {
    TSelectionOptions result;
    result.SiteDensity = density;
    result.MotorMarginPercent = margin;
    result.MinFei = fei;
    result.Sound.Distance = distance;
    return result;
  };
  // The defaults pass, as do a zero margin and a zero minimum FEI.
  EXPECT_NO_THROW(CheckSelectionOptions({}));
  EXPECT_NO_THROW(CheckSelectionOptions(options(0.95, 0, 0)));
  // Refused: a site density that is zero, negative or NaN; a negative or NaN margin or minimum
  // FEI; a zero or NaN sound distance.
  const TSelectionOptions bad[] = {options(0.0, 10, 1),          options(-1.2, 10, 1),
                                   options(nan, 10, 1),          options(std::nullopt, -1, 1),
                                   options(std::nullopt, nan, 1), options(std::nullopt, 10, -0.5),
                                   options(std::nullopt, 10, nan), options(std::nullopt, 10, 1, 0),
                                   options(std::nullopt, 10, 1, nan)};
  for (const auto& each : bad) EXPECT_THROW(CheckSelectionOptions(each), std::invalid_argument);
}
