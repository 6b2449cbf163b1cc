/*
 * Draws into an RGB32 QImage without antialiasing. Thin solid lines are stepped pixel by pixel
 * into the image. Other lines and every figure are first painted by QPainter into an off-screen
 * mask in marker colours, then each marked pixel is mixed into the image once by MixPixel under
 * PenMode. FillRect, text and Draw write pixels directly. Font metrics are cached against the
 * TFont they were made for, in mutable members, so that const measuring calls can refresh them.
 */
#include "platform/Canvas.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tarvex {

namespace {
// Mask values of a figure drawn off-screen before it is mixed in.
constexpr QRgb kUntouched = 0xFF000000;
// The markers differ from kUntouched and from each other, and the mask is never shown, so only
// their distinctness matters.
constexpr QRgb kBrushMark = 0xFF000001;
constexpr QRgb kPenMark = 0xFF000002;

// psSolid and any unknown value fall through to a solid line.
Qt::PenStyle ToQtPenStyle(TPenStyle style) {
  switch (style) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    case psSolid: break;
  }
  return Qt::SolidLine;
}

// The explicit length means the view need not be null-terminated.
QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

TCanvas::TCanvas(int width, int height) { SetSize(width, height); }

void TCanvas::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // A null image makes every drawing call below return at once.
  if (width == 0 || height == 0) {
    image_ = QImage();
    return;
  }
  // The image is reallocated only when its size changes; otherwise it is just refilled white.
  if (image_.width() != width || image_.height() != height) image_ = QImage(width, height, QImage::Format_RGB32);
  image_.fill(ToQRgb(clWhite));
}

TColor TCanvas::Pixel(int x, int y) const {
  // Outside the image the result is black.
  if (!image_.valid(x, y)) return clBlack;
  return FromQRgb(image_.pixel(x, y));
}

void TCanvas::MixPixel(int x, int y, QRgb rgb) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  QRgb& pixel = reinterpret_cast<QRgb*>(image_.scanLine(y))[x];
  // NotXor with black on a white pixel: the xor is 0xFFFFFF and its complement is black. Drawing
  // black again gives white back. Alpha stays opaque.
  pixel = PenMode == pmNotXor ? (0xFF000000 | (~(rgb ^ pixel) & 0xFFFFFF)) : rgb;
}

void TCanvas::ThinLine(int x1, int y1, int x2, int y2) {
  const int w = image_.width();
  const int h = image_.height();
  // Both ends lying beyond the same edge means the line cannot enter the image.
  if ((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) || (x1 >= w && x2 >= w) || (y1 >= h && y2 >= h)) return;
  // Bresenham's algorithm with dy kept negative. The long long width keeps the differences and 2 *
  // err from overflowing for far-off int coordinates.
  const long long dx = std::llabs(static_cast<long long>(x2) - x1);
  const long long dy = -std::llabs(static_cast<long long>(y2) - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  long long err = dx + dy;
  const QRgb rgb = ToQRgb(PenColor);
  int x = x1;
  int y = y1;
  // The loop ends on reaching (x2, y2) before mixing it, so the end point is skipped and a
  // zero-length line draws nothing.
  while (x != x2 || y != y2) {
    MixPixel(x, y, rgb);
    const long long e2 = 2 * err;
    // A diagonal step passes both tests and moves x and y together.
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void TCanvas::Line(int x1, int y1, int x2, int y2) {
  if (image_.isNull() || PenStyle == psClear) return;
  // Thin solid lines bypass the mask, and pixels off the image are dropped in MixPixel.
  if (PenStyle == psSolid && PenWidth <= 1) {
    ThinLine(x1, y1, x2, y2);
    return;
  }
  const QPoint ends[] = {{x1, y1}, {x2, y2}};
  MaskedFigure(MaskKind::Line, ends);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const QPoint corners[] = {{x1, y1}, {x2, y2}};
  MaskedFigure(MaskKind::Rectangle, corners);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const QPoint corners[] = {{x1, y1}, {x2, y2}};
  MaskedFigure(MaskKind::Ellipse, corners);
}

void TCanvas::Polygon(std::span<const QPoint> points) {
  // An empty span would have no bounding box and no point to index.
  if (points.empty()) return;
  MaskedFigure(MaskKind::Polygon, points);
}

// Draws the figure into a mask (brush inside, pen outline over it) and then
// mixes each marked pixel once, so outline and inside never mix twice.
void TCanvas::MaskedFigure(MaskKind kind, std::span<const QPoint> points) {
  if (image_.isNull()) return;
  const QRect bounds = QPolygon(QList<QPoint>(points.begin(), points.end())).boundingRect();
  // The margin covers a thick pen's spread beyond the given points.
  const int margin = std::max(PenWidth, 1) + 1;
  const QRect area = bounds.adjusted(-margin, -margin, margin, margin).intersected(image_.rect());
  if (area.isEmpty()) return;

  QImage mask(area.size(), QImage::Format_RGB32);
  mask.fill(kUntouched);
  {
    QPainter painter(&mask);
    painter.translate(-area.topLeft());
    QPen pen{QColor::fromRgb(kPenMark)};
    pen.setStyle(ToQtPenStyle(PenStyle));
    // Qt treats width 0 as a one-pixel cosmetic pen.
    pen.setWidth(PenWidth <= 1 ? 0 : PenWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    const QColor brush = QColor::fromRgb(kBrushMark);
    switch (kind) {
      case MaskKind::Line:
        painter.setPen(pen);
        painter.drawLine(points[0], points[1]);
        break;
      case MaskKind::Rectangle:
        // The fill covers the box with right and bottom excluded. An aliased QPainter outline
        // reaches one pixel past its rect's right and bottom, so the outline rect is one pixel
        // smaller and ends on the same last pixel.
        painter.fillRect(QRect(points[0], points[1] - QPoint(1, 1)), brush);
        painter.setPen(pen);
        painter.drawRect(QRect(points[0], points[1] - QPoint(2, 2)));
        break;
      case MaskKind::Ellipse:
        // The inside is marked first and the outline over it, so where both touch a pixel the pen
        // mark wins and the pixel is still mixed only once.
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
        painter.drawEllipse(QRect(points[0], points[1] - QPoint(2, 2)));
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRect(points[0], points[1] - QPoint(2, 2)));
        break;
      case MaskKind::Polygon:
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
        painter.drawPolygon(points.data(), static_cast<int>(points.size()));
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(points.data(), static_cast<int>(points.size()));
        break;
    }
  }
  const QRgb penRgb = ToQRgb(PenColor);
  const QRgb brushRgb = ToQRgb(BrushColor);
  for (int y = 0; y < mask.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    for (int x = 0; x < mask.width(); ++x) {
      // Untouched mask pixels leave the image as it was.
      if (row[x] == kPenMark) MixPixel(area.left() + x, area.top() + y, penRgb);
      else if (row[x] == kBrushMark) MixPixel(area.left() + x, area.top() + y, brushRgb);
    }
  }
}

void TCanvas::FillRect(const TRect& rect) {
  if (image_.isNull()) return;
  // TRect's right and bottom are exclusive, while QRect corners are inclusive, so one is
  // subtracted. A box with Right not greater than Left is empty.
  const QRect area = QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1)).intersected(image_.rect());
  if (area.isEmpty()) return;
  const QRgb rgb = ToQRgb(BrushColor);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + area.left(), row + area.right() + 1, rgb);
  }
}

