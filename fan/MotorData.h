#pragma once
// The motor of a fan beyond its rating: how it drives the fan, its poles and
// synchronous speed, the efficiency class EU 2019/1781 requires of it, its
// load at the duty, and the electric input power estimated through the
// reference drive of the fan energy index.
#include <optional>
#include <string>

#include "fan/FanTypes.h"

namespace tarvex {

// How a model's speed follows the duty: varied by a variable-frequency drive
// over its speed range, stepped between the speeds it lists (no drive), or
// not at all (MinSpeed = MaxSpeed and no Speed list: no drive, and no part
// load by speed).
enum class TSpeedControl { Variable, Listed, Fixed };
TSpeedControl ModelSpeedControl(const TFanModel& model);

// The drive of a model: from its catalogue's Drive key (a model section's
// wins over the header's); without one, a model of listed speeds is a belt
// drive, and any other (a speed range, or one fixed speed) a direct drive.
TDrive ModelDrive(const TFanHeader& header, const TFanModel& model);

// "Direct" or "Belt", as the catalogue key writes it.
const char* DriveName(TDrive drive);

// The model's highest allowed speed: MaxSpeed, or RefSpeed when it has none.
double HighestAllowedSpeed(const TFanModel& model);

// Poles of the motor: for a direct drive the fewest poles whose synchronous
// speed at 50 Hz (3000, 1500, 1000, 750 rpm for 2, 4, 6, 8) is at or above
// the highest allowed speed (2 above 3000 rpm, 8 at 750 rpm or below); for a
// belt drive 4.
int MotorPoles(TDrive drive, double highestSpeed);

// Synchronous speed at 50 Hz, rpm: 6000 / poles.
int SynchronousSpeed(int poles);

// The least efficiency class EU 2019/1781 requires of a motor of a rating
// (kW) and pole count: "IE2" from 0.12 to below 0.75 kW, "IE3" from 0.75 to
// 1000 kW, "IE4" from 75 to 200 kW with 2, 4 or 6 poles; none outside.
std::optional<std::string> MinimumEfficiencyClass(double rating, int poles);

// Efficiency of the transmission of a drive at a shaft power: the reference
// transmission for a belt, 1 for a direct drive.
double DriveEfficiency(TDrive drive, double shaftPower);

// Electric input power, kW, of a shaft power through the drive and a
// reference motor of exactly that power (an estimate: catalogues give shaft
// power only): the input by which Regulation (EU) 2024/1834 judges a fan. None
// without a positive shaft power, or where the reference motor's curve gives
// no positive efficiency.
std::optional<double> ElectricInputEstimate(TDrive drive, double shaftPower);

// The motor of an operating point.
struct TMotorData {
  TDrive Drive = TDrive::Direct;
  TSpeedControl Control = TSpeedControl::Variable;
  int Poles = 4;
  int SynchronousSpeed = 1500;                 // rpm at 50 Hz
  std::optional<std::string> MinimumClass;     // none: outside the regulation, or no rating
  std::optional<double> Load;                  // shaft power / rating; none without a rating
  std::optional<double> ElectricInput;         // kW, estimated by FanElectricInput
};

// The motor for a model at a shaft power with its rating (none above 500 kW).
TMotorData MotorData(const TFanHeader& header, const TFanModel& model, double shaftPower,
                     std::optional<double> rating);

}  // namespace tarvex
