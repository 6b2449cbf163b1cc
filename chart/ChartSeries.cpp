/*
 * Builds the chart's points and lines and gets their colours and marker pictures ready for the
 * panel's mixing drawing modes. Colours are prepared against the panel's grid colour at the moment
 * of each call, or against white when there is no panel. A line prepares its line colour, its
 * marker colours and one xor picture once. It hands all of them to every point it adds. A free
 * point prepares its own colours when it is built.
 */
#include "chart/ChartSeries.h"

#include "chart/ChartPanel.h"
#include "common/Rounding.h"

namespace tarvex {

namespace {
TColor GridOf(const TChartPanel* panel) { return panel != nullptr ? panel->GridColor() : clWhite; }

int SizeOfPicture(const TCanvas& picture) { return RoundToInt((picture.Width() + picture.Height()) * 0.5); }
}  // namespace

// Example: colour 0x0000FF on grid 0xFFFFFF gives 0x0000FF ^ 0xFFFFFF ^ 0xFFFFFF = 0x0000FF, so on
// a white grid a prepared colour equals the colour itself.
TColor PrepareColor(TColor color, TColor gridColor) { return color ^ gridColor ^ 0xFFFFFF; }

TBitmapRef MakeXorBitmap(const TCanvas* source, TColor gridColor) {
  if (source == nullptr) return nullptr;
  auto prepared = std::make_shared<TCanvas>(source->Width(), source->Height());
  // With this mode the Draw below xors the source into the fill instead of covering it.
  prepared->CopyMode = cmSrcInvert;
  // The source brush colour goes through ColorToRGB before the xor, so the xor acts on an RGB
  // value.
  prepared->BrushColor = PrepareColor(ColorToRGB(source->BrushColor), gridColor);
  prepared->FillRect({0, 0, source->Width(), source->Height()});
  prepared->Draw(0, 0, *source);
  return prepared;
}

TChartPoint::TChartPoint(TChartPanel* panel, TRealPoint xy, TColor color, TMarkerShape shape, int size,
                         TPointVec vertices, TBitmapRef bitmap, bool xorColors)
    : Panel(panel), X(xy.X), Y(xy.Y), Shape(shape), Bitmap(std::move(bitmap)), Size(size),
      Vertices(std::move(vertices)), Movable(shape != msNone) {
  // Only the constructor's colour is prepared here; the SetColors call below passes false, so it
  // is not prepared a second time.
  PenColor = xorColors ? PrepareColor(color, GridOf(panel)) : color;
  BrushColor = PenColor;
  // A picture overrides the given size with the rounded mean of its sides, e.g. 16 x 10 pixels
  // gives 13.
  if (Bitmap) Size = SizeOfPicture(*Bitmap);
  SetColors(PenColor, PenColor, psSolid, 2, false);
}

void TChartPoint::SetColors(TColor penColor, TColor brushColor, TPenStyle penStyle, int penWidth, bool xorColors) {
  if (xorColors) {
    penColor = PrepareColor(penColor, GridOf(Panel));
    brushColor = PrepareColor(brushColor, GridOf(Panel));
  }
  // The selection colours start equal to the normal ones.
  PenColor = SelPenColor = penColor;
  BrushColor = SelBrushColor = brushColor;
  PenStyle = penStyle;
  PenWidth = penWidth;
}

void TChartPoint::SetLabel(TPointLabelKind kind, std::string text, bool labelXor) {
  LabelKind = kind;
  LabelText = std::move(text);
  LabelXor = labelXor;
}

TChartLine::TChartLine(TChartPanel* panel, TColor color, TMarkerShape shape, const TCanvas* bitmap, int size,
                       TPointVec vertices)
    : Panel(panel), MarkerShape(shape), MarkerSize(size), MarkerVertices(std::move(vertices)),
      LineColor(PrepareColor(color, GridOf(panel))) {
  SetLinePen(psSolid, 1);
  SetMarkerPen(color, color, psSolid, 2);
  MarkerBitmap = MakeXorBitmap(bitmap, GridOf(panel));
  if (bitmap != nullptr) MarkerSize = SizeOfPicture(*bitmap);
}

TChartLine::~TChartLine() { ReleaseLastFirst(Points); }

TChartPoint* TChartLine::AddPoint(double x, double y) {
  // LineColor is already prepared, so false keeps it from being prepared again; the marker colours
  // set next replace it as the point's pen and brush.
  auto point = std::make_unique<TChartPoint>(Panel, RealPoint(x, y), LineColor, MarkerShape, MarkerSize,
                                             MarkerVertices, MarkerBitmap, false);
  point->SetLabel(PointLabelKind, LabelText, true);
  point->SetColors(MarkerPenColor, MarkerBrushColor, MarkerPenStyle, MarkerPenWidth, false);
  Points.push_back(std::move(point));
  return Points.back().get();
}

void TChartLine::SetLinePen(TPenStyle style, int width) {
  LineStyle = style;
  LineWidth = width;
  // Points already in the line take the new pen too, not only later ones.
  for (auto& point : Points) {
    point->PenStyle = style;
    point->PenWidth = width;
  }
}

void TChartLine::SetMarkerPen(TColor penColor, TColor brushColor, TPenStyle style, int width) {
  const TColor grid = GridOf(Panel);
  MarkerPenColor = PrepareColor(penColor, grid);
  MarkerBrushColor = PrepareColor(brushColor, grid);
  MarkerPenStyle = style;
  MarkerPenWidth = width;
  // Existing points get the raw colours with xorColors true, so each one prepares them itself. The
  // result is the same as the stored MarkerPenColor and MarkerBrushColor.
  for (auto& point : Points) point->SetColors(penColor, brushColor, style, width, true);
}

}  // namespace tarvex
