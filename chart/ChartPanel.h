#pragma once
// TChartPanel: an XY chart control with linear or logarithmic scales, grid,
// tick labels, captions, a title, lines and free points with markers and
// labels, a mouse read-out, draggable points and a copy to the clipboard.
//
// The chart is drawn on its own canvas (Surface) by Rebuild, which callers call
// after changing series, ranges or properties; the widget shows that picture.
// Lines and figures are mixed in not-xor mode and pictures and labels copied in
// xor mode, so one point or line can be moved by drawing it twice.
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "chart/ChartSeries.h"
#include "chart/ChartTypes.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Font.h"

namespace tarvex {

// Colour of all grid lines.
constexpr TColor GridLineColor = 0xEBE2E0;

class TChartPanel : public QWidget {
 public:
  explicit TChartPanel(QWidget* parent = nullptr);
  ~TChartPanel() override;

  // Series. None of these draws; call Rebuild.
  TChartLine* AddLine(TColor color, TMarkerShape shape, const TCanvas* bitmap, int size, const TPointVec& vertices);
  TChartPoint* AddPoint(TColor color, TMarkerShape shape, double x, double y, int size, const TPointVec& vertices,
                        const TCanvas* bitmap);
  void ClearSeries();

  std::vector<std::unique_ptr<TChartLine>> Lines;
  std::vector<std::unique_ptr<TChartPoint>> FreePoints;
  TChartPoint* PickedPoint = nullptr;
  TChartLine* PickedLine = nullptr;
  TChartPoint* SelectedPoint = nullptr;

  // Properties. Setters store the value and do not redraw, except SetGridColor.
  TColor Color = clWindow;
  TColor AxesColor = clWindowText;
  TColor GridColor() const { return gridColor_; }
  void SetGridColor(TColor color);
  int LeftMargin = 40;
  int RightMargin = 20;
  int TopMargin = 25;
  int BottomMargin = 40;
  double XMin() const { return FromScaleX(ScaledXMin); }
  double XMax() const { return FromScaleX(ScaledXMax); }
  double YMin() const { return FromScaleY(ScaledYMin); }
  double YMax() const { return FromScaleY(ScaledYMax); }
  void SetXMin(double value) { ScaledXMin = ToScaleX(value); }
  void SetXMax(double value) { ScaledXMax = ToScaleX(value); }
  void SetYMin(double value) { ScaledYMin = ToScaleY(value); }
  void SetYMax(double value) { ScaledYMax = ToScaleY(value); }
  std::string Title;
  TAlignment TitleAlignment = taCenter;
  bool ShowXYPos = true;
  TXYPosPlace ShowXYPosPlace = ppBottomLeft;
  std::string ShowXPosFmt;
  std::string ShowYPosFmt;
  bool ShowXScale = true;
  TFont FontLabels;
  TFont FontXYPos;
  TFont ScaleXFont;
  int ScaleXTicks() const { return scaleXTicks_; }
  void SetScaleXTicks(int ticks);
  std::string ScaleXLabel;
  bool ShowYScale = true;
  TFont ScaleYFont;
  int ScaleYTicks() const { return scaleYTicks_; }
  void SetScaleYTicks(int ticks);
  std::string ScaleYLabel;
  TAxisType AxisType = xtQuad1;
  TScaleType ScaleType() const { return scaleType_; }
  // Keeps the data values of the four range ends under the new scale type.
  void SetScaleType(TScaleType type);
  TPanelBevel BevelOuter = bvLowered;
  // Linear scales ticked at whole multiples of a step of 1, 2 or 5 times a
  // power of ten (at most ScaleXTicks, ScaleYTicks steps over the range) and
  // labelled in plain decimals. Off: the ticks and labels of the Fan Selector.
  bool RoundTicks = false;

  // Events.
  TAllowPointMoveEvent OnAllowPointMove;
  TMouseButtonEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseButtonEvent OnMouseUp;
  TContextPopupEvent OnContextPopup;
  // Not part of the picture: copies and files of it go without.
  TPaintOverEvent OnPaintOver;

  // Ranges and layout.
  void SetRange(double xMin, double xMax, double yMin, double yMax);
  void SetXRange(double min, double max);
  void SetYRange(double min, double max);
  void Rebuild();
  void CalcLayout();
  double ToScaleX(double value) const;
  double ToScaleY(double value) const;
  double FromScaleX(double scaled) const;
  double FromScaleY(double scaled) const;
  QPoint DataToPixel(double x, double y) const;
  TRealPoint PixelToData(int px, int py) const;
  bool InPlotArea(int px, int py) const;
  bool InDataRange(double x, double y) const;

  // Series drawing (each figure is mixed in, so a second drawing removes it).
  bool DrawPoint(TChartPoint& point);
  void DrawLine(TChartLine& line);
  void DrawSegment(QPoint a, QPoint b, int startGap, int endGap, bool toEnd);

  // Mouse.
  double CursorX = 0;
  double CursorY = 0;
  bool Dragging = false;
  bool HitTest(int x, int y);
  std::string FormatXYPos(const std::string& xFmt, const std::string& yFmt) const;
  void UpdateXYPos();
  void DrawXYPos(bool erase);

  // The picture of DrawWidth x DrawHeight pixels to the clipboard, or to a PNG file.
  void CopyToClipboard() const;
  bool SaveToFile(const QString& path) const;

  // Drawing state, open to callers.
  TCanvas Surface;
  int DrawWidth = 0;
  int DrawHeight = 0;
  double ScaledXMin = 1;
  double ScaledXMax = 10;
  double ScaledYMin = 1;
  double ScaledYMax = 10;
  TRect PlotRect;
  int PlotWidth = 0;
  int PlotHeight = 0;
  long double XFactor = 1;
  long double YFactor = 1;
  TCanvas LabelBitmap;
  TCanvas ReadoutBitmap;
  std::string ReadoutText;
  TRect LastLabelRect;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  int BevelWidth() const { return BevelOuter == bvNone ? 0 : 1; }
  bool LogX() const { return scaleType_ == stlnXY || scaleType_ == stlnXlnY; }
  bool LogY() const { return scaleType_ == stXlnY || scaleType_ == stlnXlnY; }
  void UpdateDrawSize();
  void SetLabelBitmapResting();
  static void SetTextFont(TCanvas& canvas, const TFont& font);
  void DrawBackground();
  int BeginScaleText(const TFont& font);
  void DrawXScale();
  void DrawYScale();
  int YLabelLeft(int labelWidth) const;
  void DrawAxes();
  void DrawTitle();
  void DrawPointLabel(const TChartPoint& point, QPoint at);
  void DrawLineLabel(const TChartLine& line);
  QPoint LineLabelAnchor(const TChartLine& line, int labelWidth) const;
  void MoveDraggedPoint();

  TColor gridColor_ = clWhite;
  int scaleXTicks_ = 6;
  int scaleYTicks_ = 6;
  TScaleType scaleType_ = stXY;
};

}  // namespace tarvex
