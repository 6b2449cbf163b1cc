// The Edit and Fan menus of the schedule window: rows inserted, duplicated
// and deleted, a fan chosen for a row, the display units of the duty columns.
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>
#include <QUndoStack>
#include <algorithm>

#include "app/ErrorDisplay.h"
#include "app/ProgramLanguage.h"
#include "schedule/window/CandidatesDialog.h"
#include "schedule/window/FanSelectorDialog.h"
#include "schedule/window/RowTags.h"
#include "schedule/window/ScheduleCommands.h"
#include "schedule/window/ScheduleDocument.h"
#include "schedule/window/ScheduleModel.h"
#include "schedule/window/ScheduleWindow.h"
#include "units/Conv.h"

namespace tarvex {

// Maps a row of the sorted view to its row in the document; an invalid index gives -1, which the
// callers here take as no row.
int TScheduleWindow::DocumentRow(const QModelIndex& viewIndex) const {
  return viewIndex.isValid() ? sorted_->mapToSource(viewIndex).row() : -1;
}

// The reverse of DocumentRow: a document row and column to the index the sorted view shows them
// at, used to put the cursor on a row after a command has changed the rows.
QModelIndex TScheduleWindow::ViewIndex(int documentRow, int column) const {
  return sorted_->mapFromSource(model_->index(documentRow, column));
}

int TScheduleWindow::CurrentRow() const { return DocumentRow(table_->currentIndex()); }

// Only cells in rows the table shows count; with none of those selected, the current cell stands
// in, so a command still has a cell to act on.
QModelIndexList TScheduleWindow::SelectedCells() const {
  QModelIndexList cells;
  for (const QModelIndex& index : table_->selectionModel()->selectedIndexes())
    if (!table_->isRowHidden(index.row())) cells << index;
  if (cells.isEmpty() && table_->currentIndex().isValid()) cells << table_->currentIndex();
  return cells;
}

// Document rows of the visible selection, ascending and without duplicates, since selectedIndexes
// gives one index per cell and several cells share a row: cells mapping to rows 4, 2 and 4 give
// {2, 4}.
std::vector<int> TScheduleWindow::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedIndexes())
    if (!table_->isRowHidden(index.row())) rows.push_back(DocumentRow(index));
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

void TScheduleWindow::InsertRow(bool above) {
  const int current = CurrentRow();
  // With no current row the new row goes at the end; otherwise at the current row, pushing it
  // down, or just below it. With current row 3, above inserts at 3 and below at 4.
  const int row = current < 0 ? document_->RowCount() : above ? current : current + 1;
  const TScheduleRow added = NewRow(document_->RowCount() + 1);
  // Room is checked before anything is pushed, so a refused insert leaves no undo step behind.
  if (!RunGuarded(this, [&] { document_->RequireRoomFor({added}); })) return;
  document_->UndoStack()->push(new TInsertRowsCommand(document_, row, {added}, Tr("ScheduleWindow", "Insert row")));
  // The cursor lands on the tag cell of the new row.
  table_->setCurrentIndex(ViewIndex(row, colTag));
  table_->setFocus();
}

void TScheduleWindow::DuplicateRows() {
  const std::vector<int> originals = SelectedRows();
  if (originals.empty()) return;
  // Tags already in use, with each copy's tag added as it is made, are passed to CopyTag, so each
  // copy's tag is chosen against the rows and every earlier copy.
  std::vector<std::string> tags;
  for (const TScheduleRow& row : document_->Project().Rows) tags.push_back(row.Tag);
  std::vector<int> indices;
  std::vector<TScheduleRow> copies;
  // Originals {2, 5} give indices 3 and 7: the copy at 3 moves original 5 to 6, and its copy goes
  // below it at 7. The sorted order from SelectedRows is what makes this count right.
  for (const int original : originals) {
    // Each copy right below its original, the copies before it pushing it down.
    indices.push_back(original + static_cast<int>(copies.size()) + 1);
    copies.push_back(document_->Row(original));
    copies.back().Tag = CopyTag(copies.back().Tag, tags);
    tags.push_back(copies.back().Tag);
  }
  const QString text = originals.size() == 1
                           ? Tr("ScheduleWindow", "Duplicate %1").arg(RowName(*document_, originals.front()))
                           : Tr("ScheduleWindow", "Duplicate %1 rows").arg(originals.size());
  if (!RunGuarded(this, [&] { document_->RequireRoomFor(copies); })) return;
  document_->UndoStack()->push(new TInsertRowsCommand(document_, indices, copies, text));
  // The cursor moves to the first copy, keeping the current column.
  table_->setCurrentIndex(ViewIndex(indices.front(), table_->currentIndex().column()));
}

