#pragma once
// A schedule row's duty, air and figures as the datasheets write them: duty
// values in the project's display units, the air the row's pressure holds
// in, and the selection figures with their units.
#include <optional>
#include <string>
#include <vector>

#include "schedule/core/Project.h"
#include "selection/SelectionOutput.h"  // FeiVerdictText

namespace tarvex {

// "3600": a flow (m³/s) or static pressure (Pa) in a display unit of its
// column (an index in the utAirFlowPrim or utAirPressDrop list), in the
// unit's format; the unit's label goes in the column's header.
std::string FlowNumber(double flow, int flowUnits);
std::string PressureNumber(double pressure, int pressureUnits);
std::string FlowUnitLabel(int flowUnits);
std::string PressureUnitLabel(int pressureUnits);
// "3600 m³/hr (1.000 m³/s)": in the display unit and, when it is another, in
// the base unit.
std::string FlowWithBase(double flow, int flowUnits);
std::string PressureWithBase(double pressure, int pressureUnits);

// What air the row's pressure holds in: "Catalogue air", "Density given
// 1.150 kg/m³" or "20.0 °C, 500 m altitude, 50 % relative humidity".
std::string AirText(const TRowAir& air);

// A fan energy index, "–" when it was not computed.
std::string FeiText(const std::optional<double>& fei);
std::string DensityText(double density);

// The motor of the figures: "5.5 kW 4-pole IE3", the rating (when there is
// one), the poles and the least efficiency class required (when one is).
std::string MotorText(const TSelectionFigures& figures);

// The selection figures beside the report: FEI total and static, motor
// rating, speed fraction; a tab between label, value and unit, as in the
// report lines.
std::vector<std::string> SelectionFigureLines(const TSelectionFigures& figures);

}  // namespace tarvex
