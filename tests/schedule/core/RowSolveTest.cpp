// A schedule row solves as the Fan Selector and tarvex-cli solve its duty:
// the chosen model, or the best model of one catalogue or of all; a bad row
// says why in its status; many rows solve alike over the cores; and the
// candidates of a row are the models of its scope that solve to Ready.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "selection/ModelChoice.h"
#include "fan/AirAtSite.h"
#include "schedule/core/ProjectEnergy.h"
#include "schedule/core/ProjectFile.h"
#include "schedule/core/RowSolve.h"
#include "tests/support/PermissionOverride.h"
#include "tests/support/SamePoint.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace tarvex;
using tarvex::test::TempFolder;
using tarvex::test::WriteFile;

const std::string kCatalogues = TARVEX_CATALOGUES "/";
const std::vector<std::string> kSampleNames = {"Aldermoor", "Keldor", "Norrvind", "Solvik", "Ventaro"};

TScheduleRow Row(double flow, double pressure, std::string scope = "", std::string catalogue = "",
                 std::string model = "") {
  TScheduleRow row;
  row.Flow = flow;
  row.Pressure = pressure;
  row.Scope = std::move(scope);
  row.Catalogue = std::move(catalogue);
  row.Model = std::move(model);
  return row;
}

TScheduleRow WithAir(TScheduleRow row, TRowAir air) {
  row.Air = air;
  return row;
}

TScheduleRow WithSystem(TScheduleRow row, const TDutySystem& system) {
  row.Set = system.Set;
  row.Offset = system.Offset;
  if (system.Profile != DefaultLoadProfile()) row.Profile = system.Profile;
  return row;
}

TScheduleRow Chosen(const TScheduleRow& row, const std::string& catalogue, const std::string& model) {
  TScheduleRow chosen = row;
  chosen.Catalogue = catalogue;
  chosen.Model = model;
  return chosen;
}

// The duty solved on the model straight through the engine, as the window
// and tarvex-cli select solve it; the fan keeps the model for the report.
TSelection Direct(TFan& fan, const std::string& catalogue, const std::string& model, const TScheduleRow& row) {
  fan.LoadCatalogue(kCatalogues + catalogue + ".tfn");
  fan.SelectModel(model);
  return SolveSelection(fan, row.Flow, row.Pressure, RowSelectionOptions(row));
}

using tarvex::test::ExpectSamePoint;

void ExpectSameFigures(const std::optional<TSelectionFigures>& a, const std::optional<TSelectionFigures>& b) {
  ASSERT_EQ(a.has_value(), b.has_value());
  if (!a) return;
  EXPECT_EQ(a->AirDensity, b->AirDensity);
  EXPECT_EQ(a->CatalogueDensity, b->CatalogueDensity);
  EXPECT_EQ(a->FeiTotal, b->FeiTotal);
  EXPECT_EQ(a->FeiStatic, b->FeiStatic);
  EXPECT_EQ(a->MotorKw, b->MotorKw);
  EXPECT_EQ(a->SpeedFraction, b->SpeedFraction);
  EXPECT_EQ(a->BepFlowRatio, b->BepFlowRatio);
  EXPECT_EQ(a->SpeedLimit, b->SpeedLimit);
  EXPECT_EQ(a->DutyFlowRatio, b->DutyFlowRatio);
  ASSERT_EQ(a->Warnings.size(), b->Warnings.size());
  for (std::size_t i = 0; i < a->Warnings.size(); ++i) EXPECT_EQ(a->Warnings[i].Code, b->Warnings[i].Code);
}

void ExpectSameResult(const TRowResult& a, const TRowResult& b) {
  EXPECT_EQ(a.Catalogue, b.Catalogue);
  EXPECT_EQ(a.Model, b.Model);
  EXPECT_EQ(a.Ready, b.Ready);
  EXPECT_EQ(a.Status, b.Status);
  EXPECT_EQ(a.ReportLines, b.ReportLines);
  ExpectSamePoint(a.Point, b.Point);
  ExpectSameFigures(a.Figures, b.Figures);
}

