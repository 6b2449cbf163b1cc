/*
 * Undo commands over the schedule document. A change command holds one value and Swap exchanges it
 * with the document's, so a second Swap restores both. The insert and remove commands keep row
 * indices with the rows at them, and call InsertRowsAt and RemoveRowsAt as each other's inverse.
 */
#include "schedule/window/ScheduleCommands.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace tarvex {

TChangeRowCommand::TChangeRowCommand(TScheduleDocument* document, int row, TScheduleRow value, const QString& text,
                                     int mergeColumn)
    : QUndoCommand(text), document_(document), row_(row), mergeColumn_(mergeColumn), other_(std::move(value)) {}

void TChangeRowCommand::Swap() {
  TScheduleRow held = document_->Row(row_);
  document_->SetRow(row_, other_);
  other_ = std::move(held);
}

bool TChangeRowCommand::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const TChangeRowCommand*>(other);
  // Merges only successive edits of the same row in the same merge column.
  if (next->row_ != row_ || next->mergeColumn_ != mergeColumn_) return false;
  // The document holds the newer value already; this command keeps the value
  // from before the first edit.
  setObsolete(document_->Row(row_) == other_);
  return true;
}

TInsertRowsCommand::TInsertRowsCommand(TScheduleDocument* document, int row, std::vector<TScheduleRow> rows,
                                       const QString& text)
    : QUndoCommand(text), document_(document), indices_(rows.size()), rows_(std::move(rows)) {
  // Consecutive indices from row: two rows at 3 go to 3 and 4.
  std::iota(indices_.begin(), indices_.end(), row);
}

TInsertRowsCommand::TInsertRowsCommand(TScheduleDocument* document, std::vector<int> indices,
                                       std::vector<TScheduleRow> rows, const QString& text)
    : QUndoCommand(text), document_(document), indices_(std::move(indices)), rows_(std::move(rows)) {}

void TInsertRowsCommand::redo() { document_->InsertRowsAt(indices_, rows_); }

void TInsertRowsCommand::undo() { document_->RemoveRowsAt(indices_); }

TRemoveRowsCommand::TRemoveRowsCommand(TScheduleDocument* document, std::vector<int> rows, const QString& text)
    : QUndoCommand(text), document_(document), indices_(std::move(rows)) {
  // Sorted and deduplicated, so each row is copied once and rows_ pairs with indices_ in ascending
  // order: {5, 2, 5} becomes {2, 5}. The copies are taken here, before the first redo removes the
  // rows.
  std::sort(indices_.begin(), indices_.end());
  indices_.erase(std::unique(indices_.begin(), indices_.end()), indices_.end());
  for (const int index : indices_) rows_.push_back(document_->Row(index));
}

void TRemoveRowsCommand::redo() { document_->RemoveRowsAt(indices_); }

// The rows come back solved in one pass, as a project is when it is opened.
void TRemoveRowsCommand::undo() { document_->InsertRowsAt(indices_, rows_); }

TChangeUnitsCommand::TChangeUnitsCommand(TScheduleDocument* document, int flowUnits, int pressureUnits,
                                         const QString& text)
    : QUndoCommand(text), document_(document), flowUnits_(flowUnits), pressureUnits_(pressureUnits) {}

void TChangeUnitsCommand::Swap() {
  // The document's current units are read before SetUnits, so they can be held for the next Swap.
  const int flowUnits = document_->Project().FlowUnits;
  const int pressureUnits = document_->Project().PressureUnits;
  document_->SetUnits(flowUnits_, pressureUnits_);
  flowUnits_ = flowUnits;
  pressureUnits_ = pressureUnits;
}

TChangePropertiesCommand::TChangePropertiesCommand(TScheduleDocument* document, TProjectProperties properties,
                                                   const QString& text)
    : QUndoCommand(text), document_(document), other_(std::move(properties)) {}

void TChangePropertiesCommand::Swap() {
  TProjectProperties held = document_->Properties();
  document_->SetProperties(std::move(other_));
  other_ = std::move(held);
}

}  // namespace tarvex
