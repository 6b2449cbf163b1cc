#include "fan/SystemSelection.h"

#include "fan/CurveFeatures.h"
#include "fan/PartLoadPower.h"
#include "fan/SpeedLimits.h"

namespace tarvex {

namespace {

TSetPoint SolveSetPoint(TFan& fan, const TFanSet& set, int running, double flow, double pressure,
                        const TSelectionOptions& options) {
  const TFanShare share = FanShare(set.Arrangement, running, flow, pressure);
  const TSelection oneFan = SolveSelection(fan, share.Flow, share.Pressure, options);
  return SetPoint(oneFan, fan.Status, running, flow, pressure);
}

// Parallel fans hunt, trading flow between them, where their share lies left
// of the pressure peak: there two flows give one pressure.
bool LeftOfPressurePeak(const TFan& fan, const TSetPoint& point) {
  const TFanModel& model = fan.ModelData;
  const TDutyPoint& duty = point.Fan.Point;
  const auto peak = PeakPressureFlow(fan);
  if (!duty.Computed || !peak || !(model.RefSpeed > 0) || !(duty.DutySpeed > 0)) return false;
  return model.RefSpeed * duty.DutyFlow / duty.DutySpeed < *peak;
}

std::vector<TSelectionWarning> SetWarnings(const TFan& fan, const TFanSet& set, const TSystemSelection& selection) {
  std::vector<TSelectionWarning> warnings;
  if (set.Arrangement == TArrangement::Parallel) {
    const bool designHunts = set.Count > 1 && LeftOfPressurePeak(fan, selection.Design);
    const bool sharedHunts = selection.Shared && LeftOfPressurePeak(fan, *selection.Shared);
    if (designHunts || sharedHunts)
      warnings.push_back({kWarnParallelStall, "Parallel fans left of the pressure peak may hunt"});
  }
  const auto& design = selection.Design.Fan.Figures;
  if (set.Redundant && design && design->SpeedLimit == TSpeedLimit::AboveMax)
    warnings.push_back({kWarnSpareShort, "With one fan out the others give less than the duty flow at their maximum speed"});
  return warnings;
}

// Whether the model's speed is varied to follow the load: a model that runs
// at listed speeds only has no variable-frequency drive.
bool VariableSpeed(const TFanModel& model) { return !(model.HasSpeeds && !model.Speeds.empty()); }

TAnnualEnergy AnnualEnergy(const std::vector<TPartLoadPoint>& points) {
  TAnnualEnergy annual;
  double energy = 0;
  bool complete = true;
  for (const auto& point : points) {
    annual.Hours += point.Step.Hours;
    if (!point.Point.Ready) annual.HoursOutsideLimits += point.Step.Hours;
    if (point.InputPower) energy += point.Step.Hours * *point.InputPower;
    else if (point.Step.Hours > 0) complete = false;
  }
  if (complete) annual.Energy = energy;
  return annual;
}

}  // namespace

void CheckDutySystem(const TDutySystem& system, double designPressure) {
  CheckFanSet(system.Set);
  CheckSystemOffset(system.Offset, designPressure);
  CheckLoadProfile(system.Profile);
}

TSetPoint SetPoint(const TSelection& oneFan, int status, int running, double flow, double pressure) {
  TSetPoint point;
  point.Running = running;
  point.Flow = flow;
  point.Pressure = pressure;
  point.Fan = oneFan;
  point.Status = status;
  point.Ready = oneFan.Point.Computed && SelectionReady(status, oneFan.Figures);
  if (!oneFan.Point.Computed) return point;
  point.ShaftPower = running * oneFan.Point.DutyPower;
  if (const auto& figures = oneFan.Figures) {
    if (figures->Motor.ElectricInput) point.ElectricInput = running * *figures->Motor.ElectricInput;
    if (figures->Sound) point.LwA = SetSoundPower(figures->Sound->LwA, running);
  }
  return point;
}

TSystemSelection SolveSystem(TFan& fan, double flow, double pressure, const TDutySystem& system,
                             const TSelectionOptions& options) {
  const TFanSet& set = system.Set;
  TSystemSelection selection;
  for (const auto& step : system.Profile) {
    const double stepFlow = flow * step.Percent / 100;
    const double stepPressure = SystemCurvePressure(stepFlow, flow, pressure, system.Offset);
    selection.PartLoad.push_back({step, SolveSetPoint(fan, set, set.Count, stepFlow, stepPressure, options), {}});
  }
  if (set.Redundant) selection.Shared = SolveSetPoint(fan, set, set.Installed(), flow, pressure, options);
  // The design point is solved last, so that the fan is left loaded at it;
  // its motor drives every part-load point.
  selection.Design = SolveSetPoint(fan, set, set.Count, flow, pressure, options);
  const auto& design = selection.Design.Fan.Figures;
  const double rating = design ? design->MotorKw.value_or(0) : 0;
  const TDrive drive = design ? design->Motor.Drive : TDrive::Direct;
  for (auto& point : selection.PartLoad) {
    // A point beyond the speed limits runs at the limit, so it still draws
    // power: the engine solves it there.
    const bool runs = point.Point.Status == fsReady || point.Point.Status == fsSpeedRangeError;
    if (!runs || !point.Point.ShaftPower) continue;
    const auto oneFan =
        PartLoadElectricInput(drive, VariableSpeed(fan.ModelData), point.Point.Fan.Point.DutyPower, rating);
    if (oneFan) point.InputPower = set.Count * *oneFan;
  }
  selection.Annual = AnnualEnergy(selection.PartLoad);
  if (auto& figures = selection.Design.Fan.Figures) {
    for (auto& warning : SetWarnings(fan, set, selection)) figures->Warnings.push_back(std::move(warning));
  }
  return selection;
}

std::optional<double> AnnualCost(const TAnnualEnergy& annual, double price) {
  if (!annual.Energy) return std::nullopt;
  return *annual.Energy * price;
}

}  // namespace tarvex
