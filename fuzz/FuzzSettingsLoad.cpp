// A fuzzed settings file read the way the window reads it at start: its
// placement, then its duty, catalogue, model and units. A value of the wrong
// type stops the load with an error; nothing else may go wrong, and a duty
// handed on is always a finite number.
#include <cmath>
#include <string>
#include <string_view>

#include "app/FanFormSettings.h"
#include "app/FormPlacement.h"
#include "fuzz/FuzzInputFile.h"
#include "fuzz/FuzzTargets.h"
#include "platform/SettingsStore.h"

namespace tarvex {

namespace {

constexpr std::string_view kStorePath = "Software\\Brennix\\Tarvex";

class CheckedTarget : public TFanFormSettingsTarget {
 public:
  void SetVolume(double volume) override { CheckFinite(volume); }
  void SetPStatic(double pStatic) override { CheckFinite(pStatic); }
  void SetCatalogue(const std::string&) override {}
  void SetModel(const std::string&) override {}
  void SetVolUnits(int) override {}
  void SetPStaticUnits(int) override {}
  void SetSpeedUnits(int) override {}

 private:
  static void CheckFinite(double value) {
    if (!std::isfinite(value)) __builtin_trap();
  }
};

}  // namespace

void FuzzSettingsLoadOnce(const std::uint8_t* data, std::size_t size) {
  static FuzzInputFile file(".reg");
  const SettingsStore store(kStorePath, file.Write(std::string_view(reinterpret_cast<const char*>(data), size)));
  try {
    RestoreFormPlacement(store, "FanForm", {100, 100, 640, 480, true, wsNormal}, {0, 0, 1920, 1080}, false, true);
  } catch (const ESettingsStoreError&) {
    // A value of the wrong type ends the placement there.
  }
  CheckedTarget target;
  try {
    LoadFanFormSettings(store, target);
  } catch (const ESettingsStoreError&) {
    // A value of the wrong type ends the load there.
  }
}

}  // namespace tarvex
