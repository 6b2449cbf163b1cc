#pragma once
// The part-load information Regulation (EU) 2024/1834 asks makers to publish
// (Annex II point 3): performance curves at the inherent speed, at 45 % of it
// and in the middle, each point with volume flow, pressure, electric power,
// speed and efficiency at 1.2 kg/m³. The electric power is estimated from the
// catalogue's shaft power through the drive and the reference motor, as the
// product information's is.
#include <optional>
#include <string>
#include <vector>

#include "fan/Ecodesign.h"
#include "fan/Fan.h"

namespace tarvex {

// The curves' speeds, % of the inherent speed, when none are asked for.
inline constexpr double kPartLoadSpeeds[] = {100, 72.5, 45};

struct TPartLoadCurvePoint {
  double Flow = 0;          // m³/s
  double Pressure = 0;      // Pa, static (categories A, C) or total (B, D)
  double ElectricInput = 0; // kW, estimated
  double Efficiency = 0;    // %, flow × pressure / electric input
};

struct TPartLoadCurve {
  double Share = 100;  // % of the inherent speed
  double Speed = 0;    // rpm
  bool WithinSpeedRange = true;  // the model's speeds reach it
  std::vector<TPartLoadCurvePoint> Points;
};

// The curves of the loaded model at the shares of its inherent speed, in the
// order given, each with samples points over its flow range carried to that
// speed; a point without an electric input is left out.
std::vector<TPartLoadCurve> PartLoadCurves(const TFan& fan, TMeasurementCategory category,
                                           const std::vector<double>& shares, int samples);

// Why the product information of a model holds no verdict ("the fan type is
// not known (Kind None)", ...); none when it holds one.
std::optional<std::string> OutsideScopeReason(const TEcodesign& eco);

}  // namespace tarvex
