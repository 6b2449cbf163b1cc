#pragma once
// The electric input of a fan below its motor's rating: motor losses that
// fall with the load, and the losses of the variable-frequency drive.
#include <optional>


namespace tarvex {

// Efficiency of a motor of rating R (kW) at a shaft power H (kW): H / (H + L)
// with the losses L = L_r · (0.35 + 0.65·λ²) at the load λ = H / R, L_r =
// R·(1/η(R) − 1) the losses at the rating by the reference motor's curve (a
// fixed share of 35 % and a share growing with the square of the load).
double MotorPartLoadEfficiency(double shaftPower, double rating);

// Efficiency of a variable-frequency drive of rating R (kW) at a motor load λ
// (shaft power / rating), after U.S. DOE Motor Systems Tip Sheet #11: the
// table row of the nearest drive rating in hp at or above R (the largest
// beyond it), linear in the load between its columns (1.6 to 100 %), held at
// the end columns beyond them.
double VfdEfficiency(double rating, double load);

struct TMotorData;

// The electric input, kW, of one fan at a shaft power H with a motor of the
// rating sized at its design point: H / (η_t · η_motor(λ) · η_VFD(λ)), through
// the transmission of the motor's drive and, for a fan whose speed is varied,
// a variable-frequency drive. Every electric input of a fan at a point, at
// the design point and at part load, is this one. None without a positive H
// and rating.
std::optional<double> FanElectricInput(const TMotorData& motor, double shaftPower, double rating);

}  // namespace tarvex
