// The Fan Selector's keyboard: Enter and the arrow keys move the focus
// along the controls; Enter and Escape do not end the window.
#include "app/FanForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "units/FmtEdit.h"

namespace tarvex {

void TFanForm::SetFocusOrder() {
  focusOrder_ = {cbBrowse, FileListBox, FanListBox, VolEdit, PStaticEdit, SpeedEdit, FindBtn};
  for (std::size_t i = 1; i < focusOrder_.size(); ++i) setTabOrder(focusOrder_[i - 1], focusOrder_[i]);
  // The window's key handler sees every key before the focused control.
  for (QWidget* control : focusOrder_) control->installEventFilter(this);
  Memo->installEventFilter(this);
}

void TFanForm::keyPressEvent(QKeyEvent* event) {
  // Enter and Escape do not end the window as they would end a dialog.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

bool TFanForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // A focused push button takes Enter as a press.
    const bool buttonPress = qobject_cast<QPushButton*>(watched) != nullptr &&
                             (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    if (!buttonPress && NavigateByKey(key->key(), static_cast<QWidget*>(watched))) return true;
  }
  return QDialog::eventFilter(watched, event);
}

bool TFanForm::NavigateByKey(int key, QWidget* focused) {
  if (qobject_cast<QListWidget*>(focused) != nullptr) return false;
  if (qobject_cast<QPlainTextEdit*>(focused) != nullptr) return false;
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (!enter && qobject_cast<QComboBox*>(focused) != nullptr) return false;
  int step = 0;
  if (enter || key == Qt::Key_Down)
    step = 1;
  else if (key == Qt::Key_Up)
    step = -1;
  else
    return false;
  const auto count = static_cast<int>(focusOrder_.size());
  const auto at = std::find(focusOrder_.begin(), focusOrder_.end(), focused);
  int index = at == focusOrder_.end() ? (step > 0 ? -1 : count) : static_cast<int>(at - focusOrder_.begin());
  // Disabled controls are passed over, round the order.
  for (int tries = 0; tries < count; ++tries) {
    index = (index + step + count) % count;
    if (focusOrder_[index]->isEnabled() && focusOrder_[index]->isVisible()) {
      focusOrder_[index]->setFocus(enter ? Qt::TabFocusReason : Qt::OtherFocusReason);
      return true;
    }
  }
  return true;
}

}  // namespace tarvex
