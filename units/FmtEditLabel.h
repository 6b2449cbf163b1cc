#pragma once
// The units label beside formatted edits: shows the display unit's label, and
// a click opens the list of the units of the first linked edit's kind; the
// unit picked there becomes the display unit of every linked edit.
#include <QLabel>
#include <QList>

namespace tarvex {

class QvCustomEdit;

class TFmtEditLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TFmtEditLabel(QWidget* parent = nullptr);
  // Every linked edit, last to first, is left without a units label.
  ~TFmtEditLabel() override;

  // Edits in the order they were linked, each once; not owned.
  const QList<QvCustomEdit*>& LinkedEdits() const { return linkedEdits_; }
  void LinkEdit(QvCustomEdit* edit);
  void UnlinkEdit(QvCustomEdit* edit);

  // Opens the units popup (when an edit is linked), applies the pick, then
  // raises OnClick.
  void Click();

 signals:
  void OnClick();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ChooseUnits();

  QList<QvCustomEdit*> linkedEdits_;
};

}  // namespace tarvex
