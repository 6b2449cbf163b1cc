// Speed of a full chart repaint.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>

#include "chart/ChartPanel.h"

using namespace tarvex;

namespace {
// A chart of the given size with lines of falling fan-like curves and free points.
void Fill(TChartPanel& panel, int lines, int points, int freePoints) {
  panel.SetGridColor(0xF4FDFF);
  panel.ShowXYPos = false;
  panel.ScaleXLabel = "Airflow [m³/s]";
  panel.ScaleYLabel = "Static pressure [Pa]";
  panel.Title = "BX-400";
  panel.SetRange(0.25, 2.5, 0, 700);
  for (int k = 0; k < lines; ++k) {
    TChartLine* line = panel.AddLine(0xE6D8AD, msNone, nullptr, 3, {});
    const double s = 0.8 + 0.4 * k / std::max(lines - 1, 1);
    for (int j = 0; j < points; ++j) {
      const double q = (0.5 + 1.5 * j / (points - 1)) * s;
      line->AddPoint(q, (600 - 120 * q * q / (s * s)) * s * s);
    }
  }
  for (int i = 0; i < freePoints; ++i) panel.AddPoint(clGreen, i % 2 ? msSquare : msCircle, 1 + 0.1 * i, 400, 6, {}, nullptr);
}

// Rebuild of a width x height chart with lines of points each and free points.
void BM_Rebuild(benchmark::State& state, int width, int height, int lines, int points, int freePoints) {
  TChartPanel panel;
  panel.resize(width, height);
  Fill(panel, lines, points, freePoints);
  for (auto _ : state) panel.Rebuild();
}
BENCHMARK_CAPTURE(BM_Rebuild, main_window_327x327_12x21_2, 327, 327, 12, 21, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rebuild, large_1000x700_50x200, 1000, 700, 50, 200, 0)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
