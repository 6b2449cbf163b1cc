#pragma once
// A set of fans over a year as our outputs write it: the set's figures, the
// part-load table and the annual energy and cost, as lines of
// "label<TAB>value<TAB>unit" (or table rows) and as JSON, so that tarvex-cli,
// the schedule and its datasheets write the same figures.
#include <string>
#include <vector>

#include "fan/SystemSelection.h"
#include "selection/Json.h"

namespace tarvex {

// What the energy costs: a price per kWh in a currency named by a text.
struct TEnergyPrice {
  double PerKwh = 0.25;
  std::string Currency = "EUR";
  bool operator==(const TEnergyPrice&) const = default;
};

// "2+1 parallel", "2 in series", "1".
std::string SetText(const TFanSet& set);

// The set's figures: fans, running at the design point, total shaft power,
// electric input and sound power, and with a spare those of every fan sharing
// the duty. None for a single fan.
std::vector<std::string> SetLines(const TFanSet& set, const TSystemSelection& selection);

// The part-load table: a heading row, then a row for each step, tab-separated;
// flows and pressures in display units of their kinds (indexes in the
// utAirFlowPrim and utAirPressDrop lists; m³/s and Pa by default), powers of
// the running fans together.
std::vector<std::string> PartLoadHeading(int flowUnits = 0, int pressureUnits = 1);
std::vector<std::string> PartLoadRow(const TPartLoadPoint& point, int flowUnits = 0, int pressureUnits = 1);

// "Annual energy (estimated)<TAB>13540<TAB>kWh/a", the cost, the hours
// outside the model's limits and those of steps the fan cannot run, which the
// energy does not cover.
std::vector<std::string> AnnualLines(const TAnnualEnergy& annual, const TEnergyPrice& price);

// The keys "set", "part_load" and "annual" of a selection's JSON object.
void WriteSystemFields(TJsonWriter& json, const TFanSet& set, const TSystemSelection& selection,
                       const TEnergyPrice& price);

}  // namespace tarvex
