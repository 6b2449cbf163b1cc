// A row without a chosen fan takes the best model of its scope under its
// rules: each rule rules out a model that breaks it, each "best by" chooses
// by its own figure, equals go to the first model, a row's own rules stand in
// place of the project's, and a scope whose every model breaks a rule
// chooses none and says which rule stopped the best of them. Find best lists
// the same models in the same order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Format.h"
#include "schedule/core/RowSolve.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace tarvex;
using tarvex::test::TempFolder;
using tarvex::test::WriteFile;

// One model of the fixture: the base curve with its flows, power and sound
// scaled or shifted, and its own limits and nominal flow.
struct TFixtureModel {
  const char* Name;
  double FlowScale = 1;   // of the flows and power (a larger fan of the same efficiency)
  double PowerScale = 1;  // of the power alone (a less or more efficient fan)
  double SoundShift = 0;  // dB
  int MaxSpeed = 2180;
  double NominalFlow = 1.6;
};

std::string ModelSection(const TFixtureModel& m) {
  const double qa[] = {0.543, 0.788, 1.03, 1.28, 1.52};
  const double pw[] = {0.87, 0.97, 1.09, 1.22, 1.37};
  const double lw[] = {89, 86, 85, 86, 87};
  std::string qaList, pwList, lwList;
  for (int i = 0; i < 5; ++i) {
    const char* comma = i ? "," : "";
    qaList += Format("%s%g", comma, qa[i] * m.FlowScale);
    pwList += Format("%s%g", comma, pw[i] * m.FlowScale * m.PowerScale);
    lwList += Format("%s%g", comma, lw[i] + m.SoundShift);
  }
  return Format("[%s]\nModel=450,1450,600,%d,450,360,%g\nQa=%s\nPt=816,778,718,630,516\nPw=%s\nLw=%s\n\n", m.Name,
                m.MaxSpeed, m.NominalFlow, qaList, pwList, lwList);
}

// Every model answers the duty of Row() within its speed limits; they differ
// in one figure each.
const TFixtureModel kModels[] = {
    {"Nominal", 1, 1, 0, 2180, 1.16},  // the catalogue's choice: nominal flow nearest the duty
    {"Lean", 1, 0.9, 6},              // less power, loud
    {"Quiet", 1, 1.25, -8},           // the quietest, with the most power
    {"Large", 1.3, 1, 0},             // runs slower, nearer its best-efficiency flow
    {"Fast", 1, 0.85, 0, 1500},       // the least power, near its speed limit
    {"Lean twin", 1, 0.9, 6},         // equal to Lean in every figure
};

std::string FixtureCatalogue() {
  std::string text = "[Catalog]\nMaker=Fixture Fans\nDensity=1.2\nKind=BCC\n\n";
  for (const TFixtureModel& model : kModels) text += ModelSection(model);
  return text;
}

// A row whose year is its design duty alone, so that its status is its
// choice's, not its part load's.
TScheduleRow Row(const TRowRules& own = {}) {
  TScheduleRow row;
  row.Flow = 1.0;
  row.Pressure = 480;
  row.Rules = own;
  row.Profile = TLoadProfile{{100, 8760}};
  return row;
}

TEST(SelectionRules, EachRuleRulesOutWhatBreaksItAndEachBestByChoosesByItsFigure) {
  TempFolder folder;
  WriteFile(folder / "Fixture.tfn", FixtureCatalogue());
  const auto rules = [](auto change) {
    TProjectSettings settings;
    settings.FeiLimit = 0;
    change(settings);
    return settings;
  };
  const auto own = [](auto change) {
    TRowRules rules;
    change(rules);
    return rules;
  };
  const auto bestBy = [&](TBestBy by) { return rules([by](TProjectSettings& s) { s.Rules.BestBy = by; }); };
  const struct {
    const char* what;
    TProjectSettings settings;
    std::string model;  // empty: none chosen
    std::string status;
    TRowRules own = {};
  } cases[] = {
      {"lowest power", bestBy(TBestBy::LowestPower), "Fast", "Ready"},
      {"highest efficiency", bestBy(TBestBy::HighestEfficiency), "Fast", "Ready"},
      {"nearest the best-efficiency flow", bestBy(TBestBy::NearestBep), "Large", "Ready"},
      {"lowest LwA", bestBy(TBestBy::LowestLwA), "Quiet", "Ready"},
      {"nominal flow", bestBy(TBestBy::NominalFlow), "Nominal", "Ready"},
      // Lean and its twin are equal: the first of them.
      {"speed fraction", rules([](TProjectSettings& s) { s.Rules.MaxSpeedFraction = 0.8; }), "Lean", "Ready"},
      {"efficiency", rules([](TProjectSettings& s) {
         s.Rules.MinEfficiency = 70;
         s.Rules.BestBy = TBestBy::LowestLwA;
       }), "Fast", "Ready"},
      {"LwA", rules([](TProjectSettings& s) { s.Rules.MaxLwA = 80; }), "Quiet", "Ready"},
      {"FEI", rules([](TProjectSettings& s) {
         s.FeiLimit = 1.2;
         s.Rules.BestBy = TBestBy::LowestLwA;
       }), "Large", "Ready"},
      {"ecodesign", rules([](TProjectSettings& s) {
         s.Rules.EcodesignRequired = true;
         s.Rules.BestBy = TBestBy::LowestLwA;
       }), "Fast", "Ready"},
      {"the row's own best by", bestBy(TBestBy::LowestPower), "Quiet", "Ready",
       own([](TRowRules& r) { r.BestBy = TBestBy::LowestLwA; })},
      {"the row's own FEI limit", bestBy(TBestBy::LowestLwA), "Large", "Ready",
       own([](TRowRules& r) { r.MinFei = 1.2; })},
      {"every model breaks one", rules([](TProjectSettings& s) { s.Rules.MaxLwA = 50; }), "",
       "No model keeps to the selection rules: the best, Fast of Fixture, breaks one: sound 82.3 dB above the "
       "limit of 50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TRowResult result = SolveRow(Row(c.own), folder.Path(), c.settings);
    EXPECT_EQ(result.Model, c.model);
    EXPECT_EQ(result.Status, c.status);
    // Find best lists the row's choice first, and a model that breaks a
    // rule only after every one that keeps to them.
    const std::vector<TCandidate> candidates = FindCandidates(Row(c.own), folder.Path(), c.settings);
    ASSERT_EQ(candidates.size(), std::size(kModels));
    EXPECT_EQ(candidates.front().Breaks.empty(), !c.model.empty());
    if (!c.model.empty()) {
      EXPECT_EQ(candidates.front().Model, c.model);
    }
    for (std::size_t i = 1; i < candidates.size(); ++i)
      EXPECT_LE(candidates[i - 1].Breaks.empty() ? 0 : 1, candidates[i].Breaks.empty() ? 0 : 1);
  }
}
}  // namespace
