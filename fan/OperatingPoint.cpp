/*
 * Builds the duty point that the window and the CLI show. SolveDutyPoint or DutyPointAtSpeed first
 * fixes flow, static pressure and speed on the fan. DeriveResults then reads the remaining figures
 * from the fan in that state, and voids the point if any figure is not finite. Browse and
 * reference points are DutyPointAtSpeed at the model's reference speed, and Find loads a model
 * before solving on it. These calls change the fan's Status, so DutyBeyondNumbers works on a copy.
 */
#include "fan/OperatingPoint.h"

#include <cmath>

#include "common/Format.h"
#include "common/Translate.h"
#include "fan/Maths.h"
#include "fan/SpeedLimits.h"

namespace tarvex {

namespace {

// Dynamic and total pressure, shaft power, efficiency and sound power at the
// operating point placed by the call before. A figure beyond the range of
// numbers (data or a duty far outside physical sense) makes the point a data
// error with nothing computed, never a report of NaN or infinity.
void DeriveResults(TFan& fan, TDutyPoint& point) {
  // A copy of the request is kept so that a voided point can still show the flow and pressure
  // asked for, where these are finite.
  const TDutyPoint requested = point;
  point.DutyPDynamic = fan.DynamicPressure(point.DutyFlow);
  point.DutyPTotal = point.DutyPDynamic + point.DutyPStatic;
  point.DutyPower = fan.ShaftPower(point.DutySpeed);
  // Air power in W over shaft power in W, in per cent; 0 without a shaft power.
  point.DutyEfficiency = SafeDiv(0.1 * point.DutyFlow * point.DutyPTotal, point.DutyPower, 0);
  point.DutySoundPower = fan.SoundPower(point.DutySpeed);
  point.Computed = true;
  // NominalFlow is checked too, so a catalogue value beyond the range of numbers voids the point
  // even when the duty's own figures are finite.
  for (double value : {point.DutyFlow, point.DutyPStatic, point.DutySpeed, point.RootSpeed, point.DutyPDynamic,
                       point.DutyPTotal, point.DutyPower, point.DutyEfficiency, point.DutySoundPower,
                       fan.ModelData.NominalFlow}) {
    if (!std::isfinite(value)) {
      fan.Status = fsDataError;
      // The reset clears Computed and sets every derived figure back to 0.
      point = TDutyPoint{};
      point.DutyFlow = std::isfinite(requested.DutyFlow) ? requested.DutyFlow : 0;
      point.DutyPStatic = std::isfinite(requested.DutyPStatic) ? requested.DutyPStatic : 0;
      return;
    }
  }
}

}  // namespace

TDutyPoint SolveDutyPoint(TFan& fan, double flow, double pressure, TSpeedSolve* solve) {
  TDutyPoint point;
  point.DutyFlow = flow;
  point.DutyPStatic = pressure;
  // Without a valid model the requested flow and pressure come back uncomputed, and any solve
  // output passed in is left as it was.
  if (!fan.ModelValid) return point;
  point.DutySpeed = fan.SolveSpeed(point.DutyFlow, point.DutyPStatic, point.RootSpeed);
  // The status and deviation are captured before DeriveResults, which may overwrite Status with a
  // data error.
  if (solve) *solve = {fan.Status, TFan::NominalFlowDeviation(fan.ModelData, point.DutySpeed, point.DutyFlow)};
  DeriveResults(fan, point);
  return point;
}

TDutyPoint DutyPointAtSpeed(TFan& fan, double flow, double speed) {
  TDutyPoint point;
  if (!fan.ModelValid) return point;
  point.DutyFlow = flow;
  // At a fixed speed nothing is solved, so the root speed is simply that speed.
  point.DutySpeed = point.RootSpeed = speed;
  point.DutyPStatic = fan.StaticPressureAt(point.DutyFlow, point.DutySpeed);
  DeriveResults(fan, point);
  return point;
}

TDutyPoint ReferenceDutyPoint(TFan& fan, double flow) {
  // This clears a status left by an earlier duty solve, so the reference point reports ready
  // unless it becomes a data error itself.
  if (fan.ModelValid) fan.Status = fsReady;
  return DutyPointAtSpeed(fan, flow, fan.ModelData.RefSpeed);
}

TDutyPoint BrowseDutyPoint(TFan& fan) { return ReferenceDutyPoint(fan, fan.ModelData.NominalFlow); }

bool DutyBeyondNumbers(const TFan& fan, const TDutyPoint& point) {
  // Only an uncomputed point of a valid model flagged as a data error qualifies. The nominal point
  // then decides: if it computes, the duty was the cause.
  if (point.Computed || !fan.ModelValid || fan.Status != fsDataError) return false;
  TFan nominal = fan;  // a copy, so the fan keeps its state and status
  return BrowseDutyPoint(nominal).Computed;
}

bool IsRunningSpeed(double speed) { return std::isfinite(speed) && speed > 0; }

std::optional<double> PressureAtSpeed(TFan& fan, double flow, double speed) {
  if (!fan.ModelValid) return std::nullopt;
  const double pressure = fan.StaticPressureAt(flow, speed);
  if (!std::isfinite(pressure)) return std::nullopt;
  return pressure;
}

TFindResult FindDutyPoint(TFan& fan, double flow, double pressure) {
  TFindResult result;
  result.Index = fan.FindModel(flow, pressure);
  result.Point = SolveDutyPoint(fan, flow, pressure);
  return result;
}

int ReportStatus(const TFan& fan) {
  // A model that is not valid while Status still reads ready means the load stopped without
  // setting a status. That case is shown as a data error.
  return !fan.ModelValid && fan.Status == fsReady ? fsDataError : fan.Status;
}

std::vector<std::string> ReportLines(const TFan& fan, const TDutyPoint& point) {
  const int status = ReportStatus(fan);
  if (status != fsReady) return {StatusText(status)};
  const TFanModel& model = fan.ModelData;
  // Outside the speed limits, the first line carries the limit text instead of the speed figure.
  const TSpeedLimit limit = SpeedLimitOf(model, point.DutySpeed);
  return {limit == TSpeedLimit::Within ? Format(Tx("Report", "Fan Speed\t%0.0f\trpm"), point.DutySpeed)
                                       : SpeedLimitText(limit),
          Format(Tx("Report", "Volume Flow\t%0.2f\tm³/s"), point.DutyFlow),
          Format(Tx("Report", "Nominal Flow\t%0.2f\tm³/s"), model.NominalFlow),
          Format(Tx("Report", "Static Pressure\t%0.0f\tPa"), point.DutyPStatic),
          Format(Tx("Report", "Dynamic Pressure\t%0.0f\tPa"), point.DutyPDynamic),
          Format(Tx("Report", "Total Pressure\t%0.0f\tPa"), point.DutyPTotal),
          Format(Tx("Report", "Shaft Power\t%0.2f\tkW"), point.DutyPower),
          Format(Tx("Report", "Fan Efficiency\t%0.0f\t%%"), point.DutyEfficiency),
          Format(Tx("Report", "Sound Power\t%0.1f\tdB(a)"), point.DutySoundPower)};
}

}  // namespace tarvex
