/*
 * A label that, on a left-button release inside it, opens a modal units popup for its first linked
 * edit, gives the picked index to every linked edit and emits each edit's OnUnitsEdited, then
 * emits its own OnClick. QPointer guards let it carry on when the label or an edit is destroyed
 * during the popup or inside a handler.
 */
#include "units/FmtEditLabel.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>

#include "units/FmtEdit.h"
#include "units/UnitsForm.h"

namespace tarvex {

TFmtEditLabel::TFmtEditLabel(QWidget* parent) : QLabel(parent) {}

TFmtEditLabel::~TFmtEditLabel() {
  while (!linkedEdits_.isEmpty()) {
    QvCustomEdit* edit = linkedEdits_.takeLast();
    // Only edits that still point at this label are cleared, so an edit moved to another label
    // keeps that one.
    if (edit->UnitsLabel() == this) edit->SetUnitsLabel(nullptr);
  }
}

void TFmtEditLabel::LinkEdit(QvCustomEdit* edit) {
  if (!linkedEdits_.contains(edit)) linkedEdits_.append(edit);
}

void TFmtEditLabel::UnlinkEdit(QvCustomEdit* edit) { linkedEdits_.removeOne(edit); }

void TFmtEditLabel::Click() {
  QPointer<TFmtEditLabel> self(this);
  if (!linkedEdits_.isEmpty()) ChooseUnits();
  if (self) emit OnClick();
}

void TFmtEditLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
}

void TFmtEditLabel::ChooseUnits() {
  QPointer<TFmtEditLabel> self(this);
  int index = -1;
  {
    TUnitsForm form(linkedEdits_.first());
    form.FillUnitsList();
    form.PlaceNear(QCursor::pos());
    form.exec();
    index = form.SelectedIndex();
  }
  if (!self) return;  // closed while the popup was open
  // Handlers of OnUnitsEdited may unlink or destroy edits.
  const QList<QPointer<QvCustomEdit>> edits(linkedEdits_.begin(), linkedEdits_.end());
  for (const auto& edit : edits) {
    if (!edit) continue;
    edit->SetUnitsValue(index);
    if (edit) emit edit->OnUnitsEdited(edit);
  }
}

}  // namespace tarvex
