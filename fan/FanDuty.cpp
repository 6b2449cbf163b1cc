// Solving the fan speed for a duty, and searching a catalogue for the model
// that suits a duty best.
#include <cmath>
#include <limits>

#include "fan/Fan.h"
#include "fan/Root.h"
#include "fan/SpeedLimits.h"

namespace tarvex {

double TFan::DutyResidual(double speed) {
  const double refSpeed = ModelData.RefSpeed;
  PlaceRefFlow(refSpeed * Flow / speed);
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

  TRoot root([this](double speed) { return DutyResidual(speed); });
  root.SetLimits(100, 1e-6);
  double speed = root.SolveFalsePosition(model.RefSpeed * flow / model.NominalFlow,
                                         0.1 * (static_cast<double>(model.MaxSpeed) - model.MinSpeed));
  if (speed < 0 || root.State != rsConverged) speed = root.SolveSecant(model.RefSpeed);
  if (speed < 0 || root.State != rsConverged) speed = root.SolveBracket(0.9 * model.MinSpeed, 1.1 * model.MaxSpeed);
  rootSpeed = speed;

  if (root.State != rsConverged) {
    Status = fsDataError;
    flow = model.NominalFlow;
    pressure = StaticPressure(model.RefSpeed);
    return model.RefSpeed;
  }
  if (speed < 0.9 * model.MinSpeed) {
    ApplyFanLaws(flow, pressure, speed, model.MinSpeed);
    Status = fsSpeedRangeError;
    return model.MinSpeed;
  }
  if (speed > 1.1 * model.MaxSpeed) {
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
  if (!FlowInRange(flow, chosen, 0.05)) Status = fsVolumeRangeError;
  return chosen;
}

double TFan::DutyDeviation() {
  double speed = 0;
  return DutyDeviation(speed);
}

double TFan::DutyDeviation(double& speed) {
  double flow = Flow, pressure = PStatic, rootSpeed = 0;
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
  for (std::size_t i = 0; i < Models.size(); ++i) {
    SelectModelAt(i);
    // Leftover data of another model must not win under this name, and a
    // model whose load ends in a fault (a rejected Model list) is no answer.
    if (!ModelValid || Status != fsReady) continue;
    double speed = 0;
    const double deviation = DutyDeviation(speed);
    if (Status != fsReady || !(deviation < kStartDeviation)) continue;
    const bool beyondLimits = SpeedLimitsFirst && SpeedLimitOf(ModelData, speed) != TSpeedLimit::Within;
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
