// The answers of a search that skips the models no speed of theirs can bring
// to the duty against the answers of every model (RankAnswers, and find with
// every model read from its file): the same models, in the same order, figure
// for figure where they qualify or end Ready, and every model skipped one
// that neither qualifies nor ends Ready. Over the sample catalogues, a catalogue of faults and of models at
// the edges of their speed and flow ranges, and a generated folder of 20,000
// models.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fan/Fan.h"
#include "fan/SiteDuty.h"
#include "selection/ModelChoice.h"
#include "tests/fan/GeneratedCatalogue.h"
#include "tests/support/SamePoint.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// Faults that stop a load, a rejected Model list, and models whose flows
// (0.4 to 1.4 m³/s at 1450 rpm, 900 to 2100 rpm allowed) meet the duties of
// EdgeDuties at the very edge of what the speed solve accepts.
constexpr std::string_view kEdgeCatalogue = R"([Catalog]
Maker=Edges
Density=1.2

[Good]
Model=315,1450,900,2100,300,250,0.95
Qa=0.4,0.6,0.8,1.0,1.2,1.4
Pt=820,800,760,690,590,450
Pw=0.55,0.70,0.84,0.95,1.02,1.05
Lw=84,83,83,84,86,88

[Listed]
Model=315,1450,900,2100,300,250,0.95
Speed=900,1150,1450,1750,2100
Qa=0.4,0.6,0.8,1.0,1.2,1.4
Pt=820,800,760,690,590,450
Pw=0.55,0.70,0.84,0.95,1.02,1.05
Lw=84

[OneSpeed]
Model=315,1450,1450,1450,300,250,0.95
Qa=0.4,0.6,0.8,1.0,1.2,1.4
Ps=820,800,760,690,590,450
Pw=1
Lw=80

[RejectedList]
Model=315,1450,x,2100,300,250,0.95
Qa=0.4,0.6,0.8,1.0,1.2,1.4
Ps=820,800,760,690,590,450
Pw=1,2
Lw=84

[BadArea]
Model=315,1450,900,2100,0,0,0.95
Qa=0.4,0.6,0.8
Ps=820,800,760

[NoPressure]
Qa=0.4,0.6,0.8
Pw=1

[BadPower]
Qa=0.4,0.6,0.8
Ps=820,800,760
Pw=1,x

[NoMinimum]
Model=315,1450,0,2100,300,250,0.95
Qa=0.4,0.6,0.8,1.0,1.2,1.4
Ps=820,800,760,690,590,450
Pw=1
)";

// Duties on the curve of the model Good at referred flows and speeds next to
// the edges of what the speed solve accepts: its flows widened to 0.35 to
// 1.45 m³/s at 1450 rpm, speeds from 810 to 2310 rpm, at the ends of the
// flows and inside them where only the pressure decides; and a few far off.
std::vector<std::pair<double, double>> EdgeDuties(const std::string& path) {
  TFan fan;
  fan.LoadCatalogue(path);
  fan.SelectModel("Good");
  std::vector<std::pair<double, double>> duties = {{1.0, 480}, {0.01, 5}, {50, 20000}, {1.2, 400}};
  for (const auto& [referred, speed] :
       {std::pair{1.449, 2309.0}, {1.451, 2309.0}, {1.449, 2311.0}, {0.351, 811.0}, {0.349, 811.0}, {0.351, 809.0},
        {1.0, 2309.0}, {1.0, 2311.0}, {1.0, 811.0}, {1.0, 809.0}, {0.7, 2311.0}, {0.7, 809.0}}) {
    const double flow = referred * speed / 1450;
    duties.emplace_back(flow, fan.StaticPressureAt(flow, speed));
  }
  // where the curve is highest (a little inside the flows, which end there),
  // just within and beyond the fastest speed; where it is lowest, the same at
  // the slowest
  double highest = 0.351, lowest = 0.351;
  for (double referred = 0.351; referred <= 1.449; referred += 1e-4) {
    if (fan.StaticPressureAt(referred, 1450) > fan.StaticPressureAt(highest, 1450)) highest = referred;
    if (fan.StaticPressureAt(referred, 1450) < fan.StaticPressureAt(lowest, 1450)) lowest = referred;
  }
  for (const auto& [referred, speed] :
       {std::pair{highest, 2309.0}, {highest, 2311.0}, {lowest, 811.0}, {lowest, 809.0}}) {
    const double flow = referred * speed / 1450;
    duties.emplace_back(flow, fan.StaticPressureAt(flow, speed));
  }
  return duties;
}

