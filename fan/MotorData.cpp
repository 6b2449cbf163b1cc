/*
 * Derives a model's motor: its speed control, its drive, its poles and synchronous speed from the
 * highest allowed speed, the regulation's minimum efficiency class, its load and an estimated
 * electric input. MotorData runs these steps in order, and each step depends on the one before.
 * The class, load and input are filled only when a rating is given.
 */
#include "fan/MotorData.h"

#include <cmath>

#include "common/Translate.h"
#include "fan/FanEnergyIndex.h"
#include "fan/PartLoadPower.h"

namespace tarvex {

TSpeedControl ModelSpeedControl(const TFanModel& model) {
  // Listed speeds need both the HasSpeeds flag and a non-empty list.
  if (model.HasSpeeds && !model.Speeds.empty()) return TSpeedControl::Listed;
  return model.MinSpeed == model.MaxSpeed ? TSpeedControl::Fixed : TSpeedControl::Variable;
}

TDrive ModelDrive(const TFanHeader& header, const TFanModel& model) {
  if (model.Drive) return *model.Drive;
  if (header.Drive) return *header.Drive;
  // The model's own key wins over the header's; without either, listed speeds mean a belt drive.
  return ModelSpeedControl(model) == TSpeedControl::Listed ? TDrive::Belt : TDrive::Direct;
}

const char* DriveName(TDrive drive) {
  return drive == TDrive::Direct ? TxNoop("Motor", "Direct") : TxNoop("Motor", "Belt");
}

double HighestAllowedSpeed(const TFanModel& model) {
  return model.MaxSpeed > 0 ? model.MaxSpeed : model.RefSpeed;
}

int MotorPoles(TDrive drive, double highestSpeed) {
  if (drive == TDrive::Belt) return 4;
  // Tried from slowest synchronous speed up (750, 1000, 1500 rpm): 1450 rpm gives 4 poles, and
  // anything above 1500 rpm falls through to 2.
  for (const int poles : {8, 6, 4}) {
    if (highestSpeed <= SynchronousSpeed(poles)) return poles;
  }
  return 2;
}

// Integer division: 4 poles give 1500 rpm, 6 give 1000.
int SynchronousSpeed(int poles) { return 6000 / poles; }

std::optional<std::string> MinimumEfficiencyClass(double rating, int poles) {
  // The negated test also refuses NaN ratings.
  if (!(rating >= 0.12) || rating > 1000) return std::nullopt;
  if (rating < 0.75) return "IE2";
  // The IE4 band is tested before the wider IE3 band it lies inside.
  if (rating >= 75 && rating <= 200 && poles <= 6) return "IE4";
  return "IE3";
}

double DriveEfficiency(TDrive drive, double shaftPower) {
  return drive == TDrive::Belt ? ReferenceTransmissionEfficiency(shaftPower) : 1.0;
}

std::optional<double> ElectricInputEstimate(TDrive drive, double shaftPower) {
  if (!(shaftPower > 0) || !std::isfinite(shaftPower)) return std::nullopt;
  const double efficiency = DriveEfficiency(drive, shaftPower) * ReferenceMotorEfficiency(shaftPower);
  // A non-positive efficiency product gives none instead of a division.
  if (!(efficiency > 0)) return std::nullopt;
  return shaftPower / efficiency;
}

TMotorData MotorData(const TFanHeader& header, const TFanModel& model, double shaftPower,
                     std::optional<double> rating) {
  TMotorData motor;
  motor.Drive = ModelDrive(header, model);
  motor.Control = ModelSpeedControl(model);
  motor.Poles = MotorPoles(motor.Drive, HighestAllowedSpeed(model));
  motor.SynchronousSpeed = SynchronousSpeed(motor.Poles);
  if (rating) {
    motor.MinimumClass = MinimumEfficiencyClass(*rating, motor.Poles);
    // The load is set only for a finite, non-negative shaft power; the electric input is requested
    // whenever a rating is given.
    if (shaftPower >= 0 && std::isfinite(shaftPower)) motor.Load = shaftPower / *rating;
    motor.ElectricInput = FanElectricInput(motor, shaftPower, *rating);
  }
  return motor;
}

}  // namespace tarvex
