// Speed and peak memory of the process tarvex-cli catalogue build on a rig
// file of 1,000 models of 30 test points each (three speeds of ten points).
// The rig file is left in the temporary folder, so that the command can be
// timed on its own as well:
//   /usr/bin/time -v tarvex-cli catalogue build $TMPDIR/tarvex-bench-rig-1000x30.csv -o out.tfn
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A rig file of smooth, plausible fans: pressure falling with the square of
// the flow, efficiency peaking at 55 % of the largest flow, at 1450, 1160 and
// 870 rpm in air of 1.2 kg/m³.
std::string RigFile(int models, int pointsPerSpeed) {
  std::ostringstream text;
  text.precision(8);
  text << "model,speed,density,flow,static_pressure,shaft_power,lwa,outlet_a,min_speed,max_speed\n";
  for (int i = 0; i < models; ++i) {
    const double largest = 1 + (i % 50) * 0.1, shutOff = 600 + (i % 7) * 50;
    for (double speed : {1450.0, 1160.0, 870.0}) {
      const double ratio = speed / 1450;
      for (int j = 0; j < pointsPerSpeed; ++j) {
        const double share = 0.2 + 0.7 * j / (pointsPerSpeed - 1);
        const double pressure = shutOff * (1 - 0.7 * share * share);
        const double efficiency = 0.75 * (1 - std::pow((share - 0.55) / 0.8, 2));
        const double flow = share * largest;
        text << "B-" << i << ',' << speed << ",1.2," << flow * ratio << ',' << pressure * ratio * ratio << ','
             << flow * pressure / 1000 / efficiency * ratio * ratio * ratio << ',' << 85 + 50 * std::log10(ratio)
             << ',' << 400 + (i % 10) * 50 << ",700,1800\n";
      }
    }
  }
  return text.str();
}

void BM_CatalogueBuild(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path();
  const std::string rig = (folder / "tarvex-bench-rig-1000x30.csv").string();
  const std::string built = (folder / "tarvex-bench-rig-1000x30.tfn").string();
  std::ofstream(rig) << RigFile(1000, 10);
  const std::string command = std::string("'") + TARVEX_CLI + "' catalogue build '" + rig + "' -o '" + built + "' >/dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("catalogue build failed");
  // The largest of the commands run.
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_CatalogueBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
