#pragma once
// The units popup: a frameless, stay-on-top modal list of the units of an
// edit's kind. Enter, Escape or any mouse press on the list closes it; the
// unit then selected is the choice (Escape does not undo a moved selection).
#include <QDialog>
#include <QListWidget>
#include <QPointer>

namespace tarvex {

class QvCustomEdit;

class TUnitsForm : public QDialog {
  Q_OBJECT

 public:
  explicit TUnitsForm(QvCustomEdit* clientEdit, QWidget* parent = nullptr);

  // Lists the labels of the client edit's kind with its display unit selected
  // and sizes the form to them.
  void FillUnitsList();
  // Top left corner 5 pixels right of and below the pointer, kept on its screen.
  void PlaceNear(QPoint pointer);
  // The selected row; -1 for none.
  int SelectedIndex() const { return ListBox1->currentRow(); }

  QListWidget* const ListBox1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QPointer<QvCustomEdit> clientEdit_;
};

}  // namespace tarvex