void ExpectSameAnswer(const TModelAnswer& a, const TModelAnswer& b) {
  SCOPED_TRACE(a.Model);
  EXPECT_EQ(a.Model, b.Model);
  EXPECT_EQ(a.Index, b.Index);
  EXPECT_EQ(a.Qualifies, b.Qualifies);
  EXPECT_EQ(a.Deviation, b.Deviation);
  ExpectSamePoint(a.Point, b.Point);
  EXPECT_EQ(a.Status, b.Status);
  EXPECT_EQ(a.Fault, b.Fault);
  EXPECT_EQ(a.BeyondNumbers, b.BeyondNumbers);
  // The reachable answers leave out the figures of an answer that neither
  // qualifies nor ends Ready.
  if (!b.Qualifies && b.Status != fsReady && !a.Figures) return;
  ASSERT_EQ(a.Figures.has_value(), b.Figures.has_value());
  if (!a.Figures) return;
  EXPECT_EQ(a.Figures->FeiTotal, b.Figures->FeiTotal);
  EXPECT_EQ(a.Figures->MotorKw, b.Figures->MotorKw);
  EXPECT_EQ(a.Figures->BepFlowRatio, b.Figures->BepFlowRatio);
  EXPECT_EQ(a.Figures->SpeedLimit, b.Figures->SpeedLimit);
  EXPECT_EQ(a.Figures->Warnings.size(), b.Figures->Warnings.size());
  EXPECT_EQ(a.Figures->Ecodesign.Verdict, b.Figures->Ecodesign.Verdict);
}

// A shared catalogue keeps its models and a table of their reaches; one read
// for a single run (not shared) reads each model's reach afresh.
void OpenKept(TFan& fan, const std::string& path, bool shared = true) {
  fan.KeepCatalogue = true;
  fan.ShareCatalogue = shared;
  fan.LoadCatalogue(path);
}

// Every duty on the catalogue: the reachable answers are every model's
// answers less the skipped ones, and find chooses as it does reading every
// model from the file; with the catalogue shared and read for one run.
void ExpectSameSearch(const std::string& path, const std::vector<std::pair<double, double>>& duties,
                      const TSelectionOptions& options = {}) {
  SCOPED_TRACE(path);
  for (const auto& [flow, pressure] : duties) {
    SCOPED_TRACE(std::to_string(flow) + " m³/s at " + std::to_string(pressure) + " Pa");
    TFan every, fromFile;
    OpenKept(every, path);
    OpenKept(fromFile, path);
    fromFile.CacheModels = false;
    const std::vector<TModelAnswer> all = RankAnswers(every, flow, pressure, options);
    for (const bool shared : {true, false}) {
      SCOPED_TRACE(shared ? "shared" : "read for one run");
      TFan reachable;
      OpenKept(reachable, path, shared);
      const std::vector<TModelAnswer> kept = ReachableAnswers(reachable, flow, pressure, options);
      const double solved = ToCatalogueAir(pressure, DutyAir(reachable, options.SiteDensity));
      std::vector<TModelAnswer> expected;
      for (const TModelAnswer& answer : all) {
        if (reachable.MayAnswerDuty(static_cast<std::size_t>(answer.Index), flow, solved)) {
          expected.push_back(answer);
          continue;
        }
        SCOPED_TRACE("skipped " + answer.Model);
        EXPECT_FALSE(answer.Qualifies);
        EXPECT_NE(answer.Status, fsReady);
        EXPECT_EQ(answer.Fault, "");
        EXPECT_FALSE(answer.BeyondNumbers);
      }
      ASSERT_EQ(kept.size(), expected.size());
      for (std::size_t i = 0; i < kept.size(); ++i) ExpectSameAnswer(kept[i], expected[i]);

      TFan finder;
      OpenKept(finder, path, shared);
      try {
        const TModelAnswer found = FindAnswer(finder, flow, pressure, options);
        ExpectSameAnswer(found, FindAnswer(fromFile, flow, pressure, options));
      } catch (const EConvertError& error) {
        EXPECT_THROW(FindAnswer(fromFile, flow, pressure, options), EConvertError) << error.what();
      }
    }
  }
}

