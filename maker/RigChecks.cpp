/*
 * Measures rig points against models built in memory. PointDeviations and SpeedDisagreements
 * rebuild a model with BuildModel, leaving out one point or one test speed. They load each rebuilt
 * model into a fresh TFan through HoldModel and call PointDeviation, which carries the model's
 * pressure and power to the point's speed and density. Beyond and Severity compare the resulting
 * percentages with the tolerances.
 */
#include "maker/RigChecks.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "maker/CatalogueBuild.h"

namespace tarvex {

bool TPointDeviation::Beyond(const TRigTolerances& tolerances) const {
  // The check is a negated ≤, so a NaN deviation counts as beyond.
  return !(std::fabs(Pressure) <= tolerances.Pressure) || !(std::fabs(Power) <= tolerances.Power);
}

double TPointDeviation::Severity(const TRigTolerances& tolerances) const {
  // A pressure deviation of 5 % against 2.5 and a power deviation of 1.5 % against 3 give a
  // severity of 2, which is beyond.
  return std::max(std::fabs(Pressure) / tolerances.Pressure, std::fabs(Power) / tolerances.Power);
}

TPointDeviation PointDeviation(TFan& fan, const TRigPoint& point, const TRigModel& model, bool totalPressure) {
  // The model's values hold at the header density; air scales them to the point's density.
  const double air = point.Density / fan.Header.Density;
  const double pressure = fan.StaticPressureAt(point.Flow, point.Speed) * air;
  const double power = fan.ShaftPower(point.Speed) * air;
  // Near free delivery the static pressure falls to nothing, and a share of it
  // to any figure: there the pressure deviates in shares of a quarter of the
  // model's highest pressure at the point's speed and air.
  const double ratio = point.Speed / fan.ModelData.RefSpeed;
  const double highest = *std::max_element(fan.ModelData.Ps.begin(), fan.ModelData.Ps.end()) * ratio * ratio * air;
  // With a highest pressure of 800 Pa at this speed, the base is at least 200 Pa: 10 Pa off a
  // modelled 20 Pa reads as 5 %, not 50 %.
  const double pressureBase = std::max(std::fabs(pressure), kFreeDeliveryShare * highest);
  return {&point, 100 * (StaticPressureOf(point, model, totalPressure) - pressure) / pressureBase,
          100 * (point.ShaftPower - power) / std::fabs(power)};
}

void HoldModel(TFan& fan, const TFanHeader& header, const TFanModel& model) {
  fan.Header = header;
  fan.ModelData = model;
  fan.FitCurve();
  fan.Status = fsReady;
  fan.ModelValid = true;
}

std::vector<TPointDeviation> PointDeviations(const TRigModel& model, bool totalPressure, const TFanHeader& header) {
  std::vector<TPointDeviation> deviations;
  std::vector<TRigPoint> others;
  for (const TRigPoint& point : model.Points) {
    others.clear();
    // Points are told apart by address, so a duplicate of the point in the file stays among the
    // others.
    for (const TRigPoint& other : model.Points)
      if (&other != &point) others.push_back(other);
    const TFanModel built = BuildModel(model, others, totalPressure, header.Density);
    // A rebuilt model with fewer than two flows is skipped, so the result can hold fewer entries
    // than there are points; points of coinciding flow merge into one.
    if (built.PointCount < 2) continue;
    TFan fan;
    HoldModel(fan, header, built);
    deviations.push_back(PointDeviation(fan, point, model, totalPressure));
  }
  return deviations;
}

std::vector<TSpeedDisagreement> SpeedDisagreements(const TRigModel& model, bool totalPressure,
                                                   const TFanHeader& header, const TRigTolerances& tolerances) {
  // The set holds each distinct speed once, in ascending order; equality is exact, so 1450 and
  // 1450.4 count as two speeds.
  std::set<double> speeds;
  for (const TRigPoint& point : model.Points) speeds.insert(point.Speed);
  std::vector<TSpeedDisagreement> found;
  if (speeds.size() < 2) return found;
  for (double speed : speeds) {
    std::vector<TRigPoint> others;
    for (const TRigPoint& point : model.Points)
      if (point.Speed != speed) others.push_back(point);
    const TFanModel built = BuildModel(model, others, totalPressure, header.Density);
    if (built.PointCount < 2) continue;
    TFan fan;
    HoldModel(fan, header, built);
    TSpeedDisagreement mean;
    mean.Speed = speed;
    for (const TRigPoint& point : model.Points) {
      if (point.Speed != speed) continue;
      // The flow is referred to the rebuilt model's reference speed; a point outside the other
      // speeds' flows is left out of the mean.
      const double referred = point.Flow * built.RefSpeed / point.Speed;
      if (referred < built.Qa.front() || referred > built.Qa.back()) continue;
      const TPointDeviation deviation = PointDeviation(fan, point, model, totalPressure);
      mean.Pressure += deviation.Pressure;
      mean.Power += deviation.Power;
      ++mean.Points;
    }
    // A speed with no point inside the other speeds' flows is not reported.
    if (mean.Points == 0) continue;
    mean.Pressure /= static_cast<double>(mean.Points);
    mean.Power /= static_cast<double>(mean.Points);
    // Only the mean is tested, so points off in opposite directions can cancel each other.
    if (TPointDeviation{nullptr, mean.Pressure, mean.Power}.Beyond(tolerances)) found.push_back(mean);
  }
  return found;
}

}  // namespace tarvex