// The qualifying answer of least deviation over the catalogues, one within
// its speed limits before any beyond them, the first catalogue among equals:
// the catalogue and the model.
std::pair<std::string, std::string> BestAcross(const std::vector<std::string>& names, const TScheduleRow& row) {
  std::pair<std::string, std::string> best;
  std::pair<bool, double> least(true, std::numeric_limits<double>::infinity());
  for (const auto& name : names) {
    TFan fan;
    fan.LoadCatalogue(kCatalogues + name + ".tfn");
    const TModelAnswer answer = FindAnswer(fan, row.Flow, row.Pressure, RowSelectionOptions(row));
    const std::pair rank(BeyondSpeedLimits(answer.Figures), answer.Deviation);
    if (answer.Qualifies && rank < least) {
      least = rank;
      best = {name, answer.Model};
    }
  }
  return best;
}

// A catalogue of one model; the model's name and nominal flow vary.
std::string OneModelCatalogue(const std::string& model, const std::string& nominalFlow = "1.09") {
  return "[Catalog]\nMaker=Fixture Fans\nDensity=1.2\nKind=BCC\n\n[" + model + "]\nModel=450,1450,870,2180,450,360," +
         nominalFlow +
         "\nSpeed=870,1010,1180,1380,1610,1870,2180\nQa=0.543,0.788,1.03,1.28,1.52\n"
         "Pt=816,778,718,630,516\nPw=0.724,0.812,0.908,1.02,1.14\nLw=89,86,85,86,87\n";
}

// One number of the model cannot be read.
const std::string kUnreadableCatalogue =
    "[Catalog]\nMaker=Fixture Fans\nDensity=1.2\n\n[Unreadable]\nModel=450,1450,870,2180,450,360,1.09\n"
    "Qa=0.543,0.788,1.03,1.28,1.52\nPs=700,680,640,560,450\nPw=0.724,0.812,O.9,1.02,1.14\nLw=89,86\n";

// A row whose year is its design duty alone: its figures are the one duty's.
TScheduleRow DesignYear(TScheduleRow row) {
  row.Profile = TLoadProfile{{100, 8760}};
  return row;
}

TEST(RowSolve, ChosenModelSolvesAsTheSelector) {
  const TScheduleRow row = DesignYear(Row(1.0, 480, "", "Aldermoor", "ACB-450"));
  const TRowResult result = SolveRow(row, kCatalogues);
  EXPECT_TRUE(result.Ready);
  EXPECT_EQ(result.Status, "Ready");
  EXPECT_EQ(result.Catalogue, "Aldermoor");
  EXPECT_EQ(result.Model, "ACB-450");
  EXPECT_EQ(std::lround(result.Point.DutySpeed), 1380);
  EXPECT_EQ(std::lround(result.Point.DutyEfficiency), 81);

  TFan fan;
  const TSelection direct = Direct(fan, "Aldermoor", "ACB-450", row);
  ExpectSamePoint(result.Point, direct.Point);
  ExpectSameFigures(result.Figures, direct.Figures);
  EXPECT_EQ(result.ReportLines, ReportLines(fan, direct.Point));
  EXPECT_EQ(result.ReportLines.size(), 9u);
}

// At site air the duty's pressure holds at the site; the figures are the
// engine's for that density.
TEST(RowSolve, SiteAirGivesSiteFigures) {
  // A fan with speed control: it runs at the speed that meets the duty.
  const TScheduleRow plain = DesignYear(Row(1.6, 480, "", "Keldor", "KAX-450"));
  const double hotAndHigh = SiteAirDensity(35, 1500, 50);
  const std::pair<TRowAir, double> airs[] = {
      {{TAirKind::Density, 1.0}, 1.0},
      {{TAirKind::Conditions, 1.2, 35, 1500, 50}, hotAndHigh},
  };
  const TRowResult atCatalogueAir = SolveRow(plain, kCatalogues);
  for (const auto& [air, density] : airs) {
    SCOPED_TRACE(density);
    const TScheduleRow row = WithAir(plain, air);
    const TRowResult result = SolveRow(row, kCatalogues);
    ASSERT_TRUE(result.Ready) << result.Status;
    ASSERT_TRUE(result.Figures);
    EXPECT_EQ(result.Figures->AirDensity, density);
    EXPECT_EQ(result.Figures->CatalogueDensity, 1.2);
    EXPECT_NEAR(result.Point.DutyPStatic, 480, 1e-6);
    // Thinner air: the fan runs faster for the same site pressure.
    EXPECT_GT(result.Point.DutySpeed, atCatalogueAir.Point.DutySpeed + 50);

    TFan fan;
    const TSelection direct = Direct(fan, "Keldor", "KAX-450", row);
    ExpectSamePoint(result.Point, direct.Point);
    ExpectSameFigures(result.Figures, direct.Figures);
    EXPECT_EQ(result.ReportLines, ReportLines(fan, direct.Point));
  }
}

