#pragma once
// "Find best" for a schedule row: searches the row's scope with a progress
// bar that can be cancelled, then shows the candidates side by side (a table
// the user sorts, with the fan curve chart of the candidate under the cursor).
#include <optional>
#include <string>

#include "schedule/core/RowSolve.h"

class QWidget;

namespace tarvex {

// The units the candidates' flows and pressures are shown in: indices in the
// utAirFlowPrim and utAirPressDrop lists, as a project keeps them.
struct TDisplayUnits {
  int Flow = 0;      // m³/s
  int Pressure = 1;  // Pa
};

// The candidate the user chose, or none (cancelled, or nothing found).
std::optional<TCandidate> ChooseCandidate(QWidget* parent, const TScheduleRow& row,
                                          const std::string& commonFilesFolder, const TProjectSettings& settings,
                                          const TDisplayUnits& units = {});

}  // namespace tarvex
