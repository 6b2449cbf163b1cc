#pragma once
// Where a duty speed lies against the speed limits of its model. The engine
// calls a speed within 10 % beyond a limit Ready; the report's speed line,
// and every status of our own outputs, say that the limit is passed.
#include "fan/FanTypes.h"

namespace tarvex {

enum class TSpeedLimit { Within, AboveMax, BelowMin };

// Above MaxSpeed (or not a number) is AboveMax, below MinSpeed BelowMin.
TSpeedLimit SpeedLimitOf(const TFanModel& model, double speed);

// "Speed exceeds fan limit..." or "Speed is below low limit..."; empty within
// the limits.
const char* SpeedLimitText(TSpeedLimit limit);

}  // namespace tarvex
