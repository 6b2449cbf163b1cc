#pragma once
// Drawing on a datasheet page: lengths in millimetres, fonts in points, text
// that wraps within its box, and the header and footer every page carries.
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <array>

namespace tarvex {

// What every page says of its project: the name and reference in the header;
// in the footer, two lines on each side and two in the middle (client and
// site, engineer and checker), and on the right one above the page number.
struct TPageFrame {
  QString Title;
  QString Reference;
  std::array<QString, 2> FooterLeft;
  std::array<QString, 2> FooterMiddle;
  QString FooterRight;
};

class TSheetPainter {
 public:
  // content: the printable area of the page in the painter's units.
  TSheetPainter(QPainter& painter, const QRectF& content, double unitsPerMm, TPageFrame frame = {});

  QPainter& Painter() { return painter_; }
  const QRectF& Content() const { return content_; }
  // The printable area of the pages from here on (a page turned landscape).
  void SetContent(const QRectF& content) { content_ = content; }
  double Mm(double mm) const { return mm * unitsPerMm_; }

  // The sheet's face at a size in points.
  static QFont Font(double points, bool bold = false);

  // What one text shows at most: its first kShownCharacters characters and
  // kShownLines lines; a longer text ends in "…" where it is cut. A cell or
  // field of any length thus takes bounded room and time to lay out.
  static constexpr qsizetype kShownCharacters = 1000;
  static constexpr int kShownLines = 40;

  // The height of text wrapped to width.
  double TextHeight(const QString& text, const QFont& font, double width) const;
  // Draws text wrapped to width with its top left at (x, y); returns its height.
  double DrawText(double x, double y, double width, const QString& text, const QFont& font,
                  Qt::Alignment align = Qt::AlignLeft, const QColor& color = Qt::black);
  // Draws text on one line, cut short with "…" where wider than width.
  void DrawLine(double x, double y, double width, const QString& text, const QFont& font,
                Qt::Alignment align = Qt::AlignLeft, const QColor& color = Qt::black);
  // A thin horizontal rule across the content at y.
  void DrawRule(double y);

  // The header and the footer with "Page N of M".
  void DrawFrame(int page, int pages);
  // Pages draw from BodyTop down to above FooterTop.
  double BodyTop() const;
  double FooterTop() const;

 private:
  class TLaidText;
  double FrameLineHeight() const;

  QPainter& painter_;
  QRectF content_;
  double unitsPerMm_;
  TPageFrame frame_;
};

}  // namespace tarvex
