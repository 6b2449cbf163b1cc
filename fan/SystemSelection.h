#pragma once
// A duty met by a set of identical fans over a year: the design point of the
// set (and, with a spare, every fan sharing the duty at a lower speed), the
// part-load points along a variable-air-volume system curve, and the annual
// energy that a load profile gives.
#include <optional>
#include <string>
#include <vector>

#include "common/Translate.h"
#include "fan/FanSet.h"
#include "fan/LoadProfile.h"
#include "fan/SelectionFigures.h"

namespace tarvex {

inline constexpr const char* kWarnParallelStall = "parallel-stall";
inline constexpr const char* kWarnSpareShort = "spare-short";
inline constexpr const char* kWarnPartLoadOutsideLimits = "part-load-outside-limits";
inline constexpr const char* kWarnMotorOverload = "motor-overload";

// The system a duty lies on.
struct TDutySystem {
  TFanSet Set;
  double Offset = 0;                          // Pa, the system curve's pressure at no flow
  TLoadProfile Profile = DefaultLoadProfile();
  bool operator==(const TDutySystem&) const = default;
};

// Throws std::invalid_argument, with a message for the user, for a set,
// offset (against the design pressure) or profile that cannot be used.
void CheckDutySystem(const TDutySystem& system, double designPressure);

// Running fans of a set sharing the set's duty.
struct TSetPoint {
  int Running = 1;
  double Flow = 0;          // m³/s, the set's
  double Pressure = 0;      // Pa, the set's, at site air
  TSelection Fan;           // one fan at its share
  int Status = fsReady;     // the engine's status of that solve
  std::optional<double> ShaftPower;     // kW, of the running fans together
  std::optional<double> ElectricInput;  // kW, of the running fans together (the motor's estimate)
  std::optional<double> LwA;            // dB(A), of the running fans together
  bool Ready = false;                   // Ready, with the speed within the model's limits
};

// How a step of the load profile runs.
enum class TStepRun {
  AtDuty,    // at its duty, Ready within the model's limits
  AtLimit,   // held at a speed limit, where the fan's curve there crosses the system curve
  NotRun,    // nowhere the fan can run: its status says why, and its hours are not covered
};

// One step of the load profile.
struct TPartLoadPoint {
  TLoadStep Step;
  // The fans that meet the duty running (a spare stands by), where they run;
  // their electric input with the design point's motor. A step that does not
  // run has no figures: its point is not computed.
  TSetPoint Point;
  TStepRun Run = TStepRun::NotRun;
  std::string StatusText;  // "Ready", the limit it is held at, or why it does not run
};

struct TAnnualEnergy {
  double Hours = 0;                 // of the profile
  double HoursOutsideLimits = 0;    // at steps that do not run at their duty within the model's limits
  double HoursNotCovered = 0;       // at steps that do not run: not in the energy
  std::optional<double> Energy;     // kWh a year over the steps that run; none when one of them has no
                                    // input power, or none runs
};

// "fixed speed: no part load by speed": the status of a step below or above
// the design flow on a fan that runs at one speed.
inline constexpr const char* kFixedSpeedStepText = TxNoop("Status", "fixed speed: no part load by speed");

struct TSystemSelection {
  TSetPoint Design;                 // the Count fans that meet the duty; the set's warnings join its figures'
  std::optional<TSetPoint> Shared;  // with a spare: every installed fan sharing the duty
  std::vector<TPartLoadPoint> PartLoad;
  TAnnualEnergy Annual;
};

// The duty (flow, site pressure) on the loaded model as a set of the
// system's fans. Motors are sized at the design point, and every electric
// input, of the set and of its steps, is FanElectricInput with that motor.
// The part-load points run the fans that meet the duty while a spare stands
// by: every fan sharing the duty runs further left on its curve, often beyond
// the catalogue's data. A step whose duty speed lies beyond the model's
// limits is held at the limit, where the fan's curve crosses the system
// curve; one with no such point, or that the engine does not solve to Ready,
// or below or above the design flow on a fixed-speed fan, does not run.
// Warnings join the design figures: parallel fans whose share of the duty
// (design or shared) lies left of the peak of the pressure curve
// (parallel-stall), a spare set whose Count fans cannot give the duty flow
// below their maximum speed (one fan out) (spare-short), steps that do not
// run at their duty within the limits (part-load-outside-limits, with their
// hours), and a step that loads the motor beyond its rating (motor-overload);
// the last two only where the design point is Ready. The fan is left loaded at the design point. The system
// must pass CheckDutySystem.
TSystemSelection SolveSystem(TFan& fan, double flow, double pressure, const TDutySystem& system,
                             const TSelectionOptions& options);

// The set's figures when one fan's point is known: the fan at its share of
// the set's duty.
TSetPoint SetPoint(const TSelection& oneFan, int status, int running, double flow, double pressure);

// The specific fan power of the running fans: their input together over the
// set's flow; none without an input.
std::optional<TSpecificFanPower> SetSpecificFanPower(const TSetPoint& point);

// Whether a warning of the set's own asks the engineer to look again before
// a Ready selection is taken: the fans may hunt, the year's steps do not all
// run at their duty, or the motor is overloaded. Such a selection's status
// is kReadySeeWarnings, not plain "Ready".
bool HasCautionWarning(const std::optional<TSelectionFigures>& figures);
inline constexpr const char* kReadySeeWarnings = TxNoop("Status", "Ready, see warnings");

// Annual cost of the energy at a price per kWh; none without the energy.
std::optional<double> AnnualCost(const TAnnualEnergy& annual, double price);

}  // namespace tarvex
