// Solving the fan speed for a duty, and searching a catalogue for the model
// that suits a duty best.
#include <algorithm>
#include <cmath>
#include <limits>

#include "fan/Fan.h"
#include "fan/Root.h"
#include "fan/SpeedLimits.h"

namespace tarvex {

namespace {

// The solve ends Ready only at a speed from kSlowest·MinSpeed to
// kFastest·MaxSpeed, with the flow, referred to the reference speed, within
// the model's flows widened by kFlowMargin of their span.
constexpr double kSlowest = 0.9;
constexpr double kFastest = 1.1;
constexpr double kFlowMargin = 0.05;
// Leeway for the rounding of the solve's own arithmetic.
constexpr double kRounding = 1e-9;

}  // namespace

double TFan::DutyResidual(double speed) {
  const double refSpeed = ModelData.RefSpeed;
  // A fitted curve reads the flow alone; the solve places it on the points
  // once, where its last step left it.
  if (FitStatus == 0) RefFlow = refSpeed * Flow / speed;
  else PlaceRefFlow(refSpeed * Flow / speed);
  const double ratio = refSpeed / speed;
  return RefStaticPressure() - ratio * ratio * PStatic;
}

double TFan::SolveSpeed(double& flow, double& pressure, double& rootSpeed) {
  Status = fsReady;
  Flow = flow;
  PStatic = pressure;
  const TFanModel& model = ModelData;
  // A reference speed or nominal flow of 0 would start the solve with a
  // division by zero; such a model cannot be solved.
  if (model.RefSpeed <= 0 || model.NominalFlow == 0) {
    Status = fsDataError;
    rootSpeed = model.RefSpeed;
    return model.RefSpeed;
  }

  TRootOf root([this](double speed) { return DutyResidual(speed); });
  root.SetLimits(100, 1e-6);
  double speed = root.SolveFalsePosition(model.RefSpeed * flow / model.NominalFlow,
                                         0.1 * (static_cast<double>(model.MaxSpeed) - model.MinSpeed));
  if (speed < 0 || root.State != rsConverged) speed = root.SolveSecant(model.RefSpeed);
  if (speed < 0 || root.State != rsConverged) speed = root.SolveBracket(kSlowest * model.MinSpeed, kFastest * model.MaxSpeed);
  if (FitStatus == 0) PlaceRefFlow(RefFlow);
  rootSpeed = speed;

  if (root.State != rsConverged) {
    Status = fsDataError;
    flow = model.NominalFlow;
    pressure = StaticPressure(model.RefSpeed);
    return model.RefSpeed;
  }
  if (speed < kSlowest * model.MinSpeed) {
    ApplyFanLaws(flow, pressure, speed, model.MinSpeed);
    Status = fsSpeedRangeError;
    return model.MinSpeed;
  }
  if (speed > kFastest * model.MaxSpeed) {
    ApplyFanLaws(flow, pressure, speed, model.MaxSpeed);
    Status = fsSpeedRangeError;
    return model.MaxSpeed;
  }
  double chosen = speed;
  if (model.HasSpeeds && !model.Speeds.empty()) {
    chosen = model.Speeds.back();
    for (const std::int32_t listed : model.Speeds) {
      if (listed >= speed) {
        chosen = listed;
        break;
      }
    }
    ApplyFanLaws(flow, pressure, speed, chosen);
  }
  if (!FlowInRange(flow, chosen, kFlowMargin)) Status = fsVolumeRangeError;
  return chosen;
}

TDutyReach TFan::DutyReach() const {
  const TFanModel& model = ModelData;
  TDutyReach reach;
  reach.Known = true;
  reach.Answers = ModelValid && Status == fsReady;
  reach.RefSpeed = model.RefSpeed;
  reach.Slowest = kSlowest * model.MinSpeed;
  reach.Fastest = kFastest * model.MaxSpeed;
  const std::size_t n = std::min(static_cast<std::size_t>(std::max(model.PointCount, 0)), model.Qa.size());
  if (n > 0) {
    const double widening = (model.Qa[n - 1] - model.Qa[0]) * kFlowMargin;
    reach.Flows = std::pair(model.Qa[0] - widening, model.Qa[n - 1] + widening);
    if (auto curve = ReferenceCurve(n)) {
      reach.Pressures = curve->PressureRange(reach.Flows->first, reach.Flows->second);
      reach.Curve = std::move(curve);
    }
  }
  return reach;
}

bool TDutyReach::MayAnswer(double flow, double pressure) const {
  if (!Known) return true;
  if (!Answers) return false;
  return FlowReachable(flow) && PressureReachable(pressure) && CurveReachable(flow, pressure);
}

double TDutyReach::FlowLeeway(double referred) const {
  return kRounding * (std::fabs(referred) + std::fabs(Flows->first) + std::fabs(Flows->second));
}

bool TDutyReach::FlowReachable(double flow) const {
  if (!Flows || !(flow > 0) || !(RefSpeed > 0)) return true;
  const double low = Flows->first, high = Flows->second;
  // The referred flow falls as the speed rises.
  if (Fastest > 0) {
    const double least = RefSpeed * flow / Fastest;
    if (least > high + FlowLeeway(least)) return false;
  }
  if (Slowest > 0) {
    const double most = RefSpeed * flow / Slowest;
    if (most < low - FlowLeeway(most)) return false;
  }
  return true;
}

TFlowWindow TDutyReach::FlowWindow() const {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (!Known) return {};
  if (!Answers) return {kInfinity, -kInfinity};
  // Only data whose widened flows are positive and in order: there the
  // bounds below take no difference of nearly equal numbers.
  if (!Flows || !(Flows->first > 0) || !(Flows->second >= Flows->first) || !(RefSpeed > 0)) return {};
  const double low = Flows->first, high = Flows->second, spread = low + high;
  // FlowReachable rules a referred flow r out where r − kRounding·(r +
  // spread) lies beyond high (at the fastest speed) or r + kRounding·(r +
  // spread) below low (at the slowest); solved for the duty's flow, each
  // edge moved outwards by far more than the rounding of either form.
  constexpr double kMargin = 1e-6;
  TFlowWindow window;
  const double most = (high + kRounding * spread) / (1 - kRounding) * (Fastest / RefSpeed) * (1 + kMargin);
  if (Fastest > 0 && std::isnormal(most)) window.High = most;
  const double lowEdge = low - kRounding * spread;
  const double least = lowEdge / (1 + kRounding) * (Slowest / RefSpeed) * (1 - kMargin);
  if (Slowest > 0 && lowEdge > 0.5 * low && std::isnormal(least)) window.Low = least;
  return window;
}

namespace {

// At the solve's root the pressure, referred to the reference speed, differs
// from the curve's by at most its tolerance (or, where it ends on the speed's
// step, by about as little); the leeway is far wider.
double PressureLeeway(const TPressureRange& range) { return 1e-6 * (std::fabs(range.Min) + std::fabs(range.Max)) + 1e-3; }

// The least referred pressure of the duty lies above the range, or the most
// below it, beyond the leeway.
bool AboveRange(double least, const TPressureRange& range) {
  return least > range.Max + PressureLeeway(range) + kRounding * least;
}
bool BelowRange(double most, const TPressureRange& range) {
  return most < range.Min - PressureLeeway(range) - kRounding * most;
}

}  // namespace

bool TDutyReach::PressureReachable(double pressure) const {
  if (!Pressures || !(pressure > 0) || !(RefSpeed > 0)) return true;
  const auto referred = [&](double speed) {
    const double ratio = RefSpeed / speed;
    return ratio * ratio * pressure;
  };
  // The referred pressure falls as the speed rises.
  if (Fastest > 0 && AboveRange(referred(Fastest), *Pressures)) return false;
  if (Slowest > 0 && BelowRange(referred(Slowest), *Pressures)) return false;
  return true;
}

bool TDutyReach::CurveReachable(double flow, double pressure) const {
  if (!Curve || !Flows || !(flow > 0) || !(pressure > 0) || !(RefSpeed > 0) || !(Slowest > 0) || !(Fastest > 0))
    return true;
  // The flows, referred to the reference speed, that the speeds within the
  // limits bring the duty to and the solve accepts.
  const double fastest = std::max(Flows->first, RefSpeed * flow / Fastest);
  const double slowest = std::min(Flows->second, RefSpeed * flow / Slowest);
  const double from = fastest - FlowLeeway(fastest), to = slowest + FlowLeeway(slowest);
  const auto range = Curve->PressureRange(from, to);
  if (!range) return true;
  // The duty's pressure referred from each end of those flows; it rises with
  // the flow.
  const auto referred = [&](double refFlow) {
    const double ratio = refFlow / flow;
    return ratio * ratio * pressure;
  };
  return !AboveRange(referred(from), *range) && !BelowRange(referred(to), *range);
}

std::optional<TReferenceCurve> TFan::ReferenceCurve(std::size_t n) const {
  const TFanModel& model = ModelData;
  if (!ModelValid || n < 2 || n > model.Ps.size()) return std::nullopt;
  for (std::size_t j = 1; j < n; ++j)
    if (!(model.Qa[j - 1] < model.Qa[j])) return std::nullopt;
  if (FitStatus == 0) return TReferenceCurve::Fitted(Coeffs);
  return TReferenceCurve::Through(model.Qa, model.Ps, n);
}

double TFan::DutyDeviation() {
  double speed = 0, rootSpeed = 0;
  return DutyDeviation(speed, rootSpeed);
}

double TFan::DutyDeviation(double& speed, double& rootSpeed) {
  double flow = Flow, pressure = PStatic;
  speed = SolveSpeed(flow, pressure, rootSpeed);
  return NominalFlowDeviation(ModelData, speed, flow);
}

double TFan::NominalFlowDeviation(const TFanModel& model, double speed, double flow) {
  return std::fabs(model.NominalFlow * speed / model.RefSpeed - flow);
}

void TFan::SearchModels() {
  ReadHeader();
  BestIndex = 0;
  constexpr double kStartDeviation = 1.7E308;  // a model counts only below it
  double best = kStartDeviation;
  bool bestBeyondLimits = true;
  std::size_t chosen = 0;
  bool found = false;
  for (const std::size_t i : ModelsMayAnswerDuty(Flow, PStatic)) {
    SelectModelAt(i);
    // Leftover data of another model must not win under this name, and a
    // model whose load ends in a fault (a rejected Model list) is no answer.
    if (!ModelValid || Status != fsReady) continue;
    double speed = 0, rootSpeed = 0;
    const double deviation = DutyDeviation(speed, rootSpeed);
    if (Status != fsReady || !(deviation < kStartDeviation)) continue;
    const bool beyondLimits =
        SpeedLimitsFirst && DutySpeedLimit(ModelData, speed, rootSpeed) != TSpeedLimit::Within;
    if (beyondLimits < bestBeyondLimits || (beyondLimits == bestBeyondLimits && deviation < best)) {
      best = deviation;
      bestBeyondLimits = beyondLimits;
      chosen = i;
      found = true;
    }
  }
  if (Models.empty()) {
    Status = fsModelNotFound;
    return;
  }
  BestIndex = static_cast<std::int32_t>(chosen);
  if (found) Status = fsReady;
  SelectModelAt(chosen);
}

int TFan::FindModel(double flow, double pressure) {
  Flow = flow;
  RefFlow = flow;
  PStatic = pressure;
  if (Status == fsNotLoaded || Status == fsFileNotFound) return -1;
  SearchModels();
  return Status == fsReady ? BestIndex : -1;
}

}  // namespace tarvex