// Under the catalogue's rule (nominal flow), with no FEI limit, a scope of
// one catalogue takes find's model, or none when that model is beyond its
// speed limits (every model of the catalogue is then); a scope of all takes
// the qualifying model of least deviation. Either is the row solved with
// that choice.
TEST(RowSolve, ScopeTakesTheSearchsBestModelUnderTheCataloguesRule) {
  TProjectSettings catalogueRule;
  catalogueRule.FeiLimit = 0;
  catalogueRule.Rules.BestBy = TBestBy::NominalFlow;
  const TScheduleRow duties[] = {
      Row(1.0, 480),
      Row(2.5, 700),
      Row(0.6, 250),
      WithAir(Row(1.6, 500), {TAirKind::Conditions, 1.2, 30, 800, 60}),
  };
  for (const auto& duty : duties) {
    SCOPED_TRACE(std::to_string(duty.Flow) + " " + std::to_string(duty.Pressure));
    for (const auto& name : kSampleNames) {
      TScheduleRow row = duty;
      row.Scope = name;
      TFan fan;
      fan.LoadCatalogue(kCatalogues + name + ".tfn");
      const TModelAnswer answer = FindAnswer(fan, row.Flow, row.Pressure, RowSelectionOptions(row, catalogueRule));
      const TRowResult result = SolveRow(row, kCatalogues, catalogueRule);
      if (!answer.Qualifies) {
        EXPECT_EQ(result.Status, AnswerStatusText(answer)) << name;
        EXPECT_FALSE(result.Ready);
        continue;
      }
      if (BeyondSpeedLimits(answer.Figures)) {
        EXPECT_TRUE(result.Model.empty()) << name;
        EXPECT_EQ(result.Status.rfind("No model keeps to the selection rules: the best, ", 0), 0u) << result.Status;
        continue;
      }
      EXPECT_EQ(result.Catalogue, name);
      EXPECT_EQ(result.Model, answer.Model);
      ExpectSamePoint(result.Point, answer.Point);
      ExpectSameResult(result, SolveRow(Chosen(duty, name, answer.Model), kCatalogues, catalogueRule));
    }
    const auto [catalogue, model] = BestAcross(kSampleNames, duty);
    ASSERT_FALSE(model.empty());
    const TRowResult best = SolveRow(duty, kCatalogues, catalogueRule);
    EXPECT_TRUE(best.Ready) << best.Status;
    EXPECT_EQ(best.Catalogue, catalogue);
    EXPECT_EQ(best.Model, model);
    ExpectSameResult(best, SolveRow(Chosen(duty, catalogue, model), kCatalogues, catalogueRule));
  }
}

// The Fan Selector's list: *.tfn files in any case, in name order without
// regard to case, only a trailing ".tfn" removed; folders and other files
// left out.
TEST(RowSolve, CatalogueNamesAreTheSelectorsList) {
  TempFolder folder;
  for (const char* file : {"Zed.tfn", "alpha.TFN", "Acme.old.tfn", "notes.txt", "dir.tfn/inner.tfn"})
    WriteFile(folder / file, OneModelCatalogue("M"));
  EXPECT_EQ(CatalogueNames(folder.Path()), (std::vector<std::string>{"Acme.old", "alpha", "Zed"}));
  EXPECT_EQ(CatalogueNames(kCatalogues), kSampleNames);
  EXPECT_TRUE(CatalogueNames(folder / "missing/").empty());

  // A name opens its file whatever the case of either; the result names the
  // catalogue as the list does.
  const std::pair<TScheduleRow, std::string> opened[] = {
      {Row(1.0, 480, "", "alpha", "M"), folder.Path()},
      {Row(1.0, 480, "", "ALPHA", "M"), folder.Path()},
      {Row(1.0, 480, "ALPHA"), folder.Path()},
  };
  for (const auto& [row, where] : opened) {
    const TRowResult result = SolveRow(row, where);
    EXPECT_TRUE(result.Ready) << result.Status;
    EXPECT_EQ(result.Catalogue, "alpha");
  }
  EXPECT_EQ(SolveRow(Row(1.0, 480, "", "ALDERMOOR", "ACB-450"), kCatalogues).Catalogue, "Aldermoor");
}

