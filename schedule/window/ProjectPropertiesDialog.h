#pragma once
// File > Project properties: the project's name, the names its submittal
// carries (number, client, site, engineer, checker, revision and its date)
// and the settings every row is solved under (supply, where the sound
// pressure is given) with the rules its fan is chosen by (the FEI limit
// among them), the load profile of its rows and the price of energy. A load
// profile that cannot be read, or no currency, is refused with a message.
// The region picks the verdicts shown, with a limit class of the specific fan
// power, and the datasheets' paper; choosing a region sets its units, paper
// and currency.
#include <optional>

#include "schedule/window/ScheduleDocument.h"

class QWidget;

namespace tarvex {

// The properties as the user accepted them, or none when cancelled.
std::optional<TProjectProperties> AskProjectProperties(QWidget* parent, const TProjectProperties& current);

}  // namespace tarvex
