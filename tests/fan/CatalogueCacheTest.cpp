// Kept models against models read from the file: every figure of every model,
// the messages and conversion errors of faulty ones, and Find for a few
// duties must come out the same, bit for bit, over the sample catalogues, the
// hostile ones and a catalogue of every kind of fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "common/NumberConvert.h"
#include "fan/Fan.h"
#include "fan/OperatingPoint.h"
#include "tests/fan/HostileCatalogues.h"
#include "tests/fan/TempCatalogue.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// Models that stop at each fault, models whose data differ from the model
// before them in what a load keeps (the fit's R2 of equal pressures, a
// singular fit), a name that differs only in case, a section without entries
// and a second header section.
constexpr std::string_view kFaultCatalogue = R"([Catalog]
Maker=Faults
Density=1.18

[Good]
Model=315,1450,900,2100,300,250,0.95
Speed=900,1150,1450,1750,2100
Qa=0.4,0.6,0.8,1.0,1.2,1.4
Pt=820,800,760,690,590,450
Pw=0.55,0.70,0.84,0.95,1.02,1.05
Lw=84,83,83,84,86,88

[EqualPressures]
Qa=0.4,0.6,0.8,1.0,1.2
Ps=400,400,400,400,400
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

[OnePoint]
Diameter=400
Speed=900,1450
Qa=0.4
Ps=820

[NoPressure]
Qa=0.4,0.6,0.8,1.0,1.2,1.4,1.6,1.8
Pw=1

[BadSpeed]
Speed=900,x
Qa=0.4,0.6,0.8
Ps=820,800,760

[BadPower]
Qa=0.4,0.6,0.8
Ps=820,800,760
Pw=1,x

[Singular]
Qa=0.001,0.002,0.003,0.004,0.005
Ps=500,480,450,400,320
Pw=0.1
Lw=70

[Overflow]
Diameter=1e-200
Qa=0.4,0.6,0.8
Pt=820,800,760
Pw=1
Lw=80

[Empty]

[good]
Qa=9,10
Ps=1,2

[Catalog]
Maker=Second
)";

std::string Number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

template <class T>
std::string Numbers(const std::vector<T>& values) {
  std::string text;
  for (const T value : values) text += Number(value) + ' ';
  return text;
}

// Everything a caller may read of the fan, with the messages it showed.
std::string State(const TFan& fan, const std::vector<std::string>& messages) {
  const TFanModel& m = fan.ModelData;
  std::string text = "status " + std::to_string(fan.Status) + " valid " + std::to_string(fan.ModelValid) +
                     " best " + std::to_string(fan.BestIndex) + " name " + m.ModelName;
  for (const double value : {m.Diameter, m.OutletA, m.OutletB, m.NominalFlow, fan.FitStats.R2, fan.Flow,
                             fan.RefFlow, fan.PStatic, fan.SegFrac, fan.Header.Density})
    text += ' ' + Number(value);
  text += " speeds " + std::to_string(m.RefSpeed) + ' ' + std::to_string(m.MinSpeed) + ' ' +
          std::to_string(m.MaxSpeed) + ' ' + std::to_string(m.HasSpeeds) + ' ' + Numbers(m.Speeds);
  text += " points " + std::to_string(m.PointCount) + " Qa " + Numbers(m.Qa) + " Ps " + Numbers(m.Ps) + " Pw " +
          Numbers(m.Pw) + " Lw " + Numbers(m.Lw);
  text += " fit " + std::to_string(fan.FitStatus) + ' ' + Numbers(fan.Coeffs) + " seg " + std::to_string(fan.SegIndex);
  text += " header " + fan.Header.Maker + ' ' + std::to_string(fan.Header.Kind) + " models " +
          std::to_string(fan.Models.size());
  for (const auto& message : messages) text += " message " + message;
  return text;
}

std::string Point(const TFan& fan, const TDutyPoint& p) {
  std::string text = std::to_string(p.Computed);
  for (const double value : {p.DutyFlow, p.DutyPStatic, p.DutySpeed, p.RootSpeed, p.DutyPDynamic, p.DutyPTotal,
                             p.DutyPower, p.DutyEfficiency, p.DutySoundPower})
    text += ' ' + Number(value);
  for (const auto& line : ReportLines(fan, p)) text += " | " + line;
  return text;
}