// Equal deviations in two catalogues: the first in the list's order (which
// is not the byte order of the names) wins, for the row and the candidates.
TEST(RowSolve, EqualDeviationsGoToTheFirstCatalogue) {
  TempFolder folder;
  WriteFile(folder / "B.tfn", OneModelCatalogue("Twin"));
  WriteFile(folder / "a.tfn", OneModelCatalogue("Twin"));
  const TScheduleRow row = Row(1.0, 480);
  EXPECT_EQ(SolveRow(row, folder.Path()).Catalogue, "a");
  const std::vector<TCandidate> candidates = FindCandidates(row, folder.Path());
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0].Catalogue, "a");
  EXPECT_EQ(candidates[1].Catalogue, "B");
  EXPECT_EQ(candidates[0].Deviation, candidates[1].Deviation);
}

TEST(RowSolve, BadRowSaysWhyAndDoesNotThrow) {
  TempFolder faulty;
  WriteFile(faulty / "Broken.tfn", kUnreadableCatalogue);
  WriteFile(faulty / "Locked.tfn", OneModelCatalogue("M"));
  ::chmod((faulty / "Locked.tfn").c_str(), 0);
  const tarvex::test::WithoutPermissionOverride obeyPermissions;
  TempFolder empty;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::string unreadable = "[Unreadable] Pw: 'O.9' is not a valid floating point value";
  struct Case {
    std::string folder;
    TScheduleRow row;
    std::string status;
  };
  const Case cases[] = {
      {kCatalogues, Row(1, 480, "", "Nowhere", "ACB-450"), "Catalogue not found: Nowhere"},
      {kCatalogues, Row(1, 480, "Nowhere"), "Catalogue not found: Nowhere"},
      {kCatalogues, Row(1, 480, "", "Aldermoor", "ACB-999"), "Fan model not found"},
      // The name leads to a real file, but a name is not a path.
      {kCatalogues, Row(1, 480, "", "../catalogues/Aldermoor", "ACB-450"),
       "Catalogue not found: ../catalogues/Aldermoor"},
      {kCatalogues, Row(1, 480, "../catalogues/Aldermoor"), "Catalogue not found: ../catalogues/Aldermoor"},
      {kCatalogues, Row(nan, 480, "", "Aldermoor", "ACB-450"), "Flow (m³/s) must be a number from 1e-09 to 10000, not NAN"},
      {kCatalogues, Row(inf, 480), "Flow (m³/s) must be a number from 1e-09 to 10000, not INF"},
      // A figure not given (0) is no duty to solve for, whatever the row chose.
      {kCatalogues, Row(0, 480), "No duty: enter the flow"},
      {kCatalogues, Row(1, 0, "", "Aldermoor", "ACB-450"), "No duty: enter the static pressure"},
      {kCatalogues, Row(kNotGiven, kNotGiven), "No duty: enter the flow and static pressure"},
      {kCatalogues, Row(1, -5, "", "Aldermoor", "ACB-450"),
       "Static pressure (Pa) must be a number from 0.001 to 10000000, not -5"},
      {kCatalogues, Row(1, nan), "Static pressure (Pa) must be a number from 0.001 to 10000000, not NAN"},
      {kCatalogues, WithAir(Row(1, 480, "", "Aldermoor", "ACB-450"), {TAirKind::Conditions, 1.2, 20, 0, 150}),
       "Relative humidity (%) must lie between 0 and 100"},
      {kCatalogues, WithAir(Row(1, 480), {TAirKind::Density, 0}),
       "Air density (kg/m³) must be a positive number, not 0"},
      // A flow so large that the figures at it would be no numbers.
      {kCatalogues, Row(1e300, 480, "", "Keldor", "KAX-450"),
       "Flow (m³/s) must be a number from 1e-09 to 10000, not 1E300"},
      {kCatalogues, Row(100, 480, "Aldermoor"), std::string(kNoModelQualifies) + ": Speed range error"},
      {kCatalogues, Row(100, 480), kNoModelQualifies},
      {faulty.Path(), Row(1, 480, "", "Broken", "Unreadable"), unreadable},
      {faulty.Path(), Row(1, 480, "Broken"), unreadable},
      {faulty.Path(), Row(1, 480, "", "Locked", "M"), "Catalogue Locked: File read error (permission denied)"},
      {faulty.Path(), Row(1, 480), kNoModelQualifies},
      {empty.Path(), Row(1, 480), "No catalogue (*.tfn) found in " + empty.Path()},
      {kCatalogues, WithSystem(Row(1, 480), {{9}, 0}), "Fans must be 1 to 8, not 9"},
      {kCatalogues, WithSystem(Row(1, 480), {{1}, 500}),
       "System offset must be a number from 0 to the duty pressure, 480 Pa"},
      {kCatalogues, WithSystem(Row(1, 480), {{1}, 0, TLoadProfile{{100, 9000}}}),
       "Load profile: 9000 hours are more than a year's 8760"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(&c - cases));
    TRowResult result;
    EXPECT_NO_THROW(result = SolveRow(c.row, c.folder));
    EXPECT_FALSE(result.Ready);
    EXPECT_EQ(result.Status, c.status);
    EXPECT_EQ(result.ReportLines, std::vector<std::string>{c.status});
  }
}

