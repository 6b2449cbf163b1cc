#pragma once
// The air of a schedule row as a user reads and types it in one cell:
// "catalogue" (the catalogue's own air), a density ("1.15 kg/m³"), or the
// conditions at the site ("35 °C, 1500 m, 40 %": temperature, altitude,
// relative humidity, in any order; an absent altitude or humidity is 0).
// The numbers are in a number format and the conditions separated by its
// list separator: "1,15 kg/m³", "35 °C; 1500 m; 40 %" with a decimal comma.
#include <string>
#include <string_view>

#include "common/NumberFormat.h"
#include "schedule/core/ScheduleRow.h"

namespace tarvex {

inline constexpr const char* kCatalogueAirText = "catalogue";

// The air as text; ParseAirCellText reads it back to the same air.
std::string AirCellText(const TRowAir& air, const TNumberFormat& format = NumberFormatOf(TLanguage::English));

// The air a text names. Raises std::invalid_argument with a message for the
// user when the text names none, or names air the density formulas do not
// hold for.
TRowAir ParseAirCellText(std::string_view text, const TNumberFormat& format = NumberFormatOf(TLanguage::English));

// The density of the air as a text ("1.204 kg/m³"), or what the catalogue's
// air means; for the cell's tooltip.
std::string AirDensityText(const TRowAir& air);

}  // namespace tarvex