// A fan that keeps models or reads each from the file, with its messages.
struct Probe {
  TFan fan;
  std::vector<std::string> messages;

  explicit Probe(bool cacheModels) {
    fan.CacheModels = cacheModels;
    fan.OnMessage = [this](const std::string& text) { messages.push_back(fan.ModelData.ModelName + ": " + text); };
  }

  // Runs a step; the state it leaves, or its conversion error.
  std::string Run(const std::function<std::string()>& step) {
    messages.clear();
    std::string outcome;
    try {
      outcome = step();
    } catch (const EModelConvertError& error) {
      outcome = std::string("EModelConvertError ") + error.what() + ' ' + error.Model + ' ' + error.Key;
    } catch (const EConvertError& error) {
      outcome = std::string("EConvertError ") + error.what();
    }
    return outcome + " / " + State(fan, messages);
  }
};

constexpr double kDuties[][2] = {{1.0, 480}, {0.9, 700}, {3.0, 150}, {0.05, 2000}};

// Walks the catalogue on a fan that keeps models and on one that does not,
// and expects the same at every step: open, every model forwards and
// backwards (so each follows a different model), each duty on each model,
// Find for each duty, and all of it again at a density of the fan's own.
void ExpectCachedLikeUncached(const std::string& path) {
  Probe cached(true), uncached(false);
  std::vector<std::function<std::string(Probe&)>> steps;
  steps.push_back([&](Probe& p) { p.fan.LoadCatalogue(path); return std::string("load"); });
  // Each name once: a later section of the same name is never loaded.
  std::vector<std::string> models;
  {
    TFan reader;
    reader.LoadCatalogue(path);
    for (const auto& name : reader.Models)
      if (std::find(models.begin(), models.end(), name) == models.end()) models.push_back(name);
  }
  models.emplace_back("no such model");
  std::vector<std::string> order = models;
  order.insert(order.end(), models.rbegin(), models.rend());
  for (const bool ownDensity : {false, true}) {
    if (ownDensity) steps.push_back([](Probe& p) { p.fan.Header.Density = 1.31; return std::string("density"); });
    for (const auto& model : order) {
      steps.push_back([model](Probe& p) { p.fan.SelectModel(model); return "select " + model; });
      for (const auto& duty : kDuties)
        steps.push_back([duty](Probe& p) { return Point(p.fan, SolveDutyPoint(p.fan, duty[0], duty[1])); });
      steps.push_back([](Probe& p) { return Point(p.fan, BrowseDutyPoint(p.fan)); });
    }
    for (const auto& duty : kDuties) {
      steps.push_back([duty](Probe& p) {
        const TFindResult found = FindDutyPoint(p.fan, duty[0], duty[1]);
        return "find " + std::to_string(found.Index) + ' ' + Point(p.fan, found.Point);
      });
    }
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string expected = uncached.Run([&] { return steps[i](uncached); });
    ASSERT_EQ(cached.Run([&] { return steps[i](cached); }), expected) << "step " << i;
  }
}

void Write(const std::string& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

}  // namespace

TEST(CatalogueCache, SampleCataloguesGiveWhatTheFileGives) {
  for (const auto& entry : std::filesystem::directory_iterator(TARVEX_CATALOGUES)) {
    if (entry.path().extension() != ".tfn") continue;
    SCOPED_TRACE(entry.path().string());
    ExpectCachedLikeUncached(entry.path().string());
  }
}

TEST(CatalogueCache, FaultyModelsGiveTheirMessagesAndErrorsEveryTime) {
  const TempCatalogue file(kFaultCatalogue);
  ExpectCachedLikeUncached(file.Path());
}

TEST(CatalogueCache, WorkedExampleGivesWhatTheFileGives) {
  const TempCatalogue file(kExampleCatalogue);
  ExpectCachedLikeUncached(file.Path());
}

