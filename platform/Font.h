#pragma once
// A font description as the controls hold it: face name, size in points (at
// 96 dots per inch, so 8 points is a character height of 11 pixels), colour
// and style. The Windows faces map to installed ones: "MS Sans Serif" and
// "Tahoma" to a sans face, "courier new" to a monospaced face; any other name
// is asked for as it stands and the font system falls back when it is missing.
#include <QFont>

#include <string>

#include "platform/Colors.h"

namespace tarvex {

struct TFont {
  std::string Name = "courier new";
  int Size = 8;
  TColor Color = clBlack;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;

  bool operator==(const TFont&) const = default;
};

// The Qt font for a description, without antialiasing.
QFont ToQFont(const TFont& font);

}  // namespace tarvex
