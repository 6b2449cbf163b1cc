/*
 * Sums the yearly energy of a project's solved rows and writes it as one line of text. A row's
 * energy comes from the annual figures of its result's System. ProjectEnergy multiplies each row's
 * energy by the row's quantity and counts the rows without energy and those with hours not
 * covered. It then prices the total at the project's price per kWh, and ProjectEnergyText adds
 * notes for those counts.
 */
#include "schedule/core/ProjectEnergy.h"

#include "common/Format.h"
#include "common/Translate.h"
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
  // Rows and results are paired by index; the extra entries of the longer vector are ignored and
  // counted in neither total.
  for (std::size_t i = 0; i < rows.size() && i < results.size(); ++i) {
    const std::optional<double> energy = RowAnnualEnergy(results[i]);
    if (!energy) {
      ++total.RowsWithout;
      continue;
    }
    total.Energy += rows[i].Quantity * *energy;
    // A row with uncovered hours still adds its energy; it is only counted as partly covered.
    if (results[i].System->Annual.HoursNotCovered > 0) ++total.RowsPartly;
  }
  total.Cost = total.Energy * settings.Price.PerKwh;
  return total;
}

std::string ProjectEnergyText(const TProjectEnergy& energy, const TProjectSettings& settings) {
  std::string text = Format(Tx("Energy", "Annual energy %s kWh, %s %s, estimated"), EnergyReading(energy.Energy),
                            CostReading(energy.Cost), settings.Price.Currency);
  if (energy.RowsWithout == 1)
    text += Tx("Energy", " (1 row without)");
  else if (energy.RowsWithout > 1)
    text += Format(Tx("Energy", " (%d rows without)"), energy.RowsWithout);
  if (energy.RowsPartly == 1)
    text += Tx("Energy", " (1 row without the part-load steps its fans cannot run)");
  else if (energy.RowsPartly > 1)
    text += Format(Tx("Energy", " (%d rows without the part-load steps their fans cannot run)"), energy.RowsPartly);
  return text;
}

}  // namespace tarvex
