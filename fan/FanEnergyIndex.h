#pragma once
// The fan energy index on the bare-shaft basis: the electrical input power of
// a reference fan for the same duty over that of this fan, both driven through
// a reference transmission and a reference motor. Flow in m³/s, pressure in
// Pa (total pressure for the total index, static for the static one), air
// density in kg/m³, powers in kW.
#include <optional>

namespace tarvex {

// The pressure an index is taken on: the fan's total pressure or its static
// pressure. Each has its own reference fan (AMCA 208): a static reference fan
// is less efficient, because its outlet velocity pressure is not counted.
enum class TFeiBasis { Total, Static };

// Efficiency of the reference fan on a basis: 0.66 total, 0.60 static.
double ReferenceFanEfficiency(TFeiBasis basis);

// Shaft power of the reference fan at the duty.
double ReferenceShaftPower(double flow, double pressure, double density, TFeiBasis basis);

// Efficiency of the reference transmission and of the reference motor at a
// shaft power.
double ReferenceTransmissionEfficiency(double shaftPower);
double ReferenceMotorEfficiency(double shaftPower);

// Electrical input power for a shaft power through the reference drive.
double FanElectricalPower(double shaftPower);

// The index; none for a duty without flow, pressure or shaft power, with
// values that are not numbers, or with a shaft power so small that the
// reference motor's efficiency curve gives no positive value.
std::optional<double> FanEnergyIndex(double flow, double pressure, double density, double shaftPower, TFeiBasis basis);

// The least motor rating, kW, at which ASHRAE 90.1 and the IECC ask for an
// FEI: 1 hp (0.75 kW).
inline constexpr double kFeiRequiredFromKw = 0.75;

// Whether the energy codes judge a fan of this motor rating by its FEI: from
// 1 hp; not below, nor without a rating.
bool FeiRequired(std::optional<double> motorKw);

}  // namespace tarvex
