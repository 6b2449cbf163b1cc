#pragma once
// Where a duty speed lies against the speed limits of its model. The engine
// calls a speed within 10 % beyond a limit Ready; the report's speed line,
// and every status of our own outputs, say that the limit is passed.
#include "fan/FanTypes.h"

namespace tarvex {

enum class TSpeedLimit { Within, AboveMax, BelowMin };

// Above MaxSpeed (or not a number) is AboveMax, below MinSpeed BelowMin.
TSpeedLimit SpeedLimitOf(const TFanModel& model, double speed);

// The limit that a duty solved to Ready passes: that of the speed it runs at,
// and AboveMax too where a model of listed speeds runs slower than the duty
// needs (rootSpeed, the speed solved for it): its highest listed speed is
// short of the duty, and it would deliver less than the duty asks.
TSpeedLimit DutySpeedLimit(const TFanModel& model, double dutySpeed, double rootSpeed);

// "Speed exceeds fan limit..." or "Speed is below low limit..."; empty within
// the limits.
std::string SpeedLimitText(TSpeedLimit limit);

}  // namespace tarvex
