#pragma once
// What the catalogue points of the loaded model say about its curve, at
// reference speed: the total efficiency of each point, the flow of the best
// one, and the flow at the peak of static pressure. By the fan laws the
// efficiencies hold at every speed and the flows scale with it.
#include <optional>
#include <vector>

#include "fan/Fan.h"

namespace tarvex {

// Total efficiency of each point, %, at the catalogue's density: air power
// (flow times static plus outlet dynamic pressure) over shaft power. None for
// a point without shaft power.
std::vector<std::optional<double>> PointEfficiencies(const TFan& fan);

// The flow of the point of best total efficiency (the first among equals);
// none when no point has an efficiency.
std::optional<double> BestEfficiencyFlow(const TFan& fan);

// The highest total efficiency of the points; none when no point has one.
std::optional<double> HighestPointEfficiency(const TFan& fan);

// The flow of the point of highest static pressure (the first among equals);
// none without points.
std::optional<double> PeakPressureFlow(const TFan& fan);

}  // namespace tarvex
