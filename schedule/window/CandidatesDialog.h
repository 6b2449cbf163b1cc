#pragma once
// "Find best" for a schedule row: searches the row's scope with a progress
// bar that can be cancelled, then shows the candidates side by side (a table
// the user sorts, with the fan curve chart of the candidate under the cursor),
// searched again for sets of 1 to 8 fans when the user asks.
#include <optional>
#include <string>

#include "schedule/core/RowSolve.h"
#include "selection/SelectionOutput.h"

class QWidget;

namespace tarvex {

// The candidate the user chose, or none (cancelled, or nothing found). The
// candidates' flows and pressures, and the chart, are in the project's units.
std::optional<TCandidate> ChooseCandidate(QWidget* parent, const TScheduleRow& row,
                                          const std::string& commonFilesFolder, const TProjectSettings& settings,
                                          const TDutyUnits& units = {});

}  // namespace tarvex