// A catalogue that cannot be read is passed over when every catalogue is
// searched.
TEST(RowSolve, AllCataloguesPassOverOneThatCannotBeRead) {
  TempFolder folder;
  WriteFile(folder / "Broken.tfn", kUnreadableCatalogue);
  WriteFile(folder / "Good.tfn", OneModelCatalogue("Sound"));
  const TRowResult result = SolveRow(Row(1.0, 480), folder.Path());
  EXPECT_TRUE(result.Ready) << result.Status;
  EXPECT_EQ(result.Catalogue, "Good");
  EXPECT_EQ(result.Model, "Sound");
  const std::vector<TCandidate> candidates = FindCandidates(Row(1.0, 480), folder.Path());
  ASSERT_EQ(candidates.size(), 1u);
  EXPECT_EQ(candidates[0].Catalogue, "Good");
}

// Many rows of every kind, solved over the cores, answer as one by one.
TEST(RowSolve, SolveRowsGivesEachRowsOwnResultInOrder) {
  std::vector<TScheduleRow> rows;
  for (int i = 0; i < 60; ++i) {
    const double flow = 0.6 + 0.05 * i;
    const double pressure = 250 + 10 * i;
    switch (i % 5) {
      case 0: rows.push_back(Row(flow, pressure, "", "Aldermoor", i % 2 ? "ACB-500" : "ACB-560")); break;
      case 1: rows.push_back(Row(flow, pressure, kSampleNames[i % kSampleNames.size()])); break;
      case 2: rows.push_back(Row(flow, pressure)); break;
      case 3: rows.push_back(WithAir(Row(flow, pressure), {TAirKind::Density, 1.1})); break;
      case 4: rows.push_back(Row(i % 2 ? -flow : flow, pressure, "", "Nowhere", "X")); break;
    }
  }
  const std::vector<TRowResult> results = SolveRows(rows, kCatalogues);
  ASSERT_EQ(results.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectSameResult(results[i], SolveRow(rows[i], kCatalogues));
  }
  EXPECT_TRUE(SolveRows({}, kCatalogues).empty());
}

// A catalogue whose kind names none of the kinds is read as of no kind in
// every row, whatever catalogue the fan that solves it read before: the row
// solves as it does on its own.
TEST(RowSolve, AnUnnamedKindIsNoKindWhateverWasReadBefore) {
  TempFolder folder;
  std::string unnamed = OneModelCatalogue("Fan");
  unnamed.replace(unnamed.find("Kind=BCC"), 8, "Kind=Turbo");
  WriteFile(folder / "Named.tfn", OneModelCatalogue("Fan"));
  WriteFile(folder / "Unnamed.tfn", unnamed);
  std::vector<TScheduleRow> rows;
  for (int i = 0; i < 40; ++i) rows.push_back(Row(1.0, 600, i % 2 ? "Unnamed" : "Named"));
  rows.push_back(Row(1.0, 600, "", "Named", "Fan"));
  rows.push_back(Row(1.0, 600, "", "Unnamed", "Fan"));
  const std::vector<TRowResult> results = SolveRows(rows, folder.Path());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const TRowResult alone = SolveRow(rows[i], folder.Path());
    ASSERT_TRUE(results[i].Figures && alone.Figures);
    EXPECT_EQ(results[i].Figures->Ecodesign.Verdict, alone.Figures->Ecodesign.Verdict);
    EXPECT_EQ(results[i].Figures->Ecodesign.Target, alone.Figures->Ecodesign.Target);
  }
  EXPECT_EQ(results[1].Figures->Ecodesign.Verdict, TEcodesignVerdict::OutsideScope);
  EXPECT_NE(results[0].Figures->Ecodesign.Verdict, TEcodesignVerdict::OutsideScope);
}

