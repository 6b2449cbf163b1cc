// Speed of the PDF datasheet without a display: one fan's page (its report,
// the curve chart drawn large for print, the power and efficiency chart)
// rendered to a PDF in memory.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "schedule/datasheet/Datasheet.h"
#include "schedule/core/RowSolve.h"

namespace {

using namespace tarvex;

const std::string kCatalogues = TARVEX_COMMON_FILES_DIR "/";

void BM_RenderDatasheetPage(benchmark::State& state) {
  TProject project;
  project.Name = "Benchmark";
  TScheduleRow row;
  row.Tag = "SF-1";
  row.Service = "Supply air";
  row.Air = {TAirKind::Conditions, 1.2, 30, 1500, 40};
  row.Catalogue = "Aldermoor";
  row.Model = "ACB-450";
  project.Rows = {row};
  const std::vector<TRowResult> results = SolveRows(project.Rows, kCatalogues);
  if (!results.front().Ready) state.SkipWithError("the benchmark's row is not Ready");
  for (auto _ : state) benchmark::DoNotOptimize(RenderDatasheet(project, results, {0}, kCatalogues));
}
BENCHMARK(BM_RenderDatasheetPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
