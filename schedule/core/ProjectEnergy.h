#pragma once
// The energy a project's fans use in a year: the sum of its rows, each row's
// set times the row's quantity.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "schedule/core/Project.h"

namespace tarvex {

struct TProjectEnergy {
  double Energy = 0;            // kWh a year, of the rows that have it
  double Cost = 0;              // in the project's currency
  std::size_t RowsWithout = 0;  // rows whose annual energy is not known
  std::size_t RowsPartly = 0;   // rows whose energy leaves out steps their fans cannot run
};

// The energy one set of a solved row uses in a year, kWh, and what it costs
// at the project's price; none when it is not known.
std::optional<double> RowAnnualEnergy(const TRowResult& result);
std::optional<double> RowAnnualCost(const TRowResult& result, const TProjectSettings& settings);

// results[i] is rows[i] solved.
TProjectEnergy ProjectEnergy(const std::vector<TScheduleRow>& rows, const std::vector<TRowResult>& results,
                             const TProjectSettings& settings);

// "Annual energy 123456 kWh, 30864 EUR", with "(2 rows without)" when some
// rows have none.
std::string ProjectEnergyText(const TProjectEnergy& energy, const TProjectSettings& settings);

}  // namespace tarvex
