/*
 * Formats figures for display, each quantity with a fixed number of digits through Format. Only
 * power and unit-converted quantities involve any arithmetic before formatting.
 */
#include "selection/ReadingNumbers.h"

#include <algorithm>
#include <cmath>

#include "common/Format.h"

namespace tarvex {

std::string SpeedReading(double rpm) { return Format("%0.0f", rpm); }

std::string PowerReading(double kw) {
  // Below 1 kW the decimals that leave three significant figures; a figure
  // that rounds up to 1 kW is written as one.
  if (std::fabs(kw) >= 0.9995 || kw == 0 || !std::isfinite(kw)) return Format("%0.2f", kw);
  // The number of decimals is 2 minus the decimal exponent, capped at 6. For 0.875 the exponent is
  // −1, giving 3 decimals and "0.875"; for 0.0875 it gives 4 decimals and "0.0875"; a very small
  // value such as 1e-9 stops at 6 decimals.
  const int decimals = std::min(6, 2 - static_cast<int>(std::floor(std::log10(std::fabs(kw)))));
  return Format("%0." + std::to_string(decimals) + "f", kw);
}

std::string EfficiencyReading(double percent) { return Format("%0.1f", percent); }

std::string SoundReading(double db) { return Format("%0.1f", db); }

std::string EnergyReading(double kwh) { return Format("%0.0f", kwh); }

std::string CostReading(double amount) { return Format("%0.0f", amount); }

std::string HoursReading(double hours) { return Format("%0.0f", hours); }

// GetUnitInfo fills in the display unit's format, offset and factor. Its label is discarded, so
// the text returned carries no unit name.
std::string QuantityReading(TUnitsType kind, int unit, int base, double value) {
  std::string format, label;
  double offset = 0, factor = 1;
  GetUnitInfo(kind, unit, base, format, label, offset, factor);
  return Format(format, ToDisplay(offset, factor, value));
}

}  // namespace tarvex
