/*
 * Derives curve features from the loaded model's catalogue points. PointEfficiencies computes a
 * total efficiency per point, and BestEfficiencyFlow and HighestPointEfficiency both pick the
 * index of the best one. PeakPressureFlow relies on the fan's own MaxPressureIndex. Every function
 * reads only as many points as all the arrays hold.
 */
#include "fan/CurveFeatures.h"

#include <algorithm>

namespace tarvex {

namespace {

// The points that every array holds (a failed load may leave them apart).
std::size_t PointsHeld(const TFanModel& model) {
  // A negative PointCount counts as zero.
  const std::size_t count = static_cast<std::size_t>(std::max(model.PointCount, 0));
  return std::min({count, model.Qa.size(), model.Ps.size(), model.Pw.size()});
}

// The index of the best efficiency, or none.
std::optional<std::size_t> BestEfficiencyIndex(const std::vector<std::optional<double>>& efficiencies) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < efficiencies.size(); ++i)
    if (efficiencies[i] && (!best || *efficiencies[i] > *efficiencies[*best])) best = i;
  return best;
}

}  // namespace

std::vector<std::optional<double>> PointEfficiencies(const TFan& fan) {
  const TFanModel& model = fan.ModelData;
  const double area = OutletArea(model);
  std::vector<std::optional<double>> efficiencies(PointsHeld(model));
  for (std::size_t i = 0; i < efficiencies.size(); ++i) {
    // A point is skipped, and left as none, when shaft power or outlet area is zero, negative or
    // NaN.
    if (!(model.Pw[i] > 0) || !(area > 0)) continue;
    const double velocity = model.Qa[i] / area;
    const double totalPressure = model.Ps[i] + 0.5 * fan.Header.Density * velocity * velocity;
    // Example: Qa 2, Ps 500, area 1 and density 1.2 give a velocity of 2 and a total pressure of
    // 502.4; with Pw 1.5, the efficiency is 0.1 × 2 × 502.4 / 1.5 ≈ 67.
    efficiencies[i] = 0.1 * model.Qa[i] * totalPressure / model.Pw[i];
  }
  return efficiencies;
}

std::optional<double> BestEfficiencyFlow(const TFan& fan) {
  const auto best = BestEfficiencyIndex(PointEfficiencies(fan));
  if (!best) return std::nullopt;
  // The index is within Qa, because efficiencies holds no more entries than Qa.
  return fan.ModelData.Qa[*best];
}

std::optional<double> HighestPointEfficiency(const TFan& fan) {
  const auto efficiencies = PointEfficiencies(fan);
  const auto best = BestEfficiencyIndex(efficiencies);
  if (!best) return std::nullopt;
  return efficiencies[*best];
}

std::optional<double> PeakPressureFlow(const TFan& fan) {
  if (PointsHeld(fan.ModelData) == 0) return std::nullopt;
  const auto peak = static_cast<std::size_t>(fan.MaxPressureIndex());
  // An index outside Qa gives none instead of reading past the array.
  if (peak >= fan.ModelData.Qa.size()) return std::nullopt;
  return fan.ModelData.Qa[peak];
}

}  // namespace tarvex
