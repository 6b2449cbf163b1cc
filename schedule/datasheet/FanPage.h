#pragma once
// One fan's page of a datasheet: the tag, service, duty (quantity and
// location among it) and air, catalogue and model, the nine report lines, FEI,
// motor rating and speed fraction, the motor, the sound in octave bands, the
// verdicts of EU ecodesign and the FEI limit, warnings, the Fan Selector's
// curve chart with the duty and the shaft power and efficiency chart, all in
// the project's units; below the operating point the set's figures, the
// annual energy and the part-load table, and the product information of
// EU 2024/1834. What does not fit goes on the next page; nothing is dropped.
// A row that is not Ready gets a page that states its status instead of the
// figures and charts.
#include <cstddef>
#include <string>
#include <vector>

#include "schedule/core/Project.h"
#include "schedule/datasheet/SheetPainter.h"

namespace tarvex {

// Where each piece of a fan's pages goes: for each page, the pieces on it
// (by their place in the fan's order) and their tops.
struct TPlacedItem {
  std::size_t Item = 0;
  double Y = 0;
};
using TFanPages = std::vector<std::vector<TPlacedItem>>;

// The fan's pages: its pieces in order, each whole on a page, a piece that
// does not fit under the one before on the next page (under the title again);
// the part-load table row by row, its heading again at the top of a page; the
// charts where at least their least height is left. Laid out on scratch, a
// painter of the same page whose drawing is thrown away.
TFanPages PlanFanPages(TSheetPainter& scratch, const TProject& project, const TScheduleRow& row,
                       const TRowResult& result);

// Page page of the fan, as planned.
void PaintFanPage(TSheetPainter& sheet, const TProject& project, const TScheduleRow& row, const TRowResult& result,
                  const std::string& commonFilesFolder, const TFanPages& pages, std::size_t page);

}  // namespace tarvex
