#pragma once
// Rotated text on a canvas.
#include <string_view>

#include "platform/Canvas.h"

namespace tarvex {

// Draws text with its top-left corner at (x, y), turned counter-clockwise by
// angle degrees (to a tenth of a degree) in a light weight of the canvas font;
// within one degree of level it is drawn plainly. The canvas font is unchanged.
void TextOutAngle(TCanvas& canvas, std::string_view text, int x, int y, double angle);

}  // namespace tarvex
