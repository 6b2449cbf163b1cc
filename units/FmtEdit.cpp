#include "units/FmtEdit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "platform/Beep.h"
#include "units/FmtEditLabel.h"
#include "units/NumberText.h"

namespace tarvex {

namespace {

// Focus moves inside the window change fields; leaving or returning to the
// window, or opening a menu, does not.
bool ChangesField(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// A key that types a printable character rather than a shortcut or a control key.
bool TypesCharacter(const QKeyEvent& event) {
  const QString text = event.text();
  return !text.isEmpty() && !(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
         text.front().unicode() >= 32 && text.front().unicode() != 127;
}

}  // namespace

QvCustomEdit::QvCustomEdit(QWidget* parent) : QLineEdit(parent) { setText(QStringLiteral("0.0")); }

QvCustomEdit::~QvCustomEdit() { SetUnitsLabel(nullptr); }

TFieldValue QvCustomEdit::GetValue() const { return ReadFieldValue(field_, text().toStdString()); }

void QvCustomEdit::SetValue(const TFieldValue& value) {
  if (const auto shown = WriteFieldValue(field_, value)) setText(QString::fromStdString(*shown));
}

void QvCustomEdit::SetUnitsType(TUnitsType kind) {
  unitsType_ = kind;
  unitsValue_ = ClampUnitIndex(kind, unitsValue_);
  unitsBase_ = ClampUnitIndex(kind, unitsBase_);
  field_.UnitsFactor = 1;
  field_.UnitsOffset = 0;
  ApplyUnits();
}

void QvCustomEdit::SetUnitsValue(int index) {
  unitsValue_ = ClampUnitIndex(unitsType_, index);
  ApplyUnits();
}

void QvCustomEdit::SetUnitsBase(int index) {
  unitsBase_ = ClampUnitIndex(unitsType_, index);
  ApplyUnits();
}

void QvCustomEdit::SetUnitsLabel(QLabel* label) {
  // An edit is listed by one units label at most.
  if (auto* old = qobject_cast<TFmtEditLabel*>(unitsLabel_.data()); old && old != label) old->UnlinkEdit(this);
  if (FormatKindOf(field_.FormatStr) == TFormatKind::String) field_.FormatStr = "%0.1f";
  unitsLabel_ = label;
  if (auto* unitsLabel = qobject_cast<TFmtEditLabel*>(label)) unitsLabel->LinkEdit(this);
  if (label) SetUnitsValue(unitsValue_);  // shows the display unit's label
}

void QvCustomEdit::SetFormatStr(const std::string& format) {
  if (format == "%S" && text() == QStringLiteral("0.0")) setText(QString());
  field_.FormatStr = format;
}

// Re-reads the shown value with the conversion in force and shows it again in
// the display unit. A text that cannot be read changes nothing but the index.
void QvCustomEdit::ApplyUnits() {
  const TFormatKind kind = FormatKindOf(field_.FormatStr);
  if (unitsType_ == utNone && (kind == TFormatKind::String || kind == TFormatKind::Integer)) return;
  try {
    const bool pair = kind == TFormatKind::Pair;
    const TFieldValue value = GetValue();
    TFieldValue shown;
    if (pair) {
      double a = 0, b = 0;
      shown = FieldValueToText(value);
      SplitValuePair(std::get<std::string>(shown), a, b);  // a text that is no pair ends here
    } else {
      shown = FieldValueToReal(value);
    }
    std::string format, label;
    GetUnitInfo(unitsType_, unitsValue_, unitsBase_, format, label, field_.UnitsOffset, field_.UnitsFactor);
    if (field_.FormatType != ft_Manual && unitsType_ != utNone) field_.FormatStr = format;
    if (FormatKindOf(field_.FormatStr) == TFormatKind::String) return;
    field_.FixedDecimals = DecimalsOfFormat(field_.FormatStr);
    if (unitsLabel_) unitsLabel_->setText(QString::fromStdString(label));
    if (pair && field_.FormatStr.find('/') == std::string::npos)
      field_.FormatStr = field_.FormatStr + "/" + field_.FormatStr;
    SetValue(shown);
  } catch (const EConvertError&) {
    // The text is not a number: it stays as it is.
  }
}

bool QvCustomEdit::CanEditText() const { return true; }

bool QvCustomEdit::Editable() const { return CanEditText() && !isReadOnly(); }

void QvCustomEdit::ReplaceText(const QString& text) {
  if (text != this->text()) setText(text);
}

void QvCustomEdit::RevertText() {
  if (!isModified()) return;
  ReplaceText(savedText_);
  setModified(false);
}

bool QvCustomEdit::ValidateText(const QString& text) {
  const TValidation result = ValidateFieldText(field_, text.toStdString());
  if (result.text) {
    ReplaceText(QString::fromStdString(*result.text));
    setModified(true);
  }
  return result.passed;
}

void QvCustomEdit::SignalInvalidText() { DefaultBeep(); }

void QvCustomEdit::CommitText() {
  if (!isModified() || ValidateText(text())) return;
  setFocus(Qt::OtherFocusReason);
  setModified(true);
  SignalInvalidText();
}

bool QvCustomEdit::event(QEvent* event) {
  // Escape reverts a modified field rather than closing a dialog.
  if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      isModified()) {
    event->accept();
    return true;
  }
  return QLineEdit::event(event);
}

void QvCustomEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
      event->matches(QKeySequence::Paste)) {
    QLineEdit::keyPressEvent(event);  // pasted text is not filtered
    return;
  }
  switch (event->key()) {
    case Qt::Key_Backspace:
      if (Editable()) {
        DeleteBeforeSelection();
        setModified(true);
      }
      return;
    case Qt::Key_Escape:
      if (!isModified()) {
        event->ignore();  // nothing to revert: a dialog may close
        return;
      }
      RevertText();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (Editable()) CommitText();
      return;
    default:
      break;
  }
  if (TypesCharacter(*event))
    TypeText(event->text());
  else
    QLineEdit::keyPressEvent(event);  // caret moves, Delete, undo, select all
}

