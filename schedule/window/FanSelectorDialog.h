#pragma once
// "Select..." for a schedule row: the Fan Selector shown modally with the
// row's duty, catalogue and model. With site air the dialog gets the duty
// referred to the catalogue's density and the accepted duty is carried back
// to the site's air.
#include <optional>
#include <string>

#include "schedule/core/ScheduleRow.h"

class QWidget;

namespace tarvex {

// The row as the user accepted it (catalogue, model and duty written back;
// a scope of one catalogue becomes the catalogue picked), or none when the
// dialog was cancelled. Raises std::invalid_argument, with a
// message for the user, when the row's site air cannot be used.
std::optional<TScheduleRow> SelectThroughFanSelector(QWidget* parent, const TScheduleRow& row,
                                                     const std::string& commonFilesFolder);

}  // namespace tarvex
