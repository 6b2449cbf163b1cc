// Speed of Tarvex Schedule's solve: a project of rows of every kind (a chosen
// model of each sample catalogue, the best of one catalogue, the best of all,
// some at site air) solved on the shipped catalogues, and the same project
// read from its file and solved, as opening it does. The first iteration in a
// process also reads and fits the catalogues: run with --benchmark_min_time=1x
// for that figure. Beside them, Find best over sets of 1 to 8 fans and the
// annual energy of a project.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fan/Fan.h"
#include "schedule/core/ProjectEnergy.h"
#include "schedule/core/ProjectFile.h"
#include "schedule/core/RowSolve.h"

namespace {

using namespace tarvex;

const std::string kCatalogues = TARVEX_COMMON_FILES_DIR "/";

// A project of n rows: half of them with a chosen model, three in ten looking
// in one catalogue, two in ten in every catalogue; one in three at site air.
std::vector<TScheduleRow> ScheduleRows(std::size_t n) {
  const std::vector<std::string> names = CatalogueNames(kCatalogues);
  std::vector<std::vector<std::string>> models;
  for (const auto& name : names) {
    TFan fan;
    fan.LoadCatalogue(kCatalogues + name + ".tfn");
    models.push_back(fan.Models);
  }
  std::vector<TScheduleRow> rows(n);
  for (std::size_t i = 0; i < n; ++i) {
    TScheduleRow& row = rows[i];
    row.Tag = "F-" + std::to_string(i + 1);
    row.Flow = 0.5 + 0.1 * static_cast<double>(i % 25);
    row.Pressure = 200 + 25 * static_cast<double>(i % 23);
    const std::size_t catalogue = (i / 10) % names.size();
    if (i % 10 < 5) {
      row.Catalogue = names[catalogue];
      row.Model = models[catalogue][i % models[catalogue].size()];
    } else if (i % 10 < 8) {
      row.Scope = names[catalogue];
    }
    if (i % 3 == 1) row.Air = {TAirKind::Density, 1.1};
    if (i % 3 == 2) row.Air = {TAirKind::Conditions, 1.2, 28, 450, 55};
  }
  return rows;
}

void BM_SolveScheduleRows(benchmark::State& state) {
  const std::vector<TScheduleRow> rows = ScheduleRows(static_cast<std::size_t>(state.range(0)));
  std::size_t ready = 0;
  for (auto _ : state) {
    const std::vector<TRowResult> results = SolveRows(rows, kCatalogues);
    ready = static_cast<std::size_t>(
        std::count_if(results.begin(), results.end(), [](const TRowResult& r) { return r.Ready; }));
  }
  // How many rows end Ready: a project of rows that fail early would be too easy.
  state.counters["ready"] = static_cast<double>(ready);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SolveScheduleRows)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenSchedule(benchmark::State& state) {
  TProject project;
  project.Name = "Benchmark";
  project.Rows = ScheduleRows(static_cast<std::size_t>(state.range(0)));
  const std::string path = (std::filesystem::temp_directory_path() / "tarvex-schedule-bench.tarvex").string();
  WriteProject(project, path);
  for (auto _ : state) {
    const TProject opened = ReadProject(path);
    benchmark::DoNotOptimize(SolveRows(opened.Rows, kCatalogues));
  }
  std::filesystem::remove(path);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_OpenSchedule)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

// Find best over every shipped catalogue with sets of 1 to 8 fans: each model
// answers eight shares of the duty, and every candidate is solved over the year.
void BM_FindBestArrays(benchmark::State& state) {
  TScheduleRow row;
  row.Flow = 6.4;
  row.Pressure = 650;
  std::size_t candidates = 0;
  for (auto _ : state) candidates = FindCandidates(row, kCatalogues, {}, {}, true).size();
  state.counters["candidates"] = static_cast<double>(candidates);
}
BENCHMARK(BM_FindBestArrays)->Unit(benchmark::kMillisecond)->UseRealTime();

// The annual energy of a project of n rows, each with a chosen model: a third
// on a VAV curve with an offset, a quarter sets of two or three fans, one in
// five with a spare; every row solved at its design point, its shared point
// and four part-load steps, and the project's total.
void BM_ProjectAnnualEnergy(benchmark::State& state) {
  std::vector<TScheduleRow> rows = ScheduleRows(static_cast<std::size_t>(state.range(0)));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].Model.empty()) rows[i] = rows[i - i % 10];  // a chosen model
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    TScheduleRow& row = rows[i];
    if (i % 3 == 0) row.Offset = 0.3 * row.Pressure;
    if (i % 4 == 0) row.Set.Count = 2 + static_cast<int>(i % 2);
    row.Set.Redundant = i % 5 == 0;
  }
  double energy = 0;
  for (auto _ : state) {
    const std::vector<TRowResult> results = SolveRows(rows, kCatalogues);
    energy = ProjectEnergy(rows, results, {}).Energy;
  }
  state.counters["MWh"] = energy / 1000;
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ProjectAnnualEnergy)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
