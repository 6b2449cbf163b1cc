/*
 * A frameless, always-on-top dialog that lists one kind's unit labels for the edit it is built
 * with. Callers fill the list first, then place the dialog, since placement reads the size that
 * filling sets, and then run it modally. An event filter on the list and its viewport closes it on
 * Return, Enter, Escape or any mouse press, and the current row is kept as the pick.
 */
#include "units/UnitsForm.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "units/FmtEdit.h"

namespace tarvex {

namespace {
constexpr int kItemHeight = 13;
constexpr int kFontPixels = 11;
}  // namespace

TUnitsForm::TUnitsForm(QvCustomEdit* clientEdit, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ListBox1(new QListWidget(this)),
      clientEdit_(clientEdit) {
  setWindowTitle(tr("Units"));
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(kFontPixels);
  setFont(font);
  ListBox1->setFrameShape(QFrame::NoFrame);
  ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListBox1->setUniformItemSizes(true);
  // Both the list and its viewport are filtered, because mouse presses arrive at the viewport
  // while key presses arrive at the list.
  ListBox1->installEventFilter(this);
  ListBox1->viewport()->installEventFilter(this);
  resize(135, 147);
}

void TUnitsForm::FillUnitsList() {
  ListBox1->clear();
  const TUnitsType kind = clientEdit_ ? clientEdit_->UnitsType() : utNone;
  const QFontMetrics metrics(ListBox1->font());
  int widest = 50;
  for (int i = 0; i < UnitCount(kind); ++i) {
    const QString label = QString::fromStdString(UnitLabel(kind, i));
    auto* item = new QListWidgetItem(label, ListBox1);
    item->setSizeHint(QSize(metrics.horizontalAdvance(label) + 10, kItemHeight));
    widest = std::max(widest, metrics.horizontalAdvance(label));
  }
  if (clientEdit_) ListBox1->setCurrentRow(clientEdit_->UnitsValue());
  const int count = ListBox1->count();
  // Half a row of slack is added: five units give 5.5 × 13 = 71.5, which nearbyint rounds to 72 in
  // the default mode. An empty list keeps the current height.
  const int height = count > 0 ? static_cast<int>(std::nearbyint((count + 0.5) * kItemHeight)) : this->height();
  resize(widest + 10, height);
}

void TUnitsForm::PlaceNear(QPoint pointer) {
  QPoint corner = pointer + QPoint(5, 5);
  if (const QScreen* screen = QGuiApplication::screenAt(pointer)) {
    const QRect area = screen->availableGeometry();
    // QRect's right and bottom are inclusive, hence the +1. The clamp keeps the whole form on the
    // available area, and favours the top-left edge when the form cannot fit.
    corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - height())));
  }
  move(corner);
}

bool TUnitsForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
      accept();
      return true;
    }
  }
  if (watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() == Qt::LeftButton) {
      if (QListWidgetItem* item = ListBox1->itemAt(press->position().toPoint())) ListBox1->setCurrentItem(item);
    }
    accept();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TUnitsForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ListBox1->setGeometry(rect());
}

void TUnitsForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus has to be on the list for its key filter to see Return, Enter and Escape.
  ListBox1->setFocus();
}

}  // namespace tarvex
