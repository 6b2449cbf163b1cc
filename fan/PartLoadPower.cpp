/*
 * Chains up to three efficiencies into an electric input. The first is the transmission of the
 * motor's drive. The second is a part-load motor curve built from the reference motor's rated
 * efficiency. The third, for variable speed, is a drive efficiency read from a table. The table
 * row is chosen by converting the rating from kW to hp, and the load columns are interpolated
 * linearly.
 */
#include "fan/PartLoadPower.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "fan/FanEnergyIndex.h"
#include "fan/MotorData.h"

namespace tarvex {

namespace {

constexpr double kWattsPerHp = 745.7;

// U.S. DOE Motor Systems Tip Sheet #11, "Adjustable Speed Drive Part-Load
// Efficiency": drive efficiency in % by drive rating (hp) and load (% of rating).
constexpr std::array<double, 7> kLoads = {1.6, 12.5, 25, 42, 50, 75, 100};
struct TVfdRow {
  double Hp;
  std::array<double, 7> Efficiency;
};
constexpr std::array<TVfdRow, 10> kVfdTable = {{
    {3, {31, 77, 86, 90, 91, 93, 94}},
    {5, {35, 80, 88, 91, 92, 94, 95}},
    {10, {41, 83, 90, 93, 94, 95, 96}},
    {20, {47, 86, 93, 94, 95, 96, 97}},
    {30, {50, 88, 93, 95, 95, 96, 97}},
    {50, {46, 86, 92, 95, 95, 96, 97}},
    {60, {51, 87, 92, 95, 95, 96, 97}},
    {75, {47, 86, 93, 95, 96, 97, 97}},
    {100, {55, 89, 94, 95, 96, 97, 97}},
    {200, {61, 91, 95, 96, 96, 97, 97}},
}};

const TVfdRow& VfdRow(double rating) {
  // The rating is converted from kW to hp. For example, 7.5 kW is 7500/745.7 ≈ 10.06 hp, which
  // passes the 10 hp row, so the 20 hp row is used.
  const double hp = 1000 * rating / kWattsPerHp;
  for (const auto& row : kVfdTable) {
    if (row.Hp >= hp) return row;
  }
  return kVfdTable.back();
}

}  // namespace

double MotorPartLoadEfficiency(double shaftPower, double rating) {
  const double load = shaftPower / rating;
  const double ratedLosses = rating * (1 / ReferenceMotorEfficiency(rating) - 1);
  // At full load the losses equal the rated losses, and at zero load 35 % of them remain. With
  // rated losses of 1 kW at half load this gives 0.35 + 0.1625 = 0.5125 kW.
  const double losses = ratedLosses * (0.35 + 0.65 * load * load);
  return shaftPower / (shaftPower + losses);
}

double VfdEfficiency(double rating, double load) {
  const auto& efficiency = VfdRow(rating).Efficiency;
  const double percent = std::clamp(100 * load, kLoads.front(), kLoads.back());
  // upper stops at the first column at or above percent and never passes the last. For 60 % it
  // stops at 75 with 50 below it, so t = 0.4 and the 10 hp row gives 94.4 %.
  std::size_t upper = 1;
  while (upper + 1 < kLoads.size() && kLoads[upper] < percent) ++upper;
  const double t = (percent - kLoads[upper - 1]) / (kLoads[upper] - kLoads[upper - 1]);
  return (efficiency[upper - 1] + t * (efficiency[upper] - efficiency[upper - 1])) / 100;
}

std::optional<double> FanElectricInput(const TMotorData& motor, double shaftPower, double rating) {
  if (!(shaftPower > 0) || !(rating > 0) || !std::isfinite(shaftPower) || !std::isfinite(rating))
    return std::nullopt;
  const double load = shaftPower / rating;
  double efficiency = DriveEfficiency(motor.Drive, shaftPower) * MotorPartLoadEfficiency(shaftPower, rating);
  // The drive table is read at the same load λ, shaft power over motor rating, as the motor curve.
  if (motor.Control == TSpeedControl::Variable) efficiency *= VfdEfficiency(rating, load);
  // The reference motor's curve means nothing for ratings of a few watts.
  if (!(efficiency > 0 && efficiency <= 1)) return std::nullopt;
  return shaftPower / efficiency;
}

}  // namespace tarvex
