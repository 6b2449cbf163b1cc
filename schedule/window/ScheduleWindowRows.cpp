// The Edit and Fan menus of the schedule window: rows added and deleted,
// a fan chosen for a row, the display units of the duty columns.
#include <QItemSelectionModel>
#include <QStatusBar>
#include <QTableView>
#include <QUndoStack>
#include <algorithm>

#include "app/ErrorDisplay.h"
#include "schedule/window/CandidatesDialog.h"
#include "schedule/window/FanSelectorDialog.h"
#include "schedule/window/ScheduleCommands.h"
#include "schedule/window/ScheduleDocument.h"
#include "schedule/window/ScheduleModel.h"
#include "schedule/window/ScheduleWindow.h"
#include "units/Conv.h"

namespace tarvex {

int TScheduleWindow::CurrentRow() const {
  const QModelIndex current = table_->currentIndex();
  return current.isValid() ? current.row() : -1;
}

std::vector<int> TScheduleWindow::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedRows()) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

void TScheduleWindow::AddRow() {
  const int row = document_->RowCount();
  TScheduleRow added;
  added.Tag = QStringLiteral("Fan %1").arg(row + 1).toStdString();
  document_->UndoStack()->push(new TInsertRowsCommand(document_, row, {added}, QStringLiteral("Add row")));
  table_->setCurrentIndex(model_->index(row, colTag));
  table_->setFocus();
}

void TScheduleWindow::DeleteRows() {
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return;
  const QString text = rows.size() == 1 ? QStringLiteral("Delete %1").arg(RowName(*document_, rows.front()))
                                        : QStringLiteral("Delete %1 rows").arg(rows.size());
  document_->UndoStack()->push(new TRemoveRowsCommand(document_, rows, text));
  statusBar()->showMessage(text);
}

void TScheduleWindow::SelectFan() {
  const int row = CurrentRow();
  if (row < 0) return;
  RunGuarded(this, [&] {
    const TScheduleRow before = document_->Row(row);
    const TProject& project = document_->Project();
    const std::optional<TScheduleRow> accepted = SelectThroughFanSelector(
        this, before, commonFilesFolder_, std::pair(project.FlowUnits, project.PressureUnits));
    if (!accepted || *accepted == before) return;
    document_->UndoStack()->push(new TChangeRowCommand(
        document_, row, *accepted, QStringLiteral("Select fan for %1").arg(RowName(*document_, row))));
  });
}

void TScheduleWindow::FindBest() {
  std::vector<int> rows = SelectedRows();
  if (rows.empty() && CurrentRow() >= 0) rows.push_back(CurrentRow());
  RunGuarded(this, [&] {
    // The rows one after another; a row left without a choice ends the run.
    for (const int row : rows) {
      TScheduleRow chosen = document_->Row(row);
      const TProject& project = document_->Project();
      const std::optional<TCandidate> candidate = ChooseCandidate(this, chosen, commonFilesFolder_, project.Settings,
                                                                  {project.FlowUnits, project.PressureUnits});
      if (!candidate) return;
      chosen.Catalogue = candidate->Catalogue;
      chosen.Model = candidate->Model;
      if (chosen == document_->Row(row)) continue;
      document_->UndoStack()->push(new TChangeRowCommand(
          document_, row, chosen,
          QStringLiteral("Choose %1 for %2").arg(QString::fromStdString(chosen.Model), RowName(*document_, row))));
    }
  });
}

void TScheduleWindow::SetUnits(int column, int unitIndex) {
  int flowUnits = document_->Project().FlowUnits;
  int pressureUnits = document_->Project().PressureUnits;
  (column == colFlow ? flowUnits : pressureUnits) = unitIndex;
  if (flowUnits == document_->Project().FlowUnits && pressureUnits == document_->Project().PressureUnits) return;
  const TColumnUnits units = ColumnUnits(*document_, column);
  const QString text = QStringLiteral("Show %1 in %2")
                           .arg(column == colFlow ? QStringLiteral("flow") : QStringLiteral("static pressure"),
                                QString::fromStdString(UnitLabel(units.Kind, unitIndex)));
  document_->UndoStack()->push(new TChangeUnitsCommand(document_, flowUnits, pressureUnits, text));
}

void TScheduleWindow::TableDoubleClicked(const QModelIndex& index) {
  if (!(model_->flags(index) & Qt::ItemIsEditable)) SelectFan();
}

}  // namespace tarvex
