#pragma once
// One fan's page of a datasheet: the tag, service, duty (quantity and
// location among it) and air, catalogue and model, the nine report lines, FEI,
// motor rating and speed fraction, the motor, the sound in octave bands, the
// verdicts of EU ecodesign and the FEI limit, warnings, the Fan Selector's
// curve chart with the duty and the shaft power and efficiency chart, all in
// the project's units; below the operating point the set's figures, the
// annual energy and the part-load table. Charts that do not fit go on a page
// of their own. A row that is not Ready gets a page that states its
// status instead of the figures and charts.
#include <string>

#include "schedule/core/Project.h"
#include "schedule/datasheet/SheetPainter.h"

namespace tarvex {

// The pages a fan takes: its page, and a second for the charts when they do
// not fit on it. The page is laid out on scratch, a painter of the same page
// whose drawing is thrown away.
int FanPageCount(TSheetPainter& scratch, const TProject& project, const TScheduleRow& row, const TRowResult& result);

// Page 0 or 1 (the charts) of the fan.
void PaintFanPage(TSheetPainter& sheet, const TProject& project, const TScheduleRow& row, const TRowResult& result,
                  const std::string& commonFilesFolder, int page = 0);

}  // namespace tarvex
