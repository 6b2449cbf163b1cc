#pragma once
// One fan's page of a datasheet: the project and tag, service, duty and air,
// catalogue and model, the nine report lines, FEI, motor and speed fraction,
// warnings, the Fan Selector's curve chart with the duty and the shaft power
// and efficiency chart. A row that is not Ready gets a page that states its
// status instead of the figures and charts.
#include <string>

#include "schedule/core/Project.h"
#include "schedule/datasheet/SheetPainter.h"

namespace tarvex {

void PaintFanPage(TSheetPainter& sheet, const TProject& project, const TScheduleRow& row, const TRowResult& result,
                  const std::string& commonFilesFolder);

}  // namespace tarvex
