// Speed of the fan engine on generated catalogues of 10 to 100,000 models.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "fan/Fan.h"
#include "fan/OperatingPoint.h"
#include "platform/ProfileFile.h"
#include "selection/ModelChoice.h"
#include "tests/fan/GeneratedCatalogue.h"

namespace {

using namespace tarvex;

std::string CatalogueText(int n) {
  std::ostringstream text;
  test::WriteGeneratedCatalogue(text, n);
  return text.str();
}

// The path of a generated catalogue of n models, written once per run.
const std::string& CataloguePath(int n) {
  static std::map<int, std::string> paths;
  auto& path = paths[n];
  if (path.empty()) {
    path = (std::filesystem::temp_directory_path() / ("tarvex-bench-" + std::to_string(n) + ".tfn")).string();
    std::ofstream(path) << CatalogueText(n);
  }
  return path;
}

void BM_ParseCatalogue(benchmark::State& state) {
  const std::string text = CatalogueText(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(TProfileFile::Parse(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseCatalogue)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_LoadCatalogue(benchmark::State& state) {
  const std::string& path = CataloguePath(static_cast<int>(state.range(0)));
  TFan fan;
  for (auto _ : state) fan.LoadCatalogue(path);
}
BENCHMARK(BM_LoadCatalogue)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_SelectModel(benchmark::State& state) {
  TFan fan;
  fan.LoadCatalogue(CataloguePath(1000));
  for (auto _ : state) fan.SelectModel("M500");
}
BENCHMARK(BM_SelectModel)->Unit(benchmark::kMicrosecond);

void BM_SolveSpeed(benchmark::State& state) {
  TFan fan;
  fan.LoadCatalogue(CataloguePath(10));
  fan.SelectModel("M5");
  for (auto _ : state) {
    double flow = 1.0, pressure = 480, root = 0;
    benchmark::DoNotOptimize(fan.SolveSpeed(flow, pressure, root));
  }
}
BENCHMARK(BM_SolveSpeed)->Unit(benchmark::kMicrosecond);

void BM_FindModel(benchmark::State& state) {
  TFan fan;
  fan.LoadCatalogue(CataloguePath(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(fan.FindModel(1.0, 480));
}
BENCHMARK(BM_FindModel)->Arg(10)->Arg(100)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Find over 100 catalogues of 50 models each, every one opened before: what a
// search of a whole collection of catalogues costs once they are kept
// (argument 1), or with every model read from its file at each load (0).
void BM_SearchWarm(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "tarvex-bench-search";
  std::filesystem::create_directories(folder);
  std::vector<std::string> paths;
  for (int i = 0; i < 100; ++i) {
    paths.push_back((folder / ("C" + std::to_string(i) + ".tfn")).string());
    std::ofstream(paths.back()) << CatalogueText(50);
  }
  TFan fan;
  fan.CacheModels = state.range(0) != 0;
  for (const auto& path : paths) {
    fan.LoadCatalogue(path);
    fan.FindModel(1.0, 480);
    fan.FindModel(1.0, 480);
  }
  for (auto _ : state) {
    for (const auto& path : paths) {
      fan.LoadCatalogue(path);
      benchmark::DoNotOptimize(FindDutyPoint(fan, 1.0, 480));
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SearchWarm)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// One duty over 20 catalogues of 1,000 models, every one opened before:
// every model's answer (argument 0, as search lists them) or only those of
// the models whose speeds can reach the duty's flow (1, as the schedule asks).
void BM_SearchFolder(benchmark::State& state) {
  const std::string& path = CataloguePath(1000);
  const bool reachable = state.range(0) != 0;
  std::vector<TFan> fans(20);
  for (TFan& fan : fans) {
    fan.KeepCatalogue = true;
    fan.LoadCatalogue(path);
  }
  for (auto _ : state)
    for (TFan& fan : fans)
      benchmark::DoNotOptimize(reachable ? ReachableAnswers(fan, 1.2, 400) : RankAnswers(fan, 1.2, 400));
}
BENCHMARK(BM_SearchFolder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
