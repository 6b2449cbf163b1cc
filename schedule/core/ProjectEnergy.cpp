#include "schedule/core/ProjectEnergy.h"

#include "common/Format.h"
#include "selection/ReadingNumbers.h"

namespace tarvex {

TProjectEnergy ProjectEnergy(const std::vector<TScheduleRow>& rows, const std::vector<TRowResult>& results,
                             const TProjectSettings& settings) {
  TProjectEnergy total;
  for (std::size_t i = 0; i < rows.size() && i < results.size(); ++i) {
    const auto& system = results[i].System;
    if (!system || !system->Annual.Energy) {
      ++total.RowsWithout;
      continue;
    }
    total.Energy += rows[i].Quantity * *system->Annual.Energy;
  }
  total.Cost = total.Energy * settings.Price.PerKwh;
  return total;
}

std::string ProjectEnergyText(const TProjectEnergy& energy, const TProjectSettings& settings) {
  std::string text = "Annual energy " + EnergyReading(energy.Energy) + " kWh, " + CostReading(energy.Cost) + " " +
                     settings.Price.Currency;
  if (energy.RowsWithout == 1) text += " (1 row without)";
  else if (energy.RowsWithout > 1) text += Format(" (%d rows without)", energy.RowsWithout);
  return text;
}

}  // namespace tarvex
