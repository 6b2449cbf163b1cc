#pragma once
// The undo commands of the schedule, one a user action. Each keeps the value
// that is not in the document and swaps it in on undo and redo, so undo and
// redo are one and the same step.
#include <QUndoCommand>
#include <vector>

#include "schedule/core/ScheduleRow.h"
#include "schedule/window/ScheduleDocument.h"

namespace tarvex {

// The ids under which commands merge.
enum TScheduleCommandId { cmdEditCell = 1 };

// A row's fields set at once: a cell edited, or a fan chosen for the row.
// Edits of one cell (mergeColumn >= 0) made one after another merge into one
// step, which disappears when it brings the row back to where it started.
class TChangeRowCommand : public QUndoCommand {
 public:
  TChangeRowCommand(TScheduleDocument* document, int row, TScheduleRow value, const QString& text,
                    int mergeColumn = -1);
  void undo() override { Swap(); }
  void redo() override { Swap(); }
  int id() const override { return mergeColumn_ >= 0 ? cmdEditCell : -1; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  void Swap();
  TScheduleDocument* document_;
  int row_;
  int mergeColumn_;
  TScheduleRow other_;  // the value the document does not hold
};

// Rows inserted before a row (the row count appends): a new row, or the rows
// of an imported CSV file; or each where it is to end up (indices
// ascending): copies of rows, each below its original.
class TInsertRowsCommand : public QUndoCommand {
 public:
  TInsertRowsCommand(TScheduleDocument* document, int row, std::vector<TScheduleRow> rows, const QString& text);
  TInsertRowsCommand(TScheduleDocument* document, std::vector<int> indices, std::vector<TScheduleRow> rows,
                     const QString& text);
  void undo() override;
  void redo() override;

 private:
  TScheduleDocument* document_;
  std::vector<int> indices_;
  std::vector<TScheduleRow> rows_;
};

// Rows deleted, wherever they are; undo puts each back in its place.
class TRemoveRowsCommand : public QUndoCommand {
 public:
  TRemoveRowsCommand(TScheduleDocument* document, std::vector<int> rows, const QString& text);
  void undo() override;
  void redo() override;

 private:
  TScheduleDocument* document_;
  std::vector<int> indices_;  // ascending
  std::vector<TScheduleRow> rows_;
};

// The display units of the flow and pressure columns.
class TChangeUnitsCommand : public QUndoCommand {
 public:
  TChangeUnitsCommand(TScheduleDocument* document, int flowUnits, int pressureUnits, const QString& text);
  void undo() override { Swap(); }
  void redo() override { Swap(); }

 private:
  void Swap();
  TScheduleDocument* document_;
  int flowUnits_;
  int pressureUnits_;
};

// The project's name, identity and settings set at once, from the project's
// properties dialog.
class TChangePropertiesCommand : public QUndoCommand {
 public:
  TChangePropertiesCommand(TScheduleDocument* document, TProjectProperties properties, const QString& text);
  void undo() override { Swap(); }
  void redo() override { Swap(); }

 private:
  void Swap();
  TScheduleDocument* document_;
  TProjectProperties other_;  // the value the document does not hold
};

}  // namespace tarvex
