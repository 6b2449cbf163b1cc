#pragma once
// One fan's page of a datasheet: the tag, service, duty (quantity and
// location among it) and air, catalogue and model, the nine report lines, FEI,
// motor rating and speed fraction, the motor, the sound in octave bands, the
// verdicts of EU ecodesign and the FEI limit, warnings, the Fan Selector's
// curve chart with the duty and the shaft power and efficiency chart, all in
// the project's units. A row that is not Ready gets a page that states its
// status instead of the figures and charts.
#include <string>

#include "schedule/core/Project.h"
#include "schedule/datasheet/SheetPainter.h"

namespace tarvex {

void PaintFanPage(TSheetPainter& sheet, const TProject& project, const TScheduleRow& row, const TRowResult& result,
                  const std::string& commonFilesFolder);

}  // namespace tarvex
