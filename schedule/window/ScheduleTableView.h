#pragma once
// The schedule's table as a spreadsheet works: a current cell the keys move,
// Enter that commits an edit and moves down, Tab and Shift+Tab that move
// across the columns the user types into and wrap to the next or previous
// row, and the first column (the tag) frozen at the left while the others
// scroll under it. The frozen column is a second view over the same model
// and selection, laid over the first column; its cells are edited there, so
// it needs the table's edit triggers and a delegate of its own.
// A click on a column's title sorts the rows for viewing, a second reverses
// them, a third gives back the model's order.
#include <QTableView>

namespace tarvex {

class TFrozenColumnView;

class TScheduleTableView : public QTableView {
  Q_OBJECT

 public:
  // The columns before typedColumns are those Tab moves across.
  explicit TScheduleTableView(int typedColumns, QWidget* parent = nullptr);
  ~TScheduleTableView() override;

  void setModel(QAbstractItemModel* model) override;
  // The view over the first column, laid over this one.
  QTableView* FrozenColumn() const;
  // Hides or shows a row in both views.
  void SetRowHidden(int row, bool hidden);

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  void resizeEvent(QResizeEvent* event) override;
  void updateGeometries() override;

 private:
  friend class TFrozenColumnView;
  // Moves the current cell as the key that closed an editor asks: down
  // after Enter, across after Tab or Shift+Tab.
  void MoveAfterEdit(QAbstractItemDelegate::EndEditHint hint);
  void MoveTo(const QModelIndex& index);
  // The next row the view shows after row (step 1) or before it (step -1);
  // -1 when there is none.
  int ShownRow(int row, int step) const;
  void UpdateFrozenGeometry();

  int typedColumns_;
  TFrozenColumnView* frozen_;
};

}  // namespace tarvex
