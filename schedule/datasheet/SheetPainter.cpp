#include "schedule/datasheet/SheetPainter.h"

#include <QDate>
#include <QFontMetricsF>
#include <QTextOption>

namespace tarvex {

namespace {
constexpr double kFooterPoints = 8;

// Lines break between words, and within a word only when it is wider than the box.
QTextOption Wrapping(Qt::Alignment align) {
  QTextOption option(align);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

}  // namespace

TSheetPainter::TSheetPainter(QPainter& painter, const QRectF& content, double unitsPerMm)
    : painter_(painter), content_(content), unitsPerMm_(unitsPerMm) {}

QFont TSheetPainter::Font(double points, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(points);
  font.setBold(bold);
  // Without ligatures, so that text copied from the PDF reads as written.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

double TSheetPainter::TextHeight(const QString& text, const QFont& font, double width) const {
  if (text.isEmpty()) return QFontMetricsF(font, painter_.device()).height();
  painter_.setFont(font);
  return painter_.boundingRect(QRectF(0, 0, width, 1e9), text, Wrapping(Qt::AlignLeft)).height();
}

double TSheetPainter::DrawText(double x, double y, double width, const QString& text, const QFont& font,
                               Qt::Alignment align, const QColor& color) {
  const double height = TextHeight(text, font, width);
  painter_.setFont(font);
  painter_.setPen(color);
  painter_.drawText(QRectF(x, y, width, height), text, Wrapping(align));
  return height;
}

void TSheetPainter::DrawRule(double y) {
  painter_.setPen(QPen(Qt::gray, Mm(0.2)));
  painter_.drawLine(QPointF(content_.left(), y), QPointF(content_.right(), y));
}

double TSheetPainter::FooterTop() const {
  return content_.bottom() - QFontMetricsF(Font(kFooterPoints), painter_.device()).height() - Mm(2);
}

void TSheetPainter::DrawFooter(const QString& left, int page, int pages) {
  const QFont font = Font(kFooterPoints);
  const double top = FooterTop();
  DrawRule(top + Mm(0.5));
  const double y = top + Mm(2);
  const double third = content_.width() / 3;
  const QString shown = QFontMetricsF(font, painter_.device()).elidedText(left, Qt::ElideRight, third - Mm(2));
  DrawText(content_.left(), y, third, shown, font, Qt::AlignLeft, Qt::darkGray);
  DrawText(content_.left() + third, y, third, QDate::currentDate().toString(Qt::ISODate), font, Qt::AlignHCenter,
           Qt::darkGray);
  DrawText(content_.right() - third, y, third, QStringLiteral("Page %1 of %2").arg(page).arg(pages), font,
           Qt::AlignRight, Qt::darkGray);
}

}  // namespace tarvex
