/*
 * Every text goes through Read, which strips the shown prefix and suffix and hands the rest to the
 * program's number reader; valueFromText and validate both use it. textFromValue writes the value
 * at the box's decimals in the display number format, so what the box shows is what Read takes
 * back.
 */
#include "schedule/window/NumberSpinBox.h"

#include "common/DisplayLanguage.h"
#include "common/NumberRead.h"

namespace tarvex {

std::optional<double> TNumberSpinBox::Read(const QString& text) const {
  if (!specialValueText().isEmpty() && text == specialValueText()) return minimum();
  QString number = text;
  if (number.startsWith(prefix())) number.remove(0, prefix().size());
  if (number.endsWith(suffix())) number.chop(suffix().size());
  double value = 0;
  if (ReadNumber(number.toStdString(), DisplayNumberFormat(), value) != TNumberRead::Ok) return std::nullopt;
  return value;
}

QString TNumberSpinBox::textFromValue(double value) const {
  return QString::fromStdString(
      LocalNumberText(QString::number(value, 'f', decimals()).toStdString(), DisplayNumberFormat()));
}

// A text the reader refuses leaves the box at its current value instead of jumping to zero.
double TNumberSpinBox::valueFromText(const QString& text) const { return Read(text).value_or(value()); }

QValidator::State TNumberSpinBox::validate(QString& input, int&) const {
  const std::optional<double> number = Read(input);
  // A text that does not read, or lies outside the range, is Intermediate rather than Invalid, so
  // typing may pass through it; only Acceptable text is taken as the value.
  return number && *number >= minimum() && *number <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

}  // namespace tarvex
