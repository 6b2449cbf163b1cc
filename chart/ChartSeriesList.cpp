// The panel's series lists: adding lines and free points, and clearing them.
#include "chart/ChartPanel.h"

namespace tarvex {

TChartLine* TChartPanel::AddLine(TColor color, TMarkerShape shape, const TCanvas* bitmap, int size,
                                 const TPointVec& vertices) {
  // The line gets this panel, so its colours are prepared against the current grid colour.
  Lines.push_back(std::make_unique<TChartLine>(this, color, shape, bitmap, size, vertices));
  return Lines.back().get();
}

TChartPoint* TChartPanel::AddPoint(TColor color, TMarkerShape shape, double x, double y, int size,
                                   const TPointVec& vertices, const TCanvas* bitmap) {
  // A free point's picture and colours are both prepared against the grid colour at this call.
  FreePoints.push_back(std::make_unique<TChartPoint>(this, RealPoint(x, y), color, shape, size, vertices,
                                                     MakeXorBitmap(bitmap, gridColor_), true));
  return FreePoints.back().get();
}

void TChartPanel::ClearSeries() {
  ReleaseLastFirst(Lines);
  ReleaseLastFirst(FreePoints);
  // The picked and selected pointers point into the lists just emptied, so they are cleared along
  // with them.
  PickedPoint = nullptr;
  PickedLine = nullptr;
  SelectedPoint = nullptr;
  Dragging = false;
}

}  // namespace tarvex
