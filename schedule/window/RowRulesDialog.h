#pragma once
// Fan > Row rules...: a row's own rules of the automatic choice. A number
// left blank, or a choice left at "Project's", takes the project's rule.
#include <optional>

#include "schedule/core/ProjectSettings.h"
#include "schedule/core/ScheduleRow.h"

class QWidget;

namespace tarvex {

// The row's rules as the user accepted them, or none when cancelled.
std::optional<TRowRules> AskRowRules(QWidget* parent, const TRowRules& current, const TProjectSettings& project);

}  // namespace tarvex
