#pragma once
// Real input for the Fan Selector's controls in tests: clicks, typing and
// pasting as a user does them.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QtTest>

#include "app/FanForm.h"
#include "units/FmtEdit.h"

namespace tarvex::test {

inline void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

// Types text into an edit as a user does: a click puts the cursor in it,
// Ctrl+A selects what it holds, the keys replace it, and Enter leaves it (the
// window moves the focus on).
inline void TypeInto(TFmtEdit* edit, const QString& text) {
  Click(edit);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

// Pastes text into an edit: a paste is not filtered as typed keys are.
inline void PasteInto(TFmtEdit* edit, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  Click(edit);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// A click on a row of the model list.
inline void ClickModel(const TFanForm& form, int row) {
  QListWidget* list = form.FanListBox;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Chooses an entry of a combo box as a user does: a click opens the box's
// list, a click on the entry picks it.
inline void ChooseEntry(QComboBox* box, int index) {
  Click(box);
  QAbstractItemView* view = box->view();
  if (!QTest::qWaitForWindowExposed(view->window())) qWarning("the list did not open");
  // A release soon after the press that opened the list is not taken as a pick.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  const QRect entry = view->visualRect(view->model()->index(index, 0));
  QTest::mouseMove(view->viewport(), entry.center());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
}

inline void ChooseCatalogue(const TFanForm& form, int index) { ChooseEntry(form.FileListBox, index); }

}  // namespace tarvex::test
