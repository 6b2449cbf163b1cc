/*
 * Turns TColor values into plain RGB and converts between them and Qt's QRgb, swapping the byte
 * order between $00BBGGRR and 0xAARRGGBB.
 */
#include "platform/Colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace tarvex {

namespace {
constexpr TColor kThemeFlag = 0x80000000;
}  // namespace

TColor ColorToRGB(TColor color) {
  if ((color & kThemeFlag) == 0) return color & 0xFFFFFF;
  const bool text = color == clWindowText;
  // Any theme colour other than clWindowText is treated as the window background.
  if (qGuiApp == nullptr) return text ? clBlack : clWhite;
  const QPalette palette = QGuiApplication::palette();
  return FromQRgb(palette.color(text ? QPalette::Text : QPalette::Base).rgb());
}

QRgb ToQRgb(TColor color) {
  const TColor rgb = ColorToRGB(color);
  // Example: clRed 0x0000FF gives red 255, green 0 and blue 0, so qRgb yields the opaque
  // 0xFFFF0000.
  return qRgb(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF));
}

TColor FromQRgb(QRgb rgb) {
  return static_cast<TColor>(qRed(rgb)) | (static_cast<TColor>(qGreen(rgb)) << 8) |
         (static_cast<TColor>(qBlue(rgb)) << 16);
}

}  // namespace tarvex
