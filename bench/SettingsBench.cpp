// Speed of the settings store on a large settings file: opening it (the
// window's start) and saving the values of a window's close with it, all
// together or one value a write.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "common/Format.h"
#include "platform/SettingsStore.h"

namespace {

using namespace tarvex;

constexpr const char* kStorePath = "Software\\Brennix\\Tarvex";

// A settings file of n keys with a text value each beside the window's own
// keys, written afresh for each benchmark.
std::string SettingsFileOfKeys(int n) {
  const std::string folder = (std::filesystem::temp_directory_path() / "tarvex-settings-bench").string();
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/registry.reg";
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << "Windows Registry Editor Version 5.00\r\n";
  for (int k = 0; k < n; ++k)
    file << Format("\r\n[HKEY_CURRENT_USER\\Software\\Other\\Key%d]\r\n\"Value\"=\"text %d\"\r\n", k, k);
  return path;
}

// What the window saves when it closes: its placement and its settings.
void SaveWindowValues(SettingsStore& store) {
  for (const char* name : {"Left", "Top", "Width", "Height", "WinState"}) store.WriteInteger("FanForm", name, 100);
  store.WriteBool("FanForm", "Visible", true);
  store.WriteFloat("Settings", "Volume", 1.5);
  store.WriteFloat("Settings", "PStatic", 480.0);
  store.WriteString("Settings", "FanFileName", "Acme");
  store.WriteString("Settings", "FanName", "BX-400");
  for (const char* name : {"VolUnits", "PStaticUnits", "SpeedUnits"}) store.WriteInteger("Settings", name, 1);
}

void BM_OpenSettings(benchmark::State& state) {
  const std::string path = SettingsFileOfKeys(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const SettingsStore store(kStorePath, path);
    benchmark::DoNotOptimize(store.ReadFloat("Settings", "Volume", 1.0));
  }
}
BENCHMARK(BM_OpenSettings)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_SaveSettingsTogether(benchmark::State& state) {
  const std::string path = SettingsFileOfKeys(static_cast<int>(state.range(0)));
  SettingsStore store(kStorePath, path);
  for (auto _ : state) store.WriteTogether([&] { SaveWindowValues(store); });
}
BENCHMARK(BM_SaveSettingsTogether)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_SaveSettingsValueByValue(benchmark::State& state) {
  const std::string path = SettingsFileOfKeys(static_cast<int>(state.range(0)));
  SettingsStore store(kStorePath, path);
  for (auto _ : state) SaveWindowValues(store);
}
BENCHMARK(BM_SaveSettingsValueByValue)->Arg(1000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
