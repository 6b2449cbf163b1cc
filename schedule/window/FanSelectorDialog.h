#pragma once
// "Select..." for a schedule row: the Fan Selector shown modally with the
// row's duty, catalogue and model. With site air the dialog gets the duty
// referred to the catalogue's density and the accepted duty is carried back
// to the site's air.
#include <optional>
#include <string>
#include <utility>

#include "schedule/core/ScheduleRow.h"

class QWidget;

namespace tarvex {

// The row as the user accepted it (catalogue, model and duty written back;
// a scope of one catalogue becomes the catalogue picked), or none when the
// dialog was cancelled. Raises std::invalid_argument, with a
// message for the user, when the row's site air cannot be used.
// units: the display units of flow and pressure the dialog shows (indices
// in the utAirFlowPrim and utAirPressDrop lists, as a project keeps them);
// none: the stand-alone Fan Selector's.
std::optional<TScheduleRow> SelectThroughFanSelector(QWidget* parent, const TScheduleRow& row,
                                                     const std::string& commonFilesFolder,
                                                     std::optional<std::pair<int, int>> units = std::nullopt);

}  // namespace tarvex