const QFontMetrics& TCanvas::Metrics() const {
  // Metrics are rebuilt only when the canvas font differs from the one they were made for.
  if (!metricsFont_ || !(*metricsFont_ == Font)) {
    metricsFont_ = Font;
    qfont_ = ToQFont(Font);
    metrics_.emplace(*qfont_);
  }
  return *metrics_;
}

int TCanvas::TextWidth(std::string_view text) const { return Metrics().horizontalAdvance(ToQString(text)); }

// The height is the font's line height whatever the text.
int TCanvas::TextHeight(std::string_view) const { return Metrics().height(); }

void TCanvas::PaintText(QPainter& painter, const QFont& font, const QFontMetrics& metrics, const QString& text) {
  painter.setFont(font);
  // The background box spans the text's advance and line height. The text is drawn at the ascent
  // so that its top left sits at the origin.
  painter.fillRect(QRect(0, 0, metrics.horizontalAdvance(text), metrics.height()), QColor::fromRgb(ToQRgb(BrushColor)));
  painter.setPen(QColor::fromRgb(ToQRgb(Font.Color)));
  painter.drawText(0, metrics.ascent(), text);
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  if (image_.isNull() || text.empty()) return;
  QPainter painter(&image_);
  painter.translate(x, y);
  const QFontMetrics& metrics = Metrics();
  // Metrics() runs before *qfont_ is read, because it is what fills qfont_.
  PaintText(painter, *qfont_, metrics, ToQString(text));
}

void TCanvas::TextOutRotated(int x, int y, std::string_view text, double angle, QFont::Weight weight) {
  if (image_.isNull() || text.empty()) return;
  QPainter painter(&image_);
  painter.translate(x, y);
  // Qt's y axis points down, so its positive rotation is clockwise. Negating the angle turns the
  // text counter-clockwise.
  painter.rotate(-angle);
  QFont font = ToQFont(Font);
  font.setWeight(weight);
  // The weighted font gets fresh metrics and is never cached.
  PaintText(painter, font, QFontMetrics(font), ToQString(text));
}

void TCanvas::Draw(int x, int y, const TCanvas& source) {
  if (image_.isNull() || source.image_.isNull()) return;
  const QRect area = QRect(QPoint(x, y), source.image_.size()).intersected(image_.rect());
  // The source row is row - y, because area was clipped in image coordinates.
  for (int row = area.top(); row <= area.bottom() && !area.isEmpty(); ++row) {
    QRgb* target = reinterpret_cast<QRgb*>(image_.scanLine(row));
    const QRgb* from = reinterpret_cast<const QRgb*>(source.image_.constScanLine(row - y));
    for (int col = area.left(); col <= area.right(); ++col) {
      const QRgb value = from[col - x];
      // In xor mode, drawing the same source twice restores the target. Alpha is forced opaque
      // either way.
      target[col] = CopyMode == cmSrcInvert ? (0xFF000000 | ((target[col] ^ value) & 0xFFFFFF)) : value;
    }
  }
}

}  // namespace tarvex
