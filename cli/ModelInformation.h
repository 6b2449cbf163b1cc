#pragma once
// One model's product information and part-load curves for catalogue info,
// and the words its outputs share.
#include <string>
#include <vector>

#include "fan/Ecodesign.h"
#include "maker/PartLoadInformation.h"

namespace tarvex {

struct TModelInformation {
  TEcodesign Eco;
  std::vector<TPartLoadCurve> Curves;
  bool FixedSpeed = false;  // no part load by speed
};

// The points of each part-load curve.
inline constexpr int kCurvePoints = 10;

// The words of the part-load information, in every output.
inline constexpr const char* kPartLoadTitle = "Part-load information (EU 2024/1834), at 1.2 kg/m³";
inline constexpr const char* kFixedSpeedNote = "The model runs at one fixed speed: there is no part load by speed.";
inline constexpr const char* kPartLoadColumns[] = {"Volume flow (m³/s)", "Pressure (Pa)", "Electric power (kW, estimated)",
                                                   "Speed (rpm)", "Efficiency (%, estimated)"};

// A part-load point's figures as the columns give them.
std::vector<std::string> PartLoadFigures(const TPartLoadCurve& curve, const TPartLoadCurvePoint& point);

// The information of the model loaded in fan, its curves at the shares of
// its inherent speed (one at its speed alone when it runs at a fixed speed).
TModelInformation InformationOf(const TFan& fan, TMeasurementCategory category, const std::vector<double>& shares);

// "pass (margin +3.2 percentage points, estimated)", or why there is no verdict.
std::string VerdictText(const TEcodesign& eco);

// "45 % of the inherent speed, 653 rpm", and whether the model's speeds reach it.
std::string CurveTitle(const TPartLoadCurve& curve);

}  // namespace tarvex
