#pragma once
// The sound power of a fan in its eight octave bands as bars, each band's
// level in dB over a scale of round steps, the bands named under the bars.
// The bands are the data; this file only draws them, into any QPainter, sized
// by the painter's font.
#include <QRectF>

#include "fan/OctaveSound.h"
#include "schedule/datasheet/PowerEfficiencyChart.h"

class QPainter;

namespace tarvex {

// The colour of the bars.
inline constexpr QRgb kOctaveBarColor = 0x3070B0;  // steel blue

void PaintOctaveBandChart(QPainter& painter, const QRectF& rect, const TOctaveBands& bands,
                          const TChartColors& colors);

}  // namespace tarvex
