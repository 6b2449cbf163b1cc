#pragma once
// The formatted numeric edit: a one-line field that holds a value as text
// written by a format string, filters typed characters by the kind of format,
// validates, range-checks and rewrites its text on Enter and on leaving,
// restores it on Escape, and shows a value held in its base unit in the
// display unit the user picked. It never shows a message: a refused key or an
// out-of-range value beeps.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <string>

#include "units/Conv.h"
#include "units/FieldText.h"

namespace tarvex {

class QvCustomEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit QvCustomEdit(QWidget* parent = nullptr);
  ~QvCustomEdit() override;

  // The value in the base unit: a real, an integer (integer format) or a
  // text (string or pair format, or a text that is not a number).
  TFieldValue GetValue() const;
  // Shows a value given in the base unit; one that cannot be converted
  // empties the field. No range check.
  void SetValue(const TFieldValue& value);

  // Unit kind, display unit and base unit (indices into the kind's list,
  // clamped); each change re-applies the units so the shown quantity stays.
  TUnitsType UnitsType() const { return unitsType_; }
  void SetUnitsType(TUnitsType kind);
  int UnitsValue() const { return unitsValue_; }
  void SetUnitsValue(int index);
  int UnitsBase() const { return unitsBase_; }
  void SetUnitsBase(int index);
  double UnitsFactor() const { return field_.UnitsFactor; }
  double UnitsOffset() const { return field_.UnitsOffset; }

  // The label that shows the display unit; a TFmtEditLabel also opens the
  // units popup. Not owned.
  QLabel* UnitsLabel() const { return unitsLabel_; }
  void SetUnitsLabel(QLabel* label);

  const std::string& FormatStr() const { return field_.FormatStr; }
  void SetFormatStr(const std::string& format);
  TFormatType FormatType() const { return field_.FormatType; }
  void SetFormatType(TFormatType type) { field_.FormatType = type; }
  int SigDigs() const { return field_.SigDigs; }
  void SetSigDigs(int digits) { field_.SigDigs = digits; }
  int FixedDecimals() const { return field_.FixedDecimals; }
  // Limits in the base unit; equal limits mean no range.
  double RangeLo() const { return field_.RangeLo; }
  void SetRangeLo(double lo) { field_.RangeLo = lo; }
  double RangeHi() const { return field_.RangeHi; }
  void SetRangeHi(double hi) { field_.RangeHi = hi; }

  // The text when the field gained the focus; Escape restores it.
  const QString& SavedText() const { return savedText_; }

  virtual bool CanEditText() const;
  // Back to SavedText while modified.
  virtual void RevertText();
  // Reads the text (display units), range-checks it and writes it back
  // formatted; false when a range check replaced a value. A text that is not
  // a number stays as typed.
  virtual bool ValidateText(const QString& text);
  virtual void SignalInvalidText();
  // Validates a modified text; on a range failure keeps the focus and beeps.
  virtual void CommitText();

 signals:
  void OnEnter();
  // Raised on leaving the field, after CommitText.
  void OnExit();
  // Raised after the user picked a unit in the units popup.
  void OnUnitsEdited(tarvex::QvCustomEdit* sender);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool Editable() const;
  void ApplyUnits();
  void ReplaceText(const QString& text);
  void DeleteBeforeSelection();
  void TypeText(const QString& text);
  void TypeChar(const QString& c);

  QString savedText_;
  TFieldFormat field_;
  TUnitsType unitsType_ = utNone;
  int unitsValue_ = 0;
  int unitsBase_ = 0;
  QPointer<QLabel> unitsLabel_;
  bool inField_ = false;  // entered and not yet left
};

// The formatted numeric edit that forms place.
class TFmtEdit : public QvCustomEdit {
  Q_OBJECT

 public:
  using QvCustomEdit::QvCustomEdit;
};

}  // namespace tarvex
