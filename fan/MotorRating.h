#pragma once
// The motor for a fan: the smallest standard rating that covers the shaft
// power with a margin.
#include <array>
#include <optional>

namespace tarvex {

// Standard motor ratings, kW, smallest first.
inline constexpr std::array<double, 35> StandardMotorRatings = {
    0.06, 0.09, 0.12, 0.18, 0.25, 0.37, 0.55, 0.75, 1.1, 1.5, 2.2, 3,   4,   5.5, 7.5, 11,  15, 18.5,
    22,   30,   37,   45,   55,   75,   90,   110,  132, 160, 200, 250, 315, 355, 400, 450, 500};

// The shaft power with the margin added, kW: what the motor must give.
double MotorDemand(double shaftPower, double marginPercent);

// The smallest standard rating of at least the motor demand; none above
// 500 kW, or without a shaft power. A demand within a relative 1e-9 of a
// rating takes that rating (50 kW with 10 % is a 55 kW motor, although
// 50 · 1.1 is a hair above 55 in binary).
std::optional<double> MotorRating(double shaftPower, double marginPercent);

}  // namespace tarvex
