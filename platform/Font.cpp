/*
 * Builds a Qt font from a TFont, replacing known Windows face names with installed ones and
 * turning points into pixels at 96 dots per inch.
 */
#include "platform/Font.h"

#include <algorithm>

#include "common/StringUtil.h"

namespace tarvex {

namespace {
QString InstalledFace(const std::string& name) {
  if (SameText(name, "courier new")) return QStringLiteral("Liberation Mono");
  if (SameText(name, "MS Sans Serif") || SameText(name, "Tahoma")) return QStringLiteral("DejaVu Sans");
  return QString::fromStdString(name);
}
}  // namespace

QFont ToQFont(const TFont& font) {
  QFont result(InstalledFace(font.Name));
  // Rounded to the nearest pixel: 8 pt gives (768+36)/72 = 11 px, while a size of zero or less
  // gives 1 px.
  result.setPixelSize(std::max(1, (font.Size * 96 + 36) / 72));
  result.setBold(font.Bold);
  result.setItalic(font.Italic);
  result.setUnderline(font.Underline);
  result.setStrikeOut(font.StrikeOut);
  result.setStyleStrategy(QFont::NoAntialias);
  return result;
}

}  // namespace tarvex
