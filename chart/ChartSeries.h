#pragma once
// The chart's data: free points and lines of points, with the colours, markers
// and labels they are drawn with. Nothing here draws (see SeriesDrawing.cpp).
//
// Most colours are stored "prepared" for the chart's mixing drawing modes: the
// prepared form of K is K xor G xor $FFFFFF, G being the panel's grid colour at
// the time. Mixed onto the plot background such a colour shows as K, and a
// second drawing restores the background.
#include <memory>
#include <string>
#include <vector>

#include "chart/ChartTypes.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"

namespace tarvex {

// A marker picture; lines share theirs with their points.
using TBitmapRef = std::shared_ptr<const TCanvas>;

TColor PrepareColor(TColor color, TColor gridColor);

// A copy of source that, copied in xor mode onto a background of gridColor,
// shows source; copied again, restores the background. None for no source.
TBitmapRef MakeXorBitmap(const TCanvas* source, TColor gridColor);

class TChartPoint {
 public:
  TChartPoint(TChartPanel* panel, TRealPoint xy, TColor color, TMarkerShape shape, int size, TPointVec vertices,
              TBitmapRef bitmap, bool xorColors);

  // Outline and fill colours (prepared first when xorColors), also as the selection colours.
  void SetColors(TColor penColor, TColor brushColor, TPenStyle penStyle, int penWidth, bool xorColors);
  void SetLabel(TPointLabelKind kind, std::string text, bool labelXor);

  TChartPanel* Panel = nullptr;
  double X = 0;
  double Y = 0;
  TColor PenColor = clBlack;
  TPenStyle PenStyle = psSolid;
  int PenWidth = 0;
  TColor BrushColor = clBlack;
  TColor SelPenColor = clBlack;
  TColor SelBrushColor = clBlack;
  TMarkerShape Shape = msNone;
  TBitmapRef Bitmap;
  int Size = 0;
  TPointVec Vertices;
  TPointLabelKind LabelKind = plNone;
  std::string LabelText;
  bool LabelXor = false;
  bool Movable = false;
};

class TChartLine {
 public:
  TChartLine(TChartPanel* panel, TColor color, TMarkerShape shape, const TCanvas* bitmap, int size, TPointVec vertices);
  TChartLine(const TChartLine&) = delete;
  TChartLine& operator=(const TChartLine&) = delete;
  ~TChartLine();

  TChartPoint* AddPoint(double x, double y);
  void SetLinePen(TPenStyle style, int width);
  void SetMarkerPen(TColor penColor, TColor brushColor, TPenStyle style, int width);

  TChartPanel* Panel = nullptr;
  std::vector<std::unique_ptr<TChartPoint>> Points;
  TMarkerShape MarkerShape = msNone;
  TBitmapRef MarkerBitmap;
  int MarkerSize = 0;
  TPointVec MarkerVertices;
  TColor LineColor = clBlack;
  TPenStyle LineStyle = psSolid;
  int LineWidth = 0;
  TColor MarkerPenColor = clBlack;
  TColor MarkerBrushColor = clBlack;
  TPenStyle MarkerPenStyle = psSolid;
  int MarkerPenWidth = 0;
  TPointLabelKind PointLabelKind = plNone;
  std::string LabelText;
  TLineLabelPlace LabelPlace = llLastSegment;
  double LabelLevel = 0;
  int LabelIndex = 0;
  double LabelFraction = 0;
  bool LabelXor = false;
};

// Releases the items of a series list last first, then empties it.
template <class T>
void ReleaseLastFirst(std::vector<std::unique_ptr<T>>& items) {
  while (!items.empty()) items.pop_back();
}

}  // namespace tarvex
