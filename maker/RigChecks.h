#pragma once
// How well a built model holds its test points: each point against the model
// carried back to the point's own speed and air, and the points of each test
// speed against the model built from the other speeds alone (points that the
// fan laws do not carry onto the others: a rig or transcription fault).
#include <optional>
#include <string>
#include <vector>

#include "fan/Fan.h"
#include "maker/RigPoints.h"

namespace tarvex {

struct TRigTolerances {
  double Pressure = 2.5;  // %
  double Power = 3;       // %
};

// A test point against a model: (measured − model) / model, %.
struct TPointDeviation {
  const TRigPoint* Point = nullptr;
  double Pressure = 0;  // %, static pressure at the point's flow
  double Power = 0;     // %, shaft power
  bool Beyond(const TRigTolerances& tolerances) const;
  // The larger deviation in tolerances: above 1 beyond them.
  double Severity(const TRigTolerances& tolerances) const;
};

// Below this share of a model's highest pressure, pressure deviations are
// taken in % of that share rather than of the pressure there.
inline constexpr double kFreeDeliveryShare = 0.25;

// The deviation of a point from the model loaded in fan (valid, at the fan's
// catalogue density), the model carried to the point's speed and density.
TPointDeviation PointDeviation(TFan& fan, const TRigPoint& point, const TRigModel& model, bool totalPressure);

// Each test point of a model against the model built from its other points,
// in file order: the catalogue joins its power points by straight lines and
// so passes through every point, which would vouch for itself there.
std::vector<TPointDeviation> PointDeviations(const TRigModel& model, bool totalPressure, const TFanHeader& header);

// A fan holding a model built in memory, as a load of it from a catalogue
// would leave it (points, fitted curve): what the checks measure against.
void HoldModel(TFan& fan, const TFanHeader& header, const TFanModel& model);

// The points of one test speed against the model built from the others.
struct TSpeedDisagreement {
  double Speed = 0;     // rpm
  double Pressure = 0;  // %, mean deviation of its points within the others' flows
  double Power = 0;     // %
  std::size_t Points = 0;
};

// The test speeds of a model whose points, within the flows of the others,
// disagree with them beyond the tolerances on average. Nothing for a model
// tested at one speed.
std::vector<TSpeedDisagreement> SpeedDisagreements(const TRigModel& model, bool totalPressure,
                                                   const TFanHeader& header, const TRigTolerances& tolerances);

}  // namespace tarvex
