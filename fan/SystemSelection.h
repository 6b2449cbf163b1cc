#pragma once
// A duty met by a set of identical fans over a year: the design point of the
// set (and, with a spare, every fan sharing the duty at a lower speed), the
// part-load points along a variable-air-volume system curve, and the annual
// energy that a load profile gives.
#include <optional>
#include <vector>

#include "fan/FanSet.h"
#include "fan/LoadProfile.h"
#include "fan/SelectionFigures.h"

namespace tarvex {

inline constexpr const char* kWarnParallelStall = "parallel-stall";
inline constexpr const char* kWarnSpareShort = "spare-short";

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

// One step of the load profile.
struct TPartLoadPoint {
  TLoadStep Step;
  TSetPoint Point;                     // the fans that meet the duty running; a spare stands by
  std::optional<double> InputPower;    // kW, of the running fans, with part-load motor and drive losses
};

struct TAnnualEnergy {
  double Hours = 0;                 // of the profile
  double HoursOutsideLimits = 0;    // at steps that are not Ready within the model's limits
  std::optional<double> Energy;     // kWh a year; none when a step with hours has no input power
};

struct TSystemSelection {
  TSetPoint Design;                 // the Count fans that meet the duty; the set's warnings join its figures'
  std::optional<TSetPoint> Shared;  // with a spare: every installed fan sharing the duty
  std::vector<TPartLoadPoint> PartLoad;
  TAnnualEnergy Annual;
};

// The duty (flow, site pressure) on the loaded model as a set of the
// system's fans. Motors are sized at the design point. The part-load points
// run the fans that meet the duty while a spare stands by: every fan sharing
// the duty runs further left on its curve, often beyond the catalogue's data. Parallel fans whose share of the duty (design or
// shared) lies left of the peak of the pressure curve are warned of
// (parallel-stall), and a spare set whose Count fans cannot give the duty
// flow below their maximum speed (one fan out) too (spare-short). The fan is
// left loaded at the design point. The system must pass CheckDutySystem.
TSystemSelection SolveSystem(TFan& fan, double flow, double pressure, const TDutySystem& system,
                             const TSelectionOptions& options);

// The set's figures when one fan's point is known: the fan at its share of
// the set's duty.
TSetPoint SetPoint(const TSelection& oneFan, int status, int running, double flow, double pressure);

// Annual cost of the energy at a price per kWh; none without the energy.
std::optional<double> AnnualCost(const TAnnualEnergy& annual, double price);

}  // namespace tarvex
