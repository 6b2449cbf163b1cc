#pragma once
// Helpers shared by the chart tests.
#include <QImage>

#include <cmath>

#include "chart/ChartPanel.h"

namespace tarvex::test {

inline bool roughlyEqual(double a, double b, double tolerance = 1e-9) { return std::fabs(a - b) <= tolerance; }

// The colour a plain (unprepared) figure colour shows when mixed once onto a background.
inline TColor NotXor(TColor color, TColor background) { return ~(color ^ background) & 0xFFFFFF; }

// A panel with plain backgrounds, linear ranges 0..10 and no scales, so that
// series land on a clean plot area.
inline void MakePlain(TChartPanel& panel, int width, int height) {
  panel.resize(width, height);
  panel.Color = 0xF0F0F0;
  panel.AxisType = xtNone;
  panel.ShowXScale = false;
  panel.ShowYScale = false;
  panel.ShowXYPos = false;
  panel.SetRange(0, 10, 0, 10);
  panel.SetGridColor(0xF4FDFF);
}

}  // namespace tarvex::test
