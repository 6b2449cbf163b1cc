#include "schedule/datasheet/SheetPainter.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <utility>
#include "app/ProgramLanguage.h"

namespace tarvex {

namespace {
constexpr double kFramePoints = 8;
const QColor kFrameColor(0x50, 0x50, 0x50);
const QString kEllipsis = QStringLiteral("…");
// A word longer than this cannot fit any box of a page.
constexpr qsizetype kLongWord = 80;

// Lines break between words, and within a word only when it is wider than
// the box. A text holding a word longer than kLongWord breaks anywhere: the
// search for the end of a word would otherwise cross the whole word again for
// each line it fills, in time that grows with the square of its length.
QTextOption Wrapping(const QString& text, Qt::Alignment align) {
  QTextOption option(align);
  qsizetype word = 0;
  bool longWord = false;
  for (const QChar c : text) {
    word = c.isSpace() ? 0 : word + 1;
    longWord = longWord || word > kLongWord;
  }
  option.setWrapMode(longWord ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

// The text as shown: its first kShownCharacters characters.
QString Shown(const QString& text) {
  return text.size() > TSheetPainter::kShownCharacters ? text.left(TSheetPainter::kShownCharacters) + kEllipsis
                                                       : text;
}

// Lays out lines of width from the top, at most kShownLines; returns the
// height. Lines are a leading apart, as QPainter sets wrapped text.
double LayOutLines(QTextLayout& layout, double width, double leading) {
  double height = -leading;
  layout.beginLayout();
  for (int i = 0; i < TSheetPainter::kShownLines; ++i) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    height += leading;
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();
  return std::max(height, 0.0);
}

}  // namespace

// Text laid out within a width, cut to kShownLines with "…" at the end of
// the last line when it runs longer.
class TSheetPainter::TLaidText {
 public:
  TLaidText(const QString& text, const QFont& font, QPaintDevice* device, double width, Qt::Alignment align)
      : layout_(Shown(text).replace(QLatin1Char('\n'), QChar::LineSeparator), font, device) {
    const QTextOption option = Wrapping(layout_.text(), align);
    layout_.setTextOption(option);
    const double leading = QFontMetricsF(font, device).leading();
    height_ = LayOutLines(layout_, width, leading);
    if (layout_.lineCount() == 0) return;
    const QTextLine last = layout_.lineAt(layout_.lineCount() - 1);
    if (last.textStart() + last.textLength() >= layout_.text().size()) return;
    // The rest of the text from the last line's start, cut to fit that line
    // and ending in "…".
    const QString rest = layout_.text().mid(last.textStart()).replace(QChar::LineSeparator, QLatin1Char(' '));
    const QString cut = QFontMetricsF(font, device).elidedText(rest + kEllipsis, Qt::ElideRight, width);
    layout_.setText(layout_.text().left(last.textStart()) + cut);
    height_ = LayOutLines(layout_, width, leading);
  }

  double Height() const { return height_; }
  void Draw(QPainter& painter, double x, double y) const { layout_.draw(&painter, QPointF(x, y)); }

 private:
  QTextLayout layout_;
  double height_ = 0;
};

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
  return TLaidText(text, font, painter_.device(), width, Qt::AlignLeft).Height();
}

double TSheetPainter::DrawText(double x, double y, double width, const QString& text, const QFont& font,
                               Qt::Alignment align, const QColor& color) {
  if (text.isEmpty()) return TextHeight(text, font, width);
  const TLaidText laid(text, font, painter_.device(), width, align);
  painter_.setPen(color);
  laid.Draw(painter_, x, y);
  return laid.Height();
}

void TSheetPainter::DrawLine(double x, double y, double width, const QString& text, const QFont& font,
                             Qt::Alignment align, const QColor& color) {
  const QFontMetricsF metrics(font, painter_.device());
  painter_.setFont(font);
  painter_.setPen(color);
  painter_.drawText(QRectF(x, y, width, metrics.height()), align | Qt::AlignTop,
                    metrics.elidedText(Shown(text), Qt::ElideRight, width));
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
  const QString right[] = {frame_.FooterRight, Tr("Datasheet", "Page %1 of %2").arg(page).arg(pages)};
  for (std::size_t i = 0; i < 2; ++i) {
    const double y = top + Mm(2) + static_cast<double>(i) * line;
    DrawLine(content_.left(), y, third - Mm(2), frame_.FooterLeft[i], font, Qt::AlignLeft, kFrameColor);
    DrawLine(content_.left() + third, y, third - Mm(2), frame_.FooterMiddle[i], font, Qt::AlignLeft, kFrameColor);
    DrawLine(content_.right() - third, y, third, right[i], font, Qt::AlignRight, kFrameColor);
  }
}

}  // namespace tarvex
