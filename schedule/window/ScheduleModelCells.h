#pragma once
// What the files of the schedule's table model share: the duty figures of a
// row, and which cells show a failing verdict and what their tooltips say.
#include <QString>
#include <QVariant>
#include <string>

#include "common/DisplayLanguage.h"
#include "schedule/core/Project.h"
#include "schedule/core/ScheduleRow.h"

namespace tarvex::model_cells {

inline QString Text(const std::string& text) { return QString::fromStdString(text); }

// A number written with a decimal point, shown in the display language's format.
inline QString Shown(const std::string& pointText) { return Text(LocalNumberText(pointText, DisplayNumberFormat())); }

// Where a row holds the figure of a duty column.
double TScheduleRow::*DutyField(int column);

// A duty figure in the column's display unit, formatted as the unit has it.
QString DutyText(const TProject& project, const TScheduleRow& row, int column);

// Whether the cell shows a verdict that fails.
bool FailingCell(const TRowResult& result, int column);

// The tooltip of a cell; none for most result cells.
QVariant CellToolTip(const TProject& project, const TScheduleRow& row, const TRowResult& result, int column);

}  // namespace tarvex::model_cells
