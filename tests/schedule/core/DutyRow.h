#pragma once
// A schedule row of a tag, a duty and its air, for the tests of projects and
// their files.
#include <string>
#include <utility>

#include "schedule/core/ScheduleRow.h"

namespace tarvex::test {

inline TScheduleRow Row(std::string tag, double flow, double pressure, TRowAir air = {}) {
  TScheduleRow row;
  row.Tag = std::move(tag);
  row.Flow = flow;
  row.Pressure = pressure;
  row.Air = air;
  return row;
}

}  // namespace tarvex::test