class CatalogueCacheHostile : public ::testing::TestWithParam<HostileCatalogue> {};

TEST_P(CatalogueCacheHostile, GivesWhatTheFileGives) {
  const TempFolder folder;
  const std::string path = folder / "hostile.tfn";
  {
    std::ofstream out(path, std::ios::binary);
    GetParam().write(out);
  }
  ExpectCachedLikeUncached(path);
}

INSTANTIATE_TEST_SUITE_P(Hostile, CatalogueCacheHostile, ::testing::ValuesIn(kInputs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CatalogueCache, AChangedFileIsReadAgain) {
  const TempFolder folder;
  const std::string path = folder / "changing.tfn";
  Write(path, kExampleCatalogue);
  TFan fan;
  fan.LoadCatalogue(path);
  fan.SelectModel("BX-400");
  ASSERT_EQ(fan.ModelData.RefSpeed, 1400);

  // Same size, new content: only the times tell.
  std::string changed(kExampleCatalogue);
  changed.replace(changed.find("RefSpeed=1400"), 13, "RefSpeed=1500");
  Write(path, changed);
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
  fan.SelectModel("BX-400");
  EXPECT_EQ(fan.ModelData.RefSpeed, 1500);

  // A file put in its place under the same name.
  const std::string other = folder / "other.tfn";
  Write(other, "[Catalog]\nMaker=Replaced\n\n[BX-400]\nQa=1,2\nPs=3,2\n");
  std::filesystem::rename(other, path);
  EXPECT_EQ(fan.FindModel(1.5, 2), 0);
  EXPECT_EQ(fan.Header.Maker, "Replaced");
  EXPECT_EQ(fan.ModelData.RefSpeed, 1360);
}

// A batch once read a catalogue replaced during its run again: rows carried
// the figures of two versions. A fan that keeps its catalogue, and every copy
// of it, answers from the one it read; a new LoadCatalogue reads the file.
TEST(CatalogueCache, AFanThatKeepsItsCatalogueAnswersFromOneSnapshot) {
  const TempFolder folder;
  const std::string path = folder / "replaced.tfn";
  Write(path, kExampleCatalogue);
  TFan fan;
  fan.KeepCatalogue = true;
  fan.LoadCatalogue(path);
  const TFan copy = fan;
  const std::string other = folder / "other.tfn";
  Write(other, "[Catalog]\nMaker=Replaced\n\n[BX-400]\nQa=1,2\nPs=3,2\n");
  std::filesystem::rename(other, path);

  for (TFan each : {fan, copy}) {
    EXPECT_EQ(each.FindModel(1.6, 780), 1);
    EXPECT_EQ(each.Header.Maker, "Example Air Movers");
    each.SelectModel("BX-400");
    EXPECT_EQ(each.ModelData.RefSpeed, 1400);
  }
  // Fans given one snapshot share it.
  TFan shared;
  shared.KeepCatalogue = true;
  shared.LoadCatalogue(path, fan.Catalogue());
  EXPECT_EQ(shared.Header.Maker, "Example Air Movers");

  fan.LoadCatalogue(path);
  EXPECT_EQ(fan.Header.Maker, "Replaced");
}

TEST(CatalogueCache, FansOnManyThreadsShareOneCatalogue) {
  std::ostringstream text;
  WriteGeneratedCatalogue(text, 200);
  const TempCatalogue file(text.str());
  TFan reference;
  reference.CacheModels = false;
  reference.LoadCatalogue(file.Path());
  const TFindResult expected = FindDutyPoint(reference, 1.0, 480);

  std::vector<std::string> found(4);
  std::vector<std::thread> threads;
  for (auto& result : found) {
    threads.emplace_back([&result, &file] {
      TFan fan;
      fan.LoadCatalogue(file.Path());
      const TFindResult own = FindDutyPoint(fan, 1.0, 480);
      result = std::to_string(own.Index) + ' ' + Point(fan, own.Point);
    });
  }
  for (auto& thread : threads) thread.join();
  for (const auto& result : found) EXPECT_EQ(result, std::to_string(expected.Index) + ' ' + Point(reference, expected.Point));
}