TEST(ReachableAnswers, SampleCataloguesAnswerAsEveryModelDoes) {
  for (const auto& entry : std::filesystem::directory_iterator(TARVEX_CATALOGUES))
    if (entry.path().extension() == ".tfn")
      ExpectSameSearch(entry.path().string(), {{1.0, 480}, {0.3, 150}, {4.0, 900}, {12, 2500}, {0.05, 40}});
}

TEST(ReachableAnswers, ModelsAtTheEdgesOfTheirRangesAndFaultsAnswerAsEveryModelDoes) {
  TempFolder folder;
  std::ofstream(folder / "Edges.tfn") << kEdgeCatalogue;
  ExpectSameSearch(folder / "Edges.tfn", EdgeDuties(folder / "Edges.tfn"));
  // at a site whose air is thinner than the catalogue's, the duty's pressure
  // referred to the catalogue's air
  TSelectionOptions site;
  site.SiteDensity = 1.0;
  std::vector<std::pair<double, double>> duties = EdgeDuties(folder / "Edges.tfn");
  for (auto& [flow, pressure] : duties) pressure *= 1.0 / 1.2;
  ExpectSameSearch(folder / "Edges.tfn", duties, site);
}

// A model's flow window rules out no flow that its reach would let through,
// at any pressure, right up to its edges; yet it rules out the flows a
// little beyond them, or a search would gain nothing from it.
TEST(ReachableAnswers, FlowWindowRulesOutOnlyFlowsTheReachRulesOut) {
  TempFolder folder;
  std::ofstream(folder / "Edges.tfn") << kEdgeCatalogue;
  TFan fan;
  fan.LoadCatalogue(folder / "Edges.tfn");
  const std::vector<std::string> models = fan.Models;
  for (const std::string& model : models) {
    SCOPED_TRACE(model);
    try {
      fan.SelectModel(model);
    } catch (const EConvertError&) {
      continue;  // its reach stays unknown: nothing is ruled out
    }
    const TDutyReach reach = fan.DutyReach();
    const TFlowWindow window = reach.FlowWindow();
    std::vector<double> flows = {1e-300, 1e-6, 0.3, 1.0, 3.0, 1e6, 1e300};
    for (const double edge : {window.Low, window.High})
      for (const double step : {0.0, 1e-15, 1e-12, 1e-9, 1e-7, 1e-6, 2e-6, 1e-3})
        for (const double sign : {-1.0, 1.0}) flows.push_back(edge * (1 + sign * step));
    for (const double flow : flows) {
      if (!window.Excludes(flow)) continue;
      for (const double pressure : {1.0, 100.0, 450.0, 820.0, 5000.0})
        EXPECT_FALSE(reach.MayAnswer(flow, pressure)) << flow << " m³/s, " << pressure << " Pa";
    }
  }
  fan.SelectModel("Good");  // speeds 810 to 2310 rpm, flows 0.35 to 1.45 m³/s at 1450 rpm
  const TFlowWindow good = fan.DutyReach().FlowWindow();
  EXPECT_TRUE(good.Excludes(1.001 * 1.45 * 2310 / 1450));
  EXPECT_TRUE(good.Excludes(0.999 * 0.35 * 810 / 1450));
  EXPECT_FALSE(good.Excludes(1.0));
  fan.SelectModel("RejectedList");  // answers no duty
  EXPECT_TRUE(fan.DutyReach().FlowWindow().Excludes(1.0));
}

TEST(ReachableAnswers, GeneratedFolderOfTwentyThousandModelsAnswersAsEveryModelDoes) {
  TempFolder folder;
  for (int i = 0; i < 20; ++i) {
    std::ofstream file(folder / ("C" + std::to_string(i) + ".tfn"));
    WriteGeneratedCatalogue(file, 1000);
  }
  for (int i = 0; i < 20; ++i) ExpectSameSearch(folder / ("C" + std::to_string(i) + ".tfn"), {{1.2, 400}});
}

}  // namespace
