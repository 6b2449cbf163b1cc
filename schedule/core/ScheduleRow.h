#pragma once
// One fan of a schedule: what the engineer asks for (tag, service, duty, air,
// where to look for a fan, and the fan chosen, if any) and what the engine
// answers for it. Flows are in m³/s and pressures in Pa throughout; the
// display units belong to the views.
#include <optional>
#include <string>
#include <vector>

#include "fan/OperatingPoint.h"
#include "fan/SelectionFigures.h"
#include "fan/SystemSelection.h"
#include "selection/SelectionRules.h"

namespace tarvex {

// The air a duty's pressure holds in.
enum class TAirKind {
  Catalogue,   // the catalogue's own air: no site air
  Density,     // a density given by the user
  Conditions,  // temperature, altitude and relative humidity at the site
};

struct TRowAir {
  TAirKind Kind = TAirKind::Catalogue;
  double Density = 1.2;      // kg/m³, for Density
  double Temperature = 20;   // °C, for Conditions
  double Altitude = 0;       // m, for Conditions
  double Humidity = 0;       // %, 0..100, for Conditions
  bool operator==(const TRowAir&) const = default;
};

// A row's own rules of the choice, each in place of the project's; none:
// the project's.
struct TRowRules {
  std::optional<double> MaxSpeedFraction;
  std::optional<double> MinEfficiency;  // %
  std::optional<double> MaxLwA;         // dB(A)
  std::optional<double> MinFei;         // in place of the project's FEI limit
  std::optional<bool> EcodesignRequired;
  std::optional<TBestBy> BestBy;
  bool operator==(const TRowRules&) const = default;
};

// A flow or pressure not given yet (a row pasted with its tag alone): every
// duty the engineer gives is above 0, so a project file holds it as 0, which
// an older program reads as a duty it cannot solve, never as one it can.
inline constexpr double kNotGiven = 0;
inline bool IsGiven(double dutyFigure) { return dutyFigure != kNotGiven; }

// The duty and the choice of one row.
struct TScheduleRow {
  std::string Tag;
  std::string Service;
  // The set's duty; either may be kNotGiven, and the row is then not solved.
  double Flow = 1.0;        // m³/s
  double Pressure = 480.0;  // Pa, static, in the site's air
  TRowAir Air;
  // Where the row looks for its fan: a catalogue name (as the Fan Selector
  // names it: the file name without ".tfn"), or empty for every catalogue.
  std::string Scope;
  // The fan chosen (through the Fan Selector or from the candidates): the
  // catalogue name and model name. Both empty: the row takes the best model
  // of its scope for the duty, found afresh at every solve.
  std::string Catalogue;
  std::string Model;
  int Quantity = 1;          // fans of this tag on the project
  std::string Location;      // where they are installed
  TMeasurementCategory Category = TMeasurementCategory::D;  // installation, for the ecodesign verdict
  TRowRules Rules;
  TFanSet Set;               // the fans that meet the duty together; the duty is the set's
  double Offset = 0;         // Pa, the system curve's static pressure at no flow (a VAV set point)
  std::optional<TLoadProfile> Profile;  // hours at part load; none: the project's
  bool operator==(const TScheduleRow&) const = default;
};

// What the engine answers for a row.
struct TRowResult {
  std::string Catalogue;     // the catalogue name the fan came from; empty when none
  std::string Maker;         // its header's Maker; empty when none
  std::string Model;         // the model; empty when none was found
  TDutyPoint Point;          // one fan of the set at its share of the duty, at the site's air
  double NominalFlow = 0;    // m³/s, the model's, at its reference speed
  std::optional<TSelectionFigures> Figures;  // none when nothing was computed; the set's warnings too
  std::optional<TSystemSelection> System;    // the set, its part-load points and annual energy
  std::vector<std::string> ReportLines;       // the nine report lines, or the status text alone
  // The point is computed, its status is Ready and its speed within the
  // model's limits.
  bool Ready = false;
  // Ready, but a warning of its set or part load asks for a look before the
  // fan is taken (CautionWarning): its status then says so, not plain "Ready".
  bool Caution = false;
  // "Ready", "Ready, see warnings", the fan's status text, the speed limit passed ("Speed exceeds
  // fan limit..."), or why the row could not be solved.
  std::string Status;
};

}  // namespace tarvex
