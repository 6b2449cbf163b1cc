#pragma once
// A drawing surface over a 32-bit image, in the manner of a classic GDI canvas:
// a pen, a brush, a font, a pen mix mode and a copy mode. Nothing is
// antialiased, so every pixel is either touched with a drawing colour or not.
//
// Lines and figures (line, rectangle, ellipse, polygon) are mixed into the image
// by the pen mode: pmCopy sets the pixel, pmNotXor makes it not (colour xor
// pixel), so drawing the same figure twice in that mode restores every pixel.
// Each pixel of a figure is mixed once, with the pen colour on the outline and
// the brush colour inside. FillRect and TextOut always replace pixels. Draw
// copies another canvas's image by the copy mode: plain, or xor.
//
// A canvas of size 0 x 0 draws nothing. Drawing outside the image is clipped.
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/Colors.h"
#include "platform/Font.h"

class QPainter;

namespace tarvex {

enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TPenMode : std::uint8_t { pmCopy, pmNotXor };
enum TCopyMode : std::uint8_t { cmSrcCopy, cmSrcInvert };  // plain copy, xor

// A rectangle whose right and bottom edges lie just outside it.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const TRect&) const = default;
};

class TCanvas {
 public:
  TCanvas() = default;
  TCanvas(int width, int height);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // New size, filled white. Negative sizes count as 0.
  void SetSize(int width, int height);
  const QImage& Image() const { return image_; }
  TColor Pixel(int x, int y) const;

  TColor PenColor = clBlack;
  TPenStyle PenStyle = psSolid;
  int PenWidth = 1;
  TPenMode PenMode = pmCopy;
  TColor BrushColor = clWhite;
  TFont Font;
  TCopyMode CopyMode = cmSrcCopy;

  // From (x1, y1) toward (x2, y2); the last point is not drawn.
  void Line(int x1, int y1, int x2, int y2);
  // Figures in the box from (x1, y1) to (x2, y2), right and bottom excluded.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  // Closed polygon through the points.
  void Polygon(std::span<const QPoint> points);
  void FillRect(const TRect& rect);

  int TextWidth(std::string_view text) const;
  int TextHeight(std::string_view text) const;
  // Text with its top-left corner at (x, y) on a box of the brush colour.
  void TextOut(int x, int y, std::string_view text);
  // The same turned counter-clockwise by angle degrees about (x, y), in the
  // current font with the given weight.
  void TextOutRotated(int x, int y, std::string_view text, double angle, QFont::Weight weight);

  // Copies the whole of source with its top-left corner at (x, y) by CopyMode.
  void Draw(int x, int y, const TCanvas& source);

 private:
  enum class MaskKind { Line, Rectangle, Ellipse, Polygon };
  void MixPixel(int x, int y, QRgb rgb);
  void ThinLine(int x1, int y1, int x2, int y2);
  void MaskedFigure(MaskKind kind, std::span<const QPoint> points);
  const QFontMetrics& Metrics() const;
  void PaintText(QPainter& painter, const QFont& font, const QFontMetrics& metrics, const QString& text);

  QImage image_;
  mutable std::optional<TFont> metricsFont_;
  mutable std::optional<QFont> qfont_;
  mutable std::optional<QFontMetrics> metrics_;
};

}  // namespace tarvex