void QvCustomEdit::inputMethodEvent(QInputMethodEvent* event) {
  // Text composed by an input method is typed like keys, through the filter.
  TypeText(event->commitString());
  event->accept();
}

// Backspace deletes the character before the start of the selection (or the
// caret), whatever the selection spans.
void QvCustomEdit::DeleteBeforeSelection() {
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  if (start <= 0) return;
  const QString shown = text();
  const int length = (start >= 2 && shown[start - 1].isLowSurrogate() && shown[start - 2].isHighSurrogate()) ? 2 : 1;
  setSelection(start - length, length);
  del();
}

void QvCustomEdit::TypeText(const QString& text) {
  for (char32_t code : text.toUcs4()) TypeChar(QString::fromUcs4(&code, 1));
}

void QvCustomEdit::TypeChar(const QString& c) {
  if (!Editable()) return;
  // A selection of two or more characters goes even when the character is refused.
  if (selectionLength() >= 2) del();
  setModified(true);
  if (!AcceptsChar(field_.FormatStr, c.toStdString())) {
    SignalInvalidText();
    return;
  }
  insert(c);
  setModified(true);
}

void QvCustomEdit::focusInEvent(QFocusEvent* event) {
  // Coming back to the window is not entering the field again.
  const bool entering = !inField_ || ChangesField(event->reason());
  if (entering) savedText_ = text();
  QLineEdit::focusInEvent(event);
  if (!entering) return;
  inField_ = true;
  emit OnEnter();
  setModified(false);
  savedText_ = text();
}

void QvCustomEdit::focusOutEvent(QFocusEvent* event) {
  if (!inField_ || !ChangesField(event->reason())) {
    QLineEdit::focusOutEvent(event);
    return;
  }
  inField_ = false;
  CommitText();
  // A range failure has taken the focus back: the field stays entered.
  if (!hasFocus()) QLineEdit::focusOutEvent(event);
  emit OnExit();
}

}  // namespace tarvex
