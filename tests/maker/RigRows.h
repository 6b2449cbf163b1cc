#pragma once
// Rig test rows made from a known model: what a rig measures of it at a speed
// and air density, optionally with measuring noise.
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fan/Fan.h"

namespace tarvex::test {

inline constexpr const char* kRigHeader =
    "model,speed,density,flow,static_pressure,shaft_power,lwa,outlet_a,outlet_b,diameter,ref_speed,min_speed,"
    "max_speed\n";

// One test run: the speed it is run at, the air, and the speed the row gives
// (a transcription fault when it differs).
struct TRigRun {
  double Speed = 0;
  double Density = 1.2;
  double WrittenSpeed = 0;  // 0: Speed
};

// The rows of the loaded model at each run, at the flows given at reference
// speed carried to the run's speed; each measured figure off by a share drawn
// evenly from ±noise.
inline std::string RigRows(TFan& fan, const std::vector<TRigRun>& runs, const std::vector<double>& refFlows,
                           double noise = 0, unsigned seed = 1) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> share(-noise, noise);
  const auto measured = [&](double value) { return value * (1 + share(random)); };
  const TFanModel& model = fan.ModelData;
  std::ostringstream rows;
  rows.precision(12);
  for (const TRigRun& run : runs) {
    const double ratio = run.Speed / model.RefSpeed, air = run.Density / fan.Header.Density;
    for (double refFlow : refFlows) {
      const double flow = refFlow * ratio;
      const double pressure = fan.StaticPressureAt(flow, run.Speed) * air;
      const double power = fan.ShaftPower(run.Speed) * air;
      rows << model.ModelName << ',' << (run.WrittenSpeed > 0 ? run.WrittenSpeed : run.Speed) << ',' << run.Density
           << ',' << measured(flow) << ',' << measured(pressure) << ',' << measured(power) << ','
           << fan.SoundPower(run.Speed) << ',' << model.OutletA * 1000 << ',' << model.OutletB * 1000 << ','
           << model.Diameter * 1000 << ',' << model.RefSpeed << ',' << model.MinSpeed << ',' << model.MaxSpeed << '\n';
    }
  }
  return rows.str();
}

// n flows evenly over the model's flow range at reference speed.
inline std::vector<double> EvenFlows(const TFan& fan, int n) {
  std::vector<double> flows;
  for (int i = 0; i < n; ++i) flows.push_back(fan.MinFlow() + (fan.MaxFlow() - fan.MinFlow()) * i / (n - 1));
  return flows;
}

}  // namespace tarvex::test
