#pragma once
// The schedule table of a project's datasheet, for a landscape page: one line
// per tag (tag, quantity, its set of fans, location, service, air, the duty's
// flow and pressure beside those one fan runs at, in the project's units, the
// maker and model and its figures, motor, FEI, ecodesign verdict, the set's
// annual energy, warnings, status), laid out on as many pages as it takes with
// the header row on every page, and the project's annual energy under the
// last row. The columns share the page's width; texts wrap within their
// columns, so none is cut and none runs into the next.
#include <QString>
#include <utility>
#include <vector>

#include "schedule/core/Project.h"
#include "schedule/datasheet/SheetPainter.h"
#include "schedule/datasheet/SheetTable.h"

namespace tarvex {

// The titles of the table's columns, units in the project's, and the cells
// of a row's line under them: a duty figure not given is "–", and the
// operating point of a set of more than one fan says "per fan".
std::vector<QString> ScheduleTableTitles(const TProject& project);
std::vector<QString> ScheduleTableCells(const TProject& project, const TScheduleRow& row, const TRowResult& result);

class TScheduleTable {
 public:
  // results holds one result per row of the project.
  TScheduleTable(TSheetPainter& sheet, const TProject& project, const std::vector<TRowResult>& results);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  // Draws page (from 0) of the table under the sheet's title.
  void PaintPage(int page);

 private:
  double RowHeight(const std::vector<QString>& cells, const QFont& font) const;
  void PaintRow(double y, const std::vector<QString>& cells, double height, const QFont& font, bool header,
                bool ready);
  double TitleHeight();

  TSheetPainter& sheet_;
  TTableColumns layout_;  // the columns in the painter's units
  std::vector<QString> titles_;
  std::vector<std::vector<QString>> rows_;
  std::vector<bool> ready_;  // of each row: Ready, or its status is shown as a fault
  std::vector<double> heights_;
  double headerHeight_ = 0;
  QString total_;  // the project's annual energy
  double totalHeight_ = 0;
  std::vector<std::pair<std::size_t, std::size_t>> pages_;  // the rows of each page, first and past the last
};

}  // namespace tarvex
