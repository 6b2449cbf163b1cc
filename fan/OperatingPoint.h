#pragma once
// The operating point that the window and tarvex-cli show, computed in one
// place so that both give the same figures: the duty solved for a flow and a
// static pressure, a model shown at its reference speed and nominal flow
// (Browse mode), the best model for a duty (Find), and the nine report lines.
//
// The fan calls keep their order: the speed solve (or StaticPressureAt) places
// the flow that pressure, power and sound are then read at.
#include <optional>
#include <string>
#include <vector>

#include "fan/Fan.h"

namespace tarvex {

struct TDutyPoint {
  double DutyFlow = 0;        // m³/s, after any move by the speed solve
  double DutyPStatic = 0;     // Pa
  double DutySpeed = 0;       // rpm, the speed the fan runs at
  double RootSpeed = 0;       // rpm, the solved speed before it is raised or clamped (the duty speed in Browse mode)
  double DutyPDynamic = 0;    // Pa
  double DutyPTotal = 0;      // Pa
  double DutyPower = 0;       // kW
  double DutyEfficiency = 0;  // %
  double DutySoundPower = 0;  // dB
  // False when nothing was computed: the loaded model is not valid, or a
  // figure came out beyond the range of numbers (the fan then has Status
  // "Data error" and the figures are 0, never NaN or infinity).
  bool Computed = false;
};

// What the speed solve of a duty left before anything was derived from it:
// the fan's status then, and how far the model's nominal flow, carried to the
// solved speed, lies from the duty's flow (TFan::DutyDeviation).
struct TSpeedSolve {
  int Status = fsNotLoaded;
  double Deviation = 0;
};

// Duty mode: solves the speed for the duty and derives the operating point.
// The solve, when asked for, is filled in whenever the model is valid.
TDutyPoint SolveDutyPoint(TFan& fan, double flow, double pressure, TSpeedSolve* solve = nullptr);

// The model at a flow and a speed: the static pressure of its curve there and
// the figures derived from it. The fan's Status is only set on a data error.
TDutyPoint DutyPointAtSpeed(TFan& fan, double flow, double speed);

// The model at a flow and its reference speed.
TDutyPoint ReferenceDutyPoint(TFan& fan, double flow);

// Browse mode: the model at its nominal flow and reference speed.
TDutyPoint BrowseDutyPoint(TFan& fan);

// Whether a duty whose figures came out beyond the range of numbers is itself
// to blame: the loaded model is valid and computes at its own nominal point.
// Otherwise the catalogue's values are.
bool DutyBeyondNumbers(const TFan& fan, const TDutyPoint& point);

// A speed that a fan can be asked to run at: a positive, finite number of rpm.
bool IsRunningSpeed(double speed);

// What leaving the speed field puts in the pressure field: the static pressure
// at the flow and the typed speed; nothing when the model is not valid or the
// pressure is beyond the range of numbers.
std::optional<double> PressureAtSpeed(TFan& fan, double flow, double speed);

// Find: the best model of the open catalogue for the duty (its index in
// Models, or −1), left loaded, and the duty solved on it.
struct TFindResult {
  int Index = -1;
  TDutyPoint Point;
};
TFindResult FindDutyPoint(TFan& fan, double flow, double pressure);

// The status the report shows: the fan's, or "Data error" for a model whose
// load stopped without a status of its own (a conversion error).
int ReportStatus(const TFan& fan);

// The report: the nine lines of the operating point, or the status text alone.
std::vector<std::string> ReportLines(const TFan& fan, const TDutyPoint& point);

}  // namespace tarvex
