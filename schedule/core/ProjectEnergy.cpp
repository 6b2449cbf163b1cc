#include "schedule/core/ProjectEnergy.h"

#include "common/Format.h"
#include "selection/ReadingNumbers.h"

namespace tarvex {

std::optional<double> RowAnnualEnergy(const TRowResult& result) {
  return result.System ? result.System->Annual.Energy : std::nullopt;
}

std::optional<double> RowAnnualCost(const TRowResult& result, const TProjectSettings& settings) {
  return result.System ? AnnualCost(result.System->Annual, settings.Price.PerKwh) : std::nullopt;
}

TProjectEnergy ProjectEnergy(const std::vector<TScheduleRow>& rows, const std::vector<TRowResult>& results,
                             const TProjectSettings& settings) {
  TProjectEnergy total;
  for (std::size_t i = 0; i < rows.size() && i < results.size(); ++i) {
    const std::optional<double> energy = RowAnnualEnergy(results[i]);
    if (!energy) {
      ++total.RowsWithout;
      continue;
    }
    total.Energy += rows[i].Quantity * *energy;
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