void TScheduleWindow::DeleteRows() {
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return;
  const QString text = rows.size() == 1 ? Tr("ScheduleWindow", "Delete %1").arg(RowName(*document_, rows.front()))
                                        : Tr("ScheduleWindow", "Delete %1 rows").arg(rows.size());
  // The rows come sorted and unique from SelectedRows; the status bar repeats the undo step's
  // text.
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
    // A cancelled dialog or an unchanged row pushes nothing, so no empty undo step appears.
    if (!accepted || *accepted == before) return;
    document_->UndoStack()->push(new TChangeRowCommand(
        document_, row, *accepted, Tr("ScheduleWindow", "Select fan for %1").arg(RowName(*document_, row))));
  });
}

void TScheduleWindow::FindBest() {
  std::vector<int> rows = SelectedRows();
  // With no visible selection the current row is taken; with neither, the loop below has nothing
  // to do.
  if (rows.empty() && CurrentRow() >= 0) rows.push_back(CurrentRow());
  RunGuarded(this, [&] {
    // The rows one after another; a row left without a choice ends the run.
    for (const int row : rows) {
      TScheduleRow chosen = document_->Row(row);
      const TProject& project = document_->Project();
      const std::optional<TCandidate> candidate = ChooseCandidate(this, chosen, commonFilesFolder_, project.Settings,
                                                                  {project.FlowUnits, project.PressureUnits});
      // Rows already changed earlier in the run keep their own undo steps.
      if (!candidate) return;
      chosen.Catalogue = candidate->Catalogue;
      chosen.Model = candidate->Model;
      chosen.Set = candidate->Set;  // the count of fans it was found for
      // A candidate equal to what the row already holds is skipped, and the next row is asked.
      if (chosen == document_->Row(row)) continue;
      document_->UndoStack()->push(
          new TChangeRowCommand(document_, row, chosen,
                                Tr("ScheduleWindow", "Choose %1 for %2")
                                    .arg(QString::fromStdString(chosen.Model), RowName(*document_, row))));
    }
  });
}

void TScheduleWindow::SetUnits(int column, int unitIndex) {
  int flowUnits = document_->Project().FlowUnits;
  int pressureUnits = document_->Project().PressureUnits;
  (column == colFlow ? flowUnits : pressureUnits) = unitIndex;
  // Choosing the unit already shown pushes nothing.
  if (flowUnits == document_->Project().FlowUnits && pressureUnits == document_->Project().PressureUnits) return;
  const TColumnUnits units = ColumnUnits(*document_, column);
  const QString text =
      Tr("ScheduleWindow", "Show %1 in %2")
          .arg(column == colFlow ? Tr("ScheduleWindow", "flow") : Tr("ScheduleWindow", "static pressure"),
               QString::fromStdString(UnitLabel(units.Kind, unitIndex)));
  document_->UndoStack()->push(new TChangeUnitsCommand(document_, flowUnits, pressureUnits, text));
}

void TScheduleWindow::TableDoubleClicked(const QModelIndex& index) {
  // A double-click on a cell that cannot be edited opens the fan selector for the current row;
  // editable cells are left to the table.
  if (!(index.flags() & Qt::ItemIsEditable)) SelectFan();
}

}  // namespace tarvex
