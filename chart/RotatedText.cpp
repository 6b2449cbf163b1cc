/*
 * Draws text at an angle on a canvas, and draws it plainly when it is nearly level.
 */
#include "chart/RotatedText.h"

#include <cmath>

namespace tarvex {

void TextOutAngle(TCanvas& canvas, std::string_view text, int x, int y, double angle) {
  if (std::fabs(angle) <= 1) {
    canvas.TextOut(x, y, text);
    return;
  }
  canvas.TextOutRotated(x, y, text, std::trunc(angle * 10) / 10, QFont::Light);
}

}  // namespace tarvex
