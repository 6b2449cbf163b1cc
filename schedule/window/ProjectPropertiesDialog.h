#pragma once
// File > Project properties: the project's name, the names its submittal
// carries (number, client, site, engineer, checker, revision and its date)
// and the settings every row is solved under (supply, where the sound
// pressure is given, the FEI limit).
#include <optional>

#include "schedule/window/ScheduleDocument.h"

class QWidget;

namespace tarvex {

// The properties as the user accepted them, or none when cancelled.
std::optional<TProjectProperties> AskProjectProperties(QWidget* parent, const TProjectProperties& current);

}  // namespace tarvex
