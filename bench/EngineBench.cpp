// Speed of the fan engine on generated catalogues of 10 to 100,000 models.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "fan/Fan.h"
#include "platform/ProfileFile.h"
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

}  // namespace

BENCHMARK_MAIN();
