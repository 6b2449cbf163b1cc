#pragma once
// Drawing on a datasheet page: lengths in millimetres, fonts in points, text
// that wraps within its box, and the footer every page carries.
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace tarvex {

class TSheetPainter {
 public:
  // content: the printable area of the page in the painter's units.
  TSheetPainter(QPainter& painter, const QRectF& content, double unitsPerMm);

  QPainter& Painter() { return painter_; }
  const QRectF& Content() const { return content_; }
  double Mm(double mm) const { return mm * unitsPerMm_; }

  // The sheet's face at a size in points.
  static QFont Font(double points, bool bold = false);

  // The height of text wrapped to width.
  double TextHeight(const QString& text, const QFont& font, double width) const;
  // Draws text wrapped to width with its top left at (x, y); returns its height.
  double DrawText(double x, double y, double width, const QString& text, const QFont& font,
                  Qt::Alignment align = Qt::AlignLeft, const QColor& color = Qt::black);
  // A thin horizontal rule across the content at y.
  void DrawRule(double y);

  // The footer: the left text, the date, "Page N of M".
  void DrawFooter(const QString& left, int page, int pages);
  // The top of the footer: pages draw above it.
  double FooterTop() const;

 private:
  QPainter& painter_;
  QRectF content_;
  double unitsPerMm_;
};

}  // namespace tarvex
