/*
 * Solves a set of identical fans at its design duty, at every installed fan sharing it when there
 * is a spare, and at each load-profile step on the system curve, then totals the year's energy.
 * Every solve reloads the one TFan, so the design point comes last and its motor is then reapplied
 * to the other points' inputs. Steps past a speed limit are held where the fan's curve at that
 * limit meets the system curve.
 */
#include "fan/SystemSelection.h"

#include <algorithm>

#include "common/Format.h"
#include "common/Translate.h"
#include "fan/PartLoadPower.h"
#include "fan/SpeedLimits.h"
#include "fan/SystemCurvePoint.h"

namespace tarvex {

namespace {

// Splits the set's duty into one fan's share for the running count, solves that fan, and scales
// the result back to the set.
TSetPoint SolveSetPoint(TFan& fan, const TFanSet& set, int running, double flow, double pressure,
                        const TSelectionOptions& options) {
  const TFanShare share = FanShare(set.Arrangement, running, flow, pressure);
  const TSelection oneFan = SolveSelection(fan, share.Flow, share.Pressure, options);
  return SetPoint(oneFan, fan.Status, running, flow, pressure);
}

// The speed a step beyond the model's limits is held at: the lowest or
// highest it runs at (the highest listed speed for a model of listed speeds).
double LimitSpeed(const TFanModel& model, TSpeedLimit limit) {
  if (limit == TSpeedLimit::BelowMin) return model.MinSpeed;
  // Relies on Speeds being non-empty and ending with the highest listed speed.
  if (ModelSpeedControl(model) == TSpeedControl::Listed) return model.Speeds.back();
  return model.MaxSpeed;
}

std::string HeldAtText(const TFanModel& model, TSpeedLimit limit) {
  if (ModelSpeedControl(model) == TSpeedControl::Fixed) return Tx("Status", "At its fixed speed");
  return limit == TSpeedLimit::BelowMin ? Tx("Status", "At minimum speed") : Tx("Status", "At maximum speed");
}

// A step that does not run: its status, and no figures.
TPartLoadPoint StepNotRun(const TLoadStep& step, int running, double flow, double pressure, std::string status) {
  // An empty TSelection is not computed, so SetPoint returns before any figures and the step adds
  // no energy.
  return {step, SetPoint(TSelection{}, fsNotLoaded, running, flow, pressure), TStepRun::NotRun, std::move(status)};
}

// One step of the profile on the set: at its duty, held at a speed limit, or
// not run.
TPartLoadPoint SolveStep(TFan& fan, const TFanSet& set, const TLoadStep& step, double designFlow,
                         double designPressure, double offset, const TSelectionOptions& options) {
  // For example, 50 % of 4 m³/s gives a 2 m³/s step, whose pressure is read off the system curve
  // at that flow.
  const double flow = designFlow * step.Percent / 100;
  const double pressure = SystemCurvePressure(flow, designFlow, designPressure, offset);
  // A fixed-speed fan runs only the 100 % step; other percentages are not solved.
  if (ModelSpeedControl(fan.ModelData) == TSpeedControl::Fixed && step.Percent != 100)
    return StepNotRun(step, set.Count, flow, pressure, Tx("Status", kFixedSpeedStepText));
  TSetPoint atDuty = SolveSetPoint(fan, set, set.Count, flow, pressure, options);
  if (atDuty.Ready) return {step, std::move(atDuty), TStepRun::AtDuty, Tx("Status", "Ready")};
  const auto& figures = atDuty.Fan.Figures;
  // Only a computed point that the engine calls Ready but whose figures BeyondSpeedLimits flags is
  // held; other failures keep the engine's status text.
  if (atDuty.Status != fsReady || !atDuty.Fan.Point.Computed || !BeyondSpeedLimits(figures))
    return StepNotRun(step, set.Count, flow, pressure, SelectionStatusText(atDuty.Status, figures));
  const TSpeedLimit limit = figures->SpeedLimit;
  // The held point lies on the whole set's design curve with all Count fans running.
  const TSetSystemCurve curve{designFlow, designPressure, offset, set.Arrangement, set.Count};
  const auto held = SystemPointAtSpeed(fan, LimitSpeed(fan.ModelData, limit), curve, options.SiteDensity);
  if (!held) return StepNotRun(step, set.Count, flow, pressure, SelectionStatusText(atDuty.Status, figures));
  const bool parallel = set.Arrangement == TArrangement::Parallel;
  const TSelection oneFan{*held, SelectionFigures(fan, *held, options), -1};
  // Parallel fans add flow at one pressure, and series fans add pressure at one flow: two parallel
  // fans at 1.5 m³/s and 400 Pa make 3 m³/s at 400 Pa.
  TSetPoint point = SetPoint(oneFan, fsReady, set.Count, parallel ? held->DutyFlow * set.Count : held->DutyFlow,
                             parallel ? held->DutyPStatic : held->DutyPStatic * set.Count);
  // A held step runs off its duty, so it is cleared even though its status is fsReady.
  point.Ready = false;
  return {step, std::move(point), TStepRun::AtLimit, HeldAtText(fan.ModelData, limit)};
}

// Parallel fans hunt, trading flow between them, where their share lies left
// of the pressure peak: there two flows give one pressure.
bool LeftOfPressurePeak(const TSetPoint& point) {
  return point.Fan.Point.Computed && point.Fan.Figures && point.Fan.Figures->LeftOfPressurePeak;
}

std::vector<TSelectionWarning> SetWarnings(const TFanSet& set, const TSystemSelection& selection) {
  std::vector<TSelectionWarning> warnings;
  if (set.Arrangement == TArrangement::Parallel) {
    // A single fan has no other fan to trade flow with, so the design point can hunt only with two
    // or more fans.
    const bool designHunts = set.Count > 1 && LeftOfPressurePeak(selection.Design);
    const bool sharedHunts = selection.Shared && LeftOfPressurePeak(*selection.Shared);
    if (designHunts || sharedHunts)
      warnings.push_back({kWarnParallelStall, Tx("Warnings", "Parallel fans left of the pressure peak may hunt")});
  }
  const auto& design = selection.Design.Fan.Figures;
  if (set.Redundant && design && design->SpeedLimit == TSpeedLimit::AboveMax)
    warnings.push_back(
        {kWarnSpareShort,
         Tx("Warnings", "With one fan out the others give less than the duty flow at their maximum speed")});
  const TAnnualEnergy& annual = selection.Annual;
  // A design point that is not Ready says so itself; its steps add nothing.
  if (!selection.Design.Ready) return warnings;
  if (annual.HoursOutsideLimits > 0)
    warnings.push_back({kWarnPartLoadOutsideLimits, Format(Tx("Warnings", "Part load outside the fan's limits %g h/a"),
                                                           annual.HoursOutsideLimits)});
  // A rating of 0, with no design figures or no motor size, turns the overload check off.
  const double rating = design ? design->MotorKw.value_or(0) : 0;
  for (const auto& step : selection.PartLoad) {
    const auto& point = step.Point.Fan.Point;
    if (rating > 0 && step.Run != TStepRun::NotRun && point.DutyPower > rating) {
      warnings.push_back(
          {kWarnMotorOverload,
           Format(Tx("Warnings", "At %g %% of the design flow each fan needs %0.2f kW, more than its %g kW motor"),
                  step.Step.Percent, point.DutyPower, rating)});
      // Only the first overloaded step is reported.
      break;
    }
  }
  return warnings;
}

TAnnualEnergy AnnualEnergy(const std::vector<TPartLoadPoint>& points) {
  TAnnualEnergy annual;
  // Sums hours × kW of the running steps: 2000 h at 3 kW and 1000 h at 1.5 kW give 7500 kWh.
  double energy = 0;
  bool complete = true;
  for (const auto& point : points) {
    annual.Hours += point.Step.Hours;
    // Held steps and not-run steps both count as outside the limits.
    if (point.Run != TStepRun::AtDuty) annual.HoursOutsideLimits += point.Step.Hours;
    // Not-run hours are uncovered and add no energy; a running step with hours but no input leaves
    // the total incomplete, while one with zero hours does not.
    if (point.Run == TStepRun::NotRun) annual.HoursNotCovered += point.Step.Hours;
    else if (point.Point.ElectricInput) energy += point.Step.Hours * *point.Point.ElectricInput;
    else if (point.Step.Hours > 0) complete = false;
  }
  // A year of which no step runs has no energy to give, not 0 kWh.
  if (complete && annual.HoursNotCovered < annual.Hours) annual.Energy = energy;
  return annual;
}

// The electric input of a state of the set, with the design point's motor
// (none without a rating).
std::optional<double> SetElectricInput(const TSetPoint& point, const TMotorData& motor, double rating) {
  // Running fans times one fan's input from the design motor at this point's shaft power; none
  // when the point or the motor gives none.
  if (!point.Fan.Point.Computed) return std::nullopt;
  const auto oneFan = FanElectricInput(motor, point.Fan.Point.DutyPower, rating);
  if (!oneFan) return std::nullopt;
  return point.Running * *oneFan;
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
  // Ready needs a computed point; input and sound power are set only when the figures carry them.
  point.Ready = oneFan.Point.Computed && SelectionReady(status, oneFan.Figures);
  if (!oneFan.Point.Computed) return point;
  point.ShaftPower = running * oneFan.Point.DutyPower;
  if (const auto& figures = oneFan.Figures) {
    if (figures->Motor.ElectricInput) point.ElectricInput = running * *figures->Motor.ElectricInput;
    if (figures->Sound) point.LwA = SetSoundPower(figures->Sound->LwA, running);
  }
  return point;
}

std::optional<TSpecificFanPower> SetSpecificFanPower(const TSetPoint& point) {
  return SpecificFanPower(point.ElectricInput, point.Flow);
}

bool HasCautionWarning(const std::optional<TSelectionFigures>& figures) {
  if (!figures) return false;
  // A spare-short warning is not among these codes, so on its own it returns false.
  return std::any_of(figures->Warnings.begin(), figures->Warnings.end(), [](const TSelectionWarning& warning) {
    return warning.Code == kWarnParallelStall || warning.Code == kWarnPartLoadOutsideLimits ||
           warning.Code == kWarnMotorOverload;
  });
}

TSystemSelection SolveSystem(TFan& fan, double flow, double pressure, const TDutySystem& system,
                             const TSelectionOptions& options) {
  const TFanSet& set = system.Set;
  TSystemSelection selection;
  // Every step reloads the fan, so the steps and the shared point come before the design point.
  for (const auto& step : system.Profile)
    selection.PartLoad.push_back(SolveStep(fan, set, step, flow, pressure, system.Offset, options));
  if (set.Redundant) selection.Shared = SolveSetPoint(fan, set, set.Installed(), flow, pressure, options);
  // The design point is solved last, so that the fan is left loaded at it;
  // its motor drives every other point.
  selection.Design = SolveSetPoint(fan, set, set.Count, flow, pressure, options);
  const auto& design = selection.Design.Fan.Figures;
  const TMotorData motor = design ? design->Motor : TMotorData{};
  const double rating = design ? design->MotorKw.value_or(0) : 0;
  // These replace the inputs SetPoint took from each point's own motor, so all points use the
  // design motor.
  if (selection.Shared) selection.Shared->ElectricInput = SetElectricInput(*selection.Shared, motor, rating);
  for (auto& step : selection.PartLoad) step.Point.ElectricInput = SetElectricInput(step.Point, motor, rating);
  // Energy is summed only after the step inputs are replaced.
  selection.Annual = AnnualEnergy(selection.PartLoad);
  if (auto& figures = selection.Design.Fan.Figures) {
    // Warnings come after Annual because they read its hours; a design without figures gets none.
    for (auto& warning : SetWarnings(set, selection)) figures->Warnings.push_back(std::move(warning));
  }
  return selection;
}

std::optional<double> AnnualCost(const TAnnualEnergy& annual, double price) {
  if (!annual.Energy) return std::nullopt;
  return *annual.Energy * price;
}

}  // namespace tarvex
