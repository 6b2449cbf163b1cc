// The operating point of the loaded model: reference-speed values read at the
// placed flow, carried to other speeds by the fan laws at constant density
// (flow ∝ speed, pressure ∝ speed², power ∝ speed³, sound + 50·log10 of the
// speed ratio).
#include <algorithm>
#include <cmath>

#include "fan/Fan.h"
#include "fan/Maths.h"

namespace tarvex {

// Stores the flow as given, then refers it to the reference speed (flow ∝ speed) before placing
// it: 2 m³/s at 1000 rpm with RefSpeed 1500 places 3 m³/s. The Ref* readers use the segment this
// sets, so it must run first.
void TFan::SetOperatingFlow(double flow, double speed) {
  Flow = flow;
  PlaceRefFlow(ModelData.RefSpeed * flow / speed);
}

// The segment and fraction are found among the first PointCount flows of Qa and are shared by the
// pressure, power and sound readers, so all three read the same point.
void TFan::PlaceRefFlow(double refFlow) {
  RefFlow = refFlow;
  const TLocation at = Locate(ModelData.Qa, ModelData.PointCount, RefFlow);
  SegIndex = at.Index;
  SegFrac = at.Fraction;
}

double TFan::RefStaticPressure() const {
  // With FitStatus 0 the pressure comes from the polynomial Coeffs at RefFlow; any other status
  // reads the table linearly at the placed segment.
  if (FitStatus == 0) return EvalPolynomial(Coeffs, RefFlow);
  return Interpolate(ModelData.Ps, {SegIndex, SegFrac});
}

double TFan::StaticPressure(double speed) const {
  const double ratio = speed / ModelData.RefSpeed;
  return RefStaticPressure() * ratio * ratio;
}

// Moves Flow and the placed segment as a side effect, so later readers see this point.
double TFan::StaticPressureAt(double flow, double speed) {
  SetOperatingFlow(flow, speed);
  return StaticPressure(speed);
}

double TFan::OutletVelocity() const {
  const double area = OutletArea(ModelData);
  // A zero area gives zero velocity instead of a division by zero.
  return area == 0 ? 0 : Flow / area;
}

// Only Flow changes here; the placed segment stays, so the Ref* readers still read the previously
// placed flow.
double TFan::DynamicPressure(double flow) {
  Flow = flow;
  const double velocity = OutletVelocity();
  return 0.5 * Header.Density * velocity * velocity;
}

double TFan::RefShaftPower() const { return Interpolate(ModelData.Pw, {SegIndex, SegFrac}); }

double TFan::ShaftPower(double speed) const {
  const double ratio = speed / ModelData.RefSpeed;
  // The cube of the speed ratio: half the reference speed gives an eighth of the power.
  return RefShaftPower() * ratio * ratio * ratio;
}

double TFan::RefSoundPower() const { return Interpolate(ModelData.Lw, {SegIndex, SegFrac}); }

double TFan::SoundPower(double speed) {
  const double ratio = speed / ModelData.RefSpeed;
  // The negated test also catches NaN; a zero, negative or non-finite ratio sets fsDataError and
  // returns 0 rather than taking a logarithm.
  if (!(ratio > 0) || !std::isfinite(ratio)) {
    Status = fsDataError;
    return 0;
  }
  // Doubling the speed adds 50·log10 2, about 15.05 dB.
  return RefSoundPower() + 50 * std::log10(ratio);
}

double TFan::MinFlow() const { return ModelData.Qa.empty() ? 0 : ModelData.Qa.front(); }

double TFan::MaxFlow() const {
  const std::size_t n = PointsHeld(ModelData.Qa);
  return n == 0 ? 0 : ModelData.Qa[n - 1];
}

std::size_t TFan::PointsHeld(const std::vector<double>& values) const {
  // A negative PointCount counts as 0, and the count never exceeds the vector's size.
  return std::min(static_cast<std::size_t>(std::max(ModelData.PointCount, 0)), values.size());
}

bool TFan::FlowInRange(double flow, double speed, double margin) const {
  const double referred = ModelData.RefSpeed * flow / speed;
  // The margin widens both ends by a share of the flow span: flows 1..3 with margin 0.1 accept
  // 0.8..3.2 referred.
  const double widening = (MaxFlow() - MinFlow()) * margin;
  return MinFlow() - widening <= referred && referred <= MaxFlow() + widening;
}

void TFan::ApplyFanLaws(double& flow, double& pressure, double fromSpeed, double toSpeed) {
  const double ratio = toSpeed / fromSpeed;
  pressure *= ratio * ratio;
  flow *= ratio;
}

std::int32_t TFan::MaxPressureIndex() const {
  const auto& ps = ModelData.Ps;
  const std::size_t n = PointsHeld(ps);
  // The index of the first highest pressure among the held points; 0 when none are held.
  return n == 0 ? 0 : static_cast<std::int32_t>(std::max_element(ps.begin(), ps.begin() + static_cast<long>(n)) - ps.begin());
}

std::int32_t TFan::MinPressureIndex() const {
  const auto& ps = ModelData.Ps;
  const std::size_t n = PointsHeld(ps);
  std::size_t held = 0;
  // Non-positive pressures are skipped, and ties keep the earlier point; the search starts from
  // point 0.
  for (std::size_t i = 1; i < n; ++i)
    if (ps[i] > 0 && ps[i] < ps[held]) held = i;
  return static_cast<std::int32_t>(held);
}

}  // namespace tarvex