// The candidates: every model of the scope that solves to Ready or Ready but
// for a speed beyond its limits (which breaks a rule), those that keep to the
// rules first, each part by the rule's figure (here the least shaft power);
// each the row solved with it; the first is the row's own best.
TEST(RowSolve, CandidatesAreTheScopesReadyModelsBestFirst) {
  for (const std::string& scope : {std::string(), std::string("Keldor")}) {
    SCOPED_TRACE(scope);
    const TScheduleRow row = WithAir(Row(1.2, 450, scope), {TAirKind::Density, 1.15});
    const std::vector<TCandidate> candidates = FindCandidates(row, kCatalogues);
    ASSERT_GT(candidates.size(), 2u);
    const TRowResult best = SolveRow(row, kCatalogues);
    EXPECT_EQ(candidates[0].Catalogue, best.Catalogue);
    EXPECT_EQ(candidates[0].Model, best.Model);
    std::set<std::string> catalogues;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      const TCandidate& c = candidates[i];
      SCOPED_TRACE(c.Catalogue + " " + c.Model);
      if (i > 0 && candidates[i - 1].Breaks.empty() == c.Breaks.empty()) {
        EXPECT_LE(candidates[i - 1].Result.Point.DutyPower, c.Result.Point.DutyPower);
      }
      if (i > 0) {
        EXPECT_GE(candidates[i - 1].Breaks.empty(), c.Breaks.empty());
      }
      EXPECT_EQ(c.RuleFigure, c.Result.Point.DutyPower);
      EXPECT_TRUE(c.Result.Ready || BeyondSpeedLimits(c.Result.Figures)) << c.Result.Status;
      if (!c.Result.Ready) {
        EXPECT_EQ(c.Breaks.empty(), false);
      }
      EXPECT_EQ(c.Result.Catalogue, c.Catalogue);
      EXPECT_EQ(c.Result.Model, c.Model);
      ExpectSameResult(c.Result, SolveRow(Chosen(row, c.Catalogue, c.Model), kCatalogues));
      catalogues.insert(c.Catalogue);
    }
    if (scope.empty()) {
      EXPECT_GT(catalogues.size(), 1u);
    } else {
      EXPECT_EQ(catalogues, std::set<std::string>{scope});
    }
  }
}

// A row's duty is its set's: the chosen model solves as the engine solves the
// set, its figures are one fan's with the set's warnings, and the part-load
// points and annual energy come with it, with the project's profile unless
// the row has its own.
TEST(RowSolve, ARowIsTheSetOfItsFansOverTheYear) {
  TDutySystem system;
  system.Set = {2, TArrangement::Parallel, true};
  system.Offset = 150;
  const TScheduleRow row = WithSystem(Row(3.2, 400, "", "Keldor", "KAX-500"), system);
  TProjectSettings settings;
  settings.Profile = {{100, 3000}, {60, 5000}};
  const TRowResult result = SolveRow(row, kCatalogues, settings);
  ASSERT_TRUE(result.System) << result.Status;
  TFan fan;
  fan.LoadCatalogue(kCatalogues + "Keldor.tfn");
  fan.SelectModel("KAX-500");
  system.Profile = settings.Profile;
  const TSystemSelection direct = SolveSystem(fan, 3.2, 400, system, RowSelectionOptions(row, settings));
  EXPECT_TRUE(result.Ready);
  ExpectSamePoint(result.Point, direct.Design.Fan.Point);
  EXPECT_DOUBLE_EQ(result.Point.DutyFlow, 1.6);
  EXPECT_EQ(result.Figures->Warnings.size(), direct.Design.Fan.Figures->Warnings.size());
  ASSERT_EQ(result.System->PartLoad.size(), 2u);
  EXPECT_EQ(result.System->PartLoad[1].Point.Running, 2);
  EXPECT_EQ(result.System->Annual.Energy, direct.Annual.Energy);
  EXPECT_TRUE(result.System->Shared);

  TScheduleRow own = row;
  own.Profile = TLoadProfile{{100, 8760}};
  EXPECT_EQ(SolveRow(own, kCatalogues, settings).System->PartLoad.size(), 1u);
}

