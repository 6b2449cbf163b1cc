#pragma once
// A catalogue file written for one test and removed after it.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "fan/Fan.h"

namespace tarvex::test {

class TempCatalogue {
 public:
  explicit TempCatalogue(std::string_view text, std::string_view name = "test.tfn") {
    static int counter = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("tarvex-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder_);
    path_ = (folder_ / name).string();
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~TempCatalogue() { std::filesystem::remove_all(folder_); }
  TempCatalogue(const TempCatalogue&) = delete;
  TempCatalogue& operator=(const TempCatalogue&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::filesystem::path folder_;
  std::string path_;
};

// The fan with the catalogue open and the model loaded.
inline TFan OpenFan(const TempCatalogue& file, const std::string& model) {
  TFan fan;
  fan.LoadCatalogue(file.Path());
  fan.SelectModel(model);
  return fan;
}

// The duty that the loaded model meets at the given speed, from the flow qRef
// at reference speed, by the fan laws.
struct TDuty {
  double Flow, Pressure;
};
inline TDuty DutyAtSpeed(TFan& fan, double qRef, double speed) {
  const double ratio = speed / fan.ModelData.RefSpeed;
  const double pressure = fan.StaticPressureAt(qRef, fan.ModelData.RefSpeed) * ratio * ratio;
  return {qRef * ratio, pressure};
}

// The two-model catalogue used throughout the fan tests.
inline constexpr std::string_view kExampleCatalogue = R"([Catalog]
Maker=Example Air Movers
Range=BX
Description=Backward-curved centrifugal fans, direct drive
Version=2.1
Density=1.2
Kind=bcc

[BX-315]
Model=315,1450,900,2100,300,250,0.95
Speed=900,1150,1450,1750,2100
Qa=0.4,0.6,0.8,1.0,1.2,1.4
Pt=820,800,760,690,590,450
Pw=0.55,0.70,0.84,0.95,1.02,1.05
Lw=84,83,83,84,86,88

[BX-400]
Diameter=400
RefSpeed=1400
Qa=0.8,1.2,1.6,2.0,2.4
Ps=900,860,780,640,420
Pw=1.3
Lw=86,87
)";

}  // namespace tarvex::test
