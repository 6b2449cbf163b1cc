// The Edit menu's work on cells: copy and paste as tab-separated text, and
// fill down. Pasted and filled texts are read as typed ones are.
#include <QApplication>
#include <QClipboard>
#include <QItemSelection>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QUndoStack>
#include <algorithm>
#include <map>

#include "app/ErrorDisplay.h"
#include "app/ProgramLanguage.h"
#include "schedule/window/RowTags.h"
#include "schedule/window/ScheduleCommands.h"
#include "schedule/window/ScheduleDocument.h"
#include "schedule/window/ScheduleModel.h"
#include "schedule/window/ScheduleTsv.h"
#include "schedule/window/ScheduleWindow.h"

namespace tarvex {

namespace {

// Sorts first because std::unique drops only adjacent repeats: {3, 1, 3} becomes {1, 3}.
std::vector<int> SortedUnique(std::vector<int> numbers) {
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

}  // namespace

bool TScheduleWindow::PushRowChanges(const std::vector<std::pair<int, TScheduleRow>>& changes,
                                     std::vector<TScheduleRow> added, const QString& text) {
  if (changes.empty() && added.empty()) return false;
  // Checked before the macro opens, so when RunGuarded reports a failure the undo stack gets no
  // partial step.
  if (!RunGuarded(this, [&] { document_->RequireRoomFor(added, changes); })) return false;
  QUndoStack* stack = document_->UndoStack();
  // The macro makes every row change and the appended rows undo and redo together as one step,
  // named by text.
  stack->beginMacro(text);
  for (const auto& [row, value] : changes) stack->push(new TChangeRowCommand(document_, row, value, text));
  // The added rows are inserted at the document's row count at push time, that is, after every
  // existing row.
  if (!added.empty()) stack->push(new TInsertRowsCommand(document_, document_->RowCount(), std::move(added), text));
  stack->endMacro();
  return true;
}

// Copies the block spanned by the selection's distinct view rows and columns. For example, cells
// (2,1) and (5,3) give rows {2,5} and columns {1,3}, and the message counts 2 × 2.
void TScheduleWindow::CopyCells() {
  std::vector<int> rows, columns;
  for (const QModelIndex& cell : SelectedCells()) {
    rows.push_back(cell.row());
    columns.push_back(cell.column());
  }
  if (rows.empty()) return;
  rows = SortedUnique(rows);
  columns = SortedUnique(columns);
  QApplication::clipboard()->setText(CellsAsTsv(*sorted_, rows, columns));
  statusBar()->showMessage(Tr("ScheduleWindow", "Copied %1 × %2 cells").arg(rows.size()).arg(columns.size()));
}

void TScheduleWindow::PasteCells() {
  std::vector<QStringList> lines = ReadTsv(QApplication::clipboard()->text());
  // A first line that matches the column titles is dropped, so text copied together with its
  // titles pastes as values only.
  if (!lines.empty() && IsTitleLine(*sorted_, lines.front())) lines.erase(lines.begin());
  const QModelIndex current = table_->currentIndex();
  const int firstColumn = current.isValid() ? current.column() : colTag;
  // Without a current cell the paste starts at the tag column. From colCatalogue on, the columns
  // are not typed into, so a paste starting there is refused.
  if (lines.empty() || firstColumn >= colCatalogue) {
    statusBar()->showMessage(lines.empty() ? Tr("ScheduleWindow", "The clipboard holds no cells to paste")
                                           : Tr("ScheduleWindow", "Cells are pasted into the duty columns"));
    return;
  }
  // Line by line into the rows the view shows from the current one down,
  // then into new rows at the end; every cell read before any is pasted.
  std::vector<std::pair<int, TScheduleRow>> changes;
  std::vector<TScheduleRow> added;
  std::vector<int> pasted;  // the document's rows
  // With no current cell, viewRow starts past the last row, so every line becomes a new row.
  int viewRow = current.isValid() ? current.row() : sorted_->rowCount();
  int lastColumn = firstColumn;
  for (const QStringList& line : lines) {
    while (viewRow < sorted_->rowCount() && table_->isRowHidden(viewRow)) ++viewRow;
    const bool exists = viewRow < sorted_->rowCount();
    // A new row takes the next number after the document's rows and those already added in this
    // paste.
    const int documentRow = exists ? DocumentRow(sorted_->index(viewRow++, 0))
                                   : document_->RowCount() + static_cast<int>(added.size());
    // A row added has the duty of the cells pasted alone: one pasted with
    // its tag alone waits for a flow and pressure, unsolved.
    TScheduleRow row = exists ? document_->Row(documentRow) : NewRow(documentRow + 1);
    // Cells past the last typed column are dropped. For example, a line of 4 cells starting two
    // columns before colCatalogue has only 2 cells read.
    for (int cell = 0; cell < line.size() && firstColumn + cell < colCatalogue; ++cell) {
      const int column = firstColumn + cell;
      lastColumn = std::max(lastColumn, column);
      // The first cell that cannot be read ends the whole paste, and nothing is pushed because
      // changes have only been collected so far.
      if (const QString error = model_->ReadCell(row, column, line[cell]); !error.isEmpty()) {
        QMessageBox::warning(this, Tr("ScheduleWindow", "Paste"),
                             Tr("ScheduleWindow", "Nothing was pasted: row %1, column %2 does not take \"%3\". %4")
                                 .arg(documentRow + 1)
                                 .arg(ColumnTitleLine(*model_, column), line[cell], error));
        return;
      }
    }
    // A row whose values stay the same pushes no change, but it is still selected afterwards.
    pasted.push_back(documentRow);
    if (!exists) added.push_back(std::move(row));
    else if (row != document_->Row(documentRow)) changes.emplace_back(documentRow, std::move(row));
  }
  const QString text = pasted.size() == 1
                           ? Tr("ScheduleWindow", "Paste into %1").arg(RowName(*document_, pasted.front()))
                           : Tr("ScheduleWindow", "Paste %1 rows").arg(pasted.size());
  // When nothing changed, the selection is left as it was.
  if (!PushRowChanges(changes, std::move(added), text)) return;
  // The pasted cells selected, the current cell where it was.
  QItemSelection selection;
  // Each pasted row is selected through ViewIndex, since sorting can put the pasted rows far apart
  // in the view.
  for (const int row : pasted) selection.select(ViewIndex(row, firstColumn), ViewIndex(row, lastColumn));
  // NoUpdate moves the current cell without touching the selection, which the next line then
  // replaces.
  table_->selectionModel()->setCurrentIndex(ViewIndex(pasted.front(), firstColumn), QItemSelectionModel::NoUpdate);
  table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// For each typed column, the top selected cell in view order is copied into the selected cells
// below it.
void TScheduleWindow::FillDown() {
  std::map<int, std::vector<int>> rowsOfColumn;  // the view's rows of each typed column
  for (const QModelIndex& cell : SelectedCells())
    if (cell.column() < colCatalogue) rowsOfColumn[cell.column()].push_back(cell.row());
  std::map<int, TScheduleRow> filled;  // by the document's row
  for (auto& [column, rows] : rowsOfColumn) {
    rows = SortedUnique(rows);
    // The top cell's value as the row holds it.
    const TScheduleRow& top = document_->Row(DocumentRow(sorted_->index(rows.front(), column)));
    // Starts at the second cell, so a column with one selected cell fills nothing.
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
      const int documentRow = DocumentRow(sorted_->index(*row, column));
      // try_emplace copies the document row only the first time, so a row filled in several
      // columns collects every column into one change.
      auto entry = filled.try_emplace(documentRow, document_->Row(documentRow)).first;
      TScheduleModel::CopyCell(top, entry->second, column);
    }
  }
  std::vector<std::pair<int, TScheduleRow>> changes;
  for (auto& [row, value] : filled)
    if (value != document_->Row(row)) changes.emplace_back(row, std::move(value));
  // When no value changed, the status bar explains how fill down works instead.
  if (!PushRowChanges(changes, {}, Tr("ScheduleWindow", "Fill down")))
    statusBar()->showMessage(
        Tr("ScheduleWindow", "Fill down copies the top selected cell of a column into those below it"));
}

}  // namespace tarvex