bool Hunts(const TCandidate& candidate) {
  const auto& warnings = candidate.Result.Figures->Warnings;
  return std::any_of(warnings.begin(), warnings.end(), [](const auto& w) { return w.Code == kWarnParallelStall; });
}

// Find best over every count of fans: each candidate is its model as a set of
// that count, ordered by the set's total power, sets that may hunt last.
TEST(RowSolve, CandidatesOfEveryCountOfFansAreOrderedByTheSetsPower) {
  const TScheduleRow row = Row(3.2, 650, "Keldor");
  const std::vector<TCandidate> candidates = FindCandidates(row, kCatalogues, {}, {}, true);
  std::set<int> counts;
  int huntingSets = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const TCandidate& c = candidates[i];
    SCOPED_TRACE(c.Model + " x" + std::to_string(c.Set.Count));
    counts.insert(c.Set.Count);
    ASSERT_TRUE(c.Result.System);
    EXPECT_DOUBLE_EQ(*c.RuleFigure, *c.Result.System->Design.ShaftPower);
    EXPECT_DOUBLE_EQ(c.Result.Point.DutyFlow * c.Set.Count, 3.2);
    // A set whose parallel fans may hunt never comes before one that does
    // not; within those, by the set's power.
    const TCandidate& before = candidates[i > 0 ? i - 1 : 0];
    const bool hunts = Hunts(c), huntedBefore = Hunts(before);
    if (before.Breaks.empty() == c.Breaks.empty()) {
      EXPECT_LE(huntedBefore, hunts);
      if (huntedBefore == hunts) {
        EXPECT_LE(*before.RuleFigure, *c.RuleFigure);
      }
    }
    huntingSets += hunts ? 1 : 0;
  }
  EXPECT_GT(huntingSets, 0);  // the order was put to the test
  EXPECT_GT(counts.size(), 2u);
  EXPECT_LE(*counts.rbegin(), kMaxFansInSet);
  // Without the search over counts, the row's own count only.
  for (const TCandidate& c : FindCandidates(row, kCatalogues)) EXPECT_EQ(c.Set.Count, 1);
}

TEST(RowSolve, CandidateSearchReportsProgressAndStopsWhenCancelled) {
  const TScheduleRow row = Row(1.0, 480);
  std::vector<std::pair<std::size_t, std::size_t>> reports;
  TSearchProgress progress;
  progress.Report = [&reports](std::size_t done, std::size_t total) { reports.emplace_back(done, total); };
  EXPECT_FALSE(FindCandidates(row, kCatalogues, {}, progress).empty());
  const std::vector<std::pair<std::size_t, std::size_t>> everyCatalogue = {{0, 5}, {1, 5}, {2, 5},
                                                                         {3, 5}, {4, 5}, {5, 5}};
  EXPECT_EQ(reports, everyCatalogue);

  // Cancelled before the start, and after the first catalogue.
  std::atomic<bool> cancel{true};
  progress.Cancel = &cancel;
  EXPECT_TRUE(FindCandidates(row, kCatalogues, {}, progress).empty());
  cancel = false;
  reports.clear();
  progress.Report = [&](std::size_t done, std::size_t total) {
    reports.emplace_back(done, total);
    if (done == 1) cancel = true;
  };
  EXPECT_TRUE(FindCandidates(row, kCatalogues, {}, progress).empty());
  EXPECT_EQ(reports.back(), std::make_pair(std::size_t{1}, std::size_t{5}));

  // A row that cannot be solved has none.
  EXPECT_TRUE(FindCandidates(Row(-1, 480), kCatalogues).empty());
}

}  // namespace

