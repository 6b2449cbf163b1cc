#pragma once
// A spin box whose numbers are written and read in the display language's
// number format by the program's one reader: "0,90" in German, "0.90" in
// English; a text the reader refuses is never taken.
#include <QDoubleSpinBox>
#include <optional>

namespace tarvex {

class TNumberSpinBox : public QDoubleSpinBox {
 public:
  using QDoubleSpinBox::QDoubleSpinBox;

  QString textFromValue(double value) const override;
  double valueFromText(const QString& text) const override;
  QValidator::State validate(QString& input, int& pos) const override;

 private:
  // The number of a text shown with the prefix and suffix (the lowest for the
  // special value's text); none when the reader refuses it.
  std::optional<double> Read(const QString& text) const;
};

}  // namespace tarvex
