#include "schedule/datasheet/SheetPainter.h"

#include <QFontMetricsF>
#include <QTextOption>

#include <utility>

namespace tarvex {

namespace {
constexpr double kFramePoints = 8;
const QColor kFrameColor(0x50, 0x50, 0x50);

// Lines break between words, and within a word only when it is wider than the box.
QTextOption Wrapping(Qt::Alignment align) {
  QTextOption option(align);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

}  // namespace

TSheetPainter::TSheetPainter(QPainter& painter, const QRectF& content, double unitsPerMm, TPageFrame frame)
    : painter_(painter), content_(content), unitsPerMm_(unitsPerMm), frame_(std::move(frame)) {}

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

void TSheetPainter::DrawLine(double x, double y, double width, const QString& text, const QFont& font,
                             Qt::Alignment align, const QColor& color) {
  const QFontMetricsF metrics(font, painter_.device());
  painter_.setFont(font);
  painter_.setPen(color);
  painter_.drawText(QRectF(x, y, width, metrics.height()), align | Qt::AlignTop,
                    metrics.elidedText(text, Qt::ElideRight, width));
}

void TSheetPainter::DrawRule(double y) {
  painter_.setPen(QPen(Qt::gray, Mm(0.2)));
  painter_.drawLine(QPointF(content_.left(), y), QPointF(content_.right(), y));
}

double TSheetPainter::FrameLineHeight() const { return QFontMetricsF(Font(kFramePoints), painter_.device()).height(); }

double TSheetPainter::BodyTop() const { return content_.top() + FrameLineHeight() + Mm(4); }

double TSheetPainter::FooterTop() const { return content_.bottom() - 2 * FrameLineHeight() - Mm(2); }

void TSheetPainter::DrawFrame(int page, int pages) {
  const QFont font = Font(kFramePoints);
  const double line = FrameLineHeight();
  const double half = content_.width() / 2;
  DrawLine(content_.left(), content_.top(), half - Mm(2), frame_.Title, Font(kFramePoints, true));
  DrawLine(content_.left() + half, content_.top(), half, frame_.Reference, font, Qt::AlignRight, kFrameColor);
  DrawRule(content_.top() + line + Mm(1));

  const double top = FooterTop();
  DrawRule(top + Mm(0.5));
  const double third = content_.width() / 3;
  const QString right[] = {frame_.FooterRight, QStringLiteral("Page %1 of %2").arg(page).arg(pages)};
  for (std::size_t i = 0; i < 2; ++i) {
    const double y = top + Mm(2) + static_cast<double>(i) * line;
    DrawLine(content_.left(), y, third - Mm(2), frame_.FooterLeft[i], font, Qt::AlignLeft, kFrameColor);
    DrawLine(content_.left() + third, y, third - Mm(2), frame_.FooterMiddle[i], font, Qt::AlignLeft, kFrameColor);
    DrawLine(content_.right() - third, y, third, right[i], font, Qt::AlignRight, kFrameColor);
  }
}

}  // namespace tarvex