// The sample project once showed AHU-02-E "Ready" at 105 % of its fan's
// maximum speed, TEF-02 below its fan's lowest speed and at 94 % of its
// maximum at once, and AHU-01-S on NF-450 at its highest listed speed giving
// 93 % of the duty. Every row is now Ready within its speed limits, and the
// rows without a chosen fan take the model of least shaft power that keeps
// to the project's rules (AHU-02-E looks in every catalogue: no fan of
// Solvik meets it within its limits).
TEST(RowSolve, EveryRowOfTheSampleProjectIsReadyWithinItsSpeedLimitsAndKeepsToTheRules) {
  const TProject project = ReadProject(TARVEX_SOURCE_DIR "/examples/Plant.tarvex");
  EXPECT_EQ(project.Settings.Rules.BestBy, TBestBy::LowestPower);
  const std::map<std::string, std::string> automatic = {
      {"AHU-01-S", "ACB-500"}, {"AHU-02-S", "KAX-560"}, {"AHU-02-E", "ACB-710"}, {"TEF-02", "NF-250"},
      {"KEF-01", "VR-800"},    {"KSF-01", "KAX-500"},   {"CPF-02", "KAX-800"},   {"PRV-01", "KAX-500"},
  };
  const std::vector<TRowResult> results = SolveRows(project.Rows, kCatalogues, project.Settings);
  for (std::size_t i = 0; i < results.size(); ++i) {
    const TRowResult& result = results[i];
    const TScheduleRow& row = project.Rows[i];
    SCOPED_TRACE(row.Tag);
    ASSERT_TRUE(result.Figures) << result.Status;
    EXPECT_EQ(result.Figures->SpeedLimit, TSpeedLimit::Within);
    EXPECT_TRUE(result.Ready);
    // The default profile turns most of the sample's fans down below their
    // speed ranges: Ready, but not plainly so.
    EXPECT_EQ(result.Caution, HasCautionWarning(result.Figures));
    EXPECT_EQ(result.Status, result.Caution ? "Ready, see warnings" : "Ready");
    std::set<std::string> speedJudgements;
    for (const TSelectionWarning& warning : result.Figures->Warnings)
      if (warning.Code.find("speed") != std::string::npos) speedJudgements.insert(warning.Code);
    EXPECT_LE(speedJudgements.size(), 1u);
    if (!row.Model.empty()) continue;
    EXPECT_EQ(result.Model, automatic.at(row.Tag));
    const std::vector<TCandidate> candidates = FindCandidates(row, kCatalogues, project.Settings);
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.front().Model, result.Model);
    EXPECT_EQ(candidates.front().Breaks, "");
  }
}

// The project's annual energy is the sum of its rows, each row's set as many
// times as the row's quantity; a row without one is counted apart.
TEST(ProjectEnergy, IsTheSumOfTheRowsTimesTheirQuantities) {
  std::vector<TScheduleRow> rows = {Row(1.6, 400, "", "Keldor", "KAX-500"), Row(0.45, 250, "", "Aldermoor", "ACB-450"),
                                    Row(-1, 480)};
  rows[0].Quantity = 3;
  TProjectSettings settings;
  settings.Price = {0.2, "GBP"};
  const std::vector<TRowResult> results = SolveRows(rows, kCatalogues, settings);
  ASSERT_TRUE(results[0].System->Annual.Energy && results[1].System->Annual.Energy);
  const double first = *results[0].System->Annual.Energy;
  const double second = *results[1].System->Annual.Energy;
  const TProjectEnergy total = ProjectEnergy(rows, results, settings);
  EXPECT_DOUBLE_EQ(total.Energy, 3 * first + second);
  EXPECT_DOUBLE_EQ(total.Cost, 0.2 * (3 * first + second));
  EXPECT_EQ(total.RowsWithout, 1u);
  EXPECT_EQ(ProjectEnergyText({12345.4, 2469.1, 1}, settings),
            "Annual energy 12345 kWh, 2469 GBP, estimated (1 row without)");
  EXPECT_EQ(ProjectEnergyText({100, 20, 0}, settings), "Annual energy 100 kWh, 20 GBP, estimated");
  // A total that leaves out steps the fans cannot run says so.
  EXPECT_EQ(ProjectEnergyText({100, 20, 0, 2}, settings),
            "Annual energy 100 kWh, 20 GBP, estimated (2 rows without the part-load steps their fans cannot run)");
}
