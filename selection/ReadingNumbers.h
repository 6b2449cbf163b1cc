#pragma once
// Figures written for a reader, not for a program: each quantity with the
// digits it deserves. Every output of a project (window, datasheets, CSV
// export) writes its figures through these, so that they agree.
#include <string>

#include "units/Conv.h"

namespace tarvex {

// Speed, rpm, whole: "1450".
std::string SpeedReading(double rpm);
// Power, kW: two decimals from 1 kW ("12.35"), three significant figures
// below ("0.875", "0.0875").
std::string PowerReading(double kw);
// Efficiency, %, one decimal: "78.4".
std::string EfficiencyReading(double percent);
// Sound level, dB or dB(A), one decimal: "85.3".
std::string SoundReading(double db);
// Energy, kWh, and money, whole: "13540".
std::string EnergyReading(double kwh);
std::string CostReading(double amount);
// Hours, whole: "1752".
std::string HoursReading(double hours);
// A value in base unit base of its kind, in display unit unit, in that
// unit's own format: 1.0 m³/s in m³/hr is "3600".
std::string QuantityReading(TUnitsType kind, int unit, int base, double value);

}  // namespace tarvex
