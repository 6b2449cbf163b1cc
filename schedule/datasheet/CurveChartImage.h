#pragma once
// The Fan Selector's chart of a row's fan as a picture for print. The chart
// control draws only into its own picture, without antialiasing, so for
// paper it is drawn several times larger than on screen, with its fonts and
// margins grown by the same factor: sharp at print resolution, laid out as on
// screen. Its series are the Fan Selector's; they are drawn onto the picture
// with antialiased pens, since the control's own drawing of wide lines leaves
// gaps at their joints, and the legend and part-load labels over them.
#include <QImage>
#include <QSize>

#include "schedule/datasheet/RowFan.h"

namespace tarvex {

// The chart of size (pixels at 96 dpi, as on screen) drawn scale times larger.
QImage CurveChartImage(TRowFan& fan, QSize size, int scale);

}  // namespace tarvex
