// Speed of the fan engine on generated catalogues of 10, 100 and 1,000 models.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "common/Format.h"
#include "fan/Fan.h"
#include "platform/ProfileFile.h"

namespace {

using namespace tarvex;

// A catalogue of n models of one family: sizes grow in steps of about 12 %,
// curves follow the fan laws from one characteristic.
std::string CatalogueText(int n) {
  std::ostringstream text;
  text << "[Catalog]\nMaker=Bench\nDensity=1.2\nKind=BCC\n";
  for (int m = 0; m < n; ++m) {
    const double size = 0.3 * std::pow(1.12, m % 20);  // diameter, m
    const int ref = 1450;
    const double q0 = 1.6 * size * size * size * ref / 1000;
    const double p0 = 1.1 * size * size * ref * ref / 1000;
    text << "\n[M" << m << "]\nModel=" << static_cast<int>(size * 1000) << ',' << ref << ",900,2100,"
         << static_cast<int>(size * 1000) << ',' << static_cast<int>(size * 800) << ',' << Format("%0.4f", q0 * 1.0)
         << "\nSpeed=900,1150,1450,1750,2100\nQa=";
    for (int j = 0; j < 7; ++j) text << (j ? "," : "") << Format("%0.4f", q0 * (0.5 + 0.15 * j));
    text << "\nPt=";
    for (int j = 0; j < 7; ++j) text << (j ? "," : "") << Format("%0.1f", p0 * (1.1 - 0.06 * j * j / 3.0));
    text << "\nPw=";
    for (int j = 0; j < 7; ++j) text << (j ? "," : "") << Format("%0.3f", q0 * p0 * (0.9 + 0.1 * j) / 750);
    text << "\nLw=80,80.5,81,81.5,82,83,84\n";
  }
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
BENCHMARK(BM_LoadCatalogue)->Arg(1000)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_FindModel)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
