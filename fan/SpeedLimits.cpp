/*
 * Places a duty speed against a model's minimum and maximum speed and gives the status text for a
 * passed limit.
 */
#include "fan/SpeedLimits.h"

#include "common/Translate.h"

namespace tarvex {

TSpeedLimit SpeedLimitOf(const TFanModel& model, double speed) {
  // Written as a negated test so that a NaN speed comes out AboveMax.
  if (!(speed <= model.MaxSpeed)) return TSpeedLimit::AboveMax;
  if (speed < model.MinSpeed) return TSpeedLimit::BelowMin;
  return TSpeedLimit::Within;
}

TSpeedLimit DutySpeedLimit(const TFanModel& model, double dutySpeed, double rootSpeed) {
  const bool listed = model.HasSpeeds && !model.Speeds.empty();
  // With listed speeds, a duty speed below the solved root speed means the fan is short of the
  // duty.
  if (listed && dutySpeed < rootSpeed) return TSpeedLimit::AboveMax;
  return SpeedLimitOf(model, dutySpeed);
}

std::string SpeedLimitText(TSpeedLimit limit) {
  switch (limit) {
    case TSpeedLimit::AboveMax: return Tx("Status", "Speed exceeds fan limit...");
    case TSpeedLimit::BelowMin: return Tx("Status", "Speed is below low limit...");
    case TSpeedLimit::Within: break;
  }
  return "";
}

}  // namespace tarvex
