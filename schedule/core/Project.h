#pragma once
// A project: a named schedule of fans with the display units of its duty
// columns. Qt-free; the window's document holds one.
#include <string>
#include <vector>

#include "schedule/core/ProjectSettings.h"
#include "schedule/core/ScheduleRow.h"

namespace tarvex {

struct TProject {
  std::string Name;                  // shown on the datasheets
  TProjectIdentity Identity;
  TProjectSettings Settings;
  std::vector<TScheduleRow> Rows;
  int FlowUnits = 0;                 // index in the utAirFlowPrim list (0: m³/s)
  int PressureUnits = 1;             // index in the utAirPressDrop list (1: Pa)
  bool operator==(const TProject&) const = default;
};

}  // namespace tarvex
