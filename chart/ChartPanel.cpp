/*
 * Keeps an off-screen Surface the size of the widget less its bevel, and draws the chart into it.
 * Rebuild fills the background, lays out and draws scales, axes and title, then the free points
 * and the lines. paintEvent only copies Surface to the screen, adds OnPaintOver's drawing and the
 * bevel. Surface draws with inverting pen and copy modes, so drawing a thing twice removes it,
 * which the mouse code relies on to move and reselect points.
 */
#include "chart/ChartPanel.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace tarvex {

TChartPanel::TChartPanel(QWidget* parent) : QWidget(parent) {
  resize(250, 200);
  // Tracking sends move events with no button held, for the read-out and the pointer shape.
  setMouseTracking(true);
  // Every pixel comes from Surface, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  Surface.PenColor = clBlack;
  Surface.BrushColor = clWhite;
  Surface.PenStyle = psSolid;
  Surface.PenWidth = 1;
  Surface.CopyMode = cmSrcInvert;
  Surface.PenMode = pmNotXor;
  FontLabels = FontXYPos = ScaleXFont = ScaleYFont = Surface.Font;
  Surface.Font.Color = clWindowText;
  LabelBitmap.Font = FontLabels;
  SetLabelBitmapResting();
  ReadoutBitmap.BrushColor = Color;
  ReadoutBitmap.CopyMode = cmSrcCopy;
  UpdateDrawSize();
}

TChartPanel::~TChartPanel() = default;

// The chart's own texts (scales, captions, title, read-out) are drawn on the
// control colour, so they take the theme's text colour that goes with it,
// whatever colour their font names.
void TChartPanel::SetTextFont(TCanvas& canvas, const TFont& font) {
  canvas.Font = font;
  canvas.Font.Color = clWindowText;
}

// Labels are drawn on a black background in the grid colour between uses.
void TChartPanel::SetLabelBitmapResting() {
  LabelBitmap.BrushColor = gridColor_ ^ gridColor_;
  LabelBitmap.Font.Color = gridColor_;
}

void TChartPanel::SetGridColor(TColor color) {
  gridColor_ = color;
  SetLabelBitmapResting();
  Rebuild();
}

// Fewer than 2 ticks become 2; for example, 1 gives 2.
void TChartPanel::SetScaleXTicks(int ticks) { scaleXTicks_ = std::max(ticks, 2); }

void TChartPanel::SetScaleYTicks(int ticks) { scaleYTicks_ = std::max(ticks, 2); }

void TChartPanel::SetScaleType(TScaleType type) {
  // The limits are read under the old scale type and set back under the new one, so the visible
  // range in data units stays the same.
  const double xMin = XMin();
  const double xMax = XMax();
  const double yMin = YMin();
  const double yMax = YMax();
  scaleType_ = type;
  SetXMin(xMin);
  SetXMax(xMax);
  SetYMin(yMin);
  SetYMax(yMax);
}

void TChartPanel::UpdateDrawSize() {
  // Clamped at 0, so a widget no larger than its bevel gets an empty drawing area.
  DrawWidth = std::max(width() - BevelWidth(), 0);
  DrawHeight = std::max(height() - BevelWidth(), 0);
}

void TChartPanel::Rebuild() {
  UpdateDrawSize();
  if (Surface.Width() != DrawWidth || Surface.Height() != DrawHeight) Surface.SetSize(DrawWidth, DrawHeight);
  // The background must come first, as it lays out PlotRect, which the points and lines are drawn
  // in.
  DrawBackground();
  LabelBitmap.Font = FontLabels;
  SetLabelBitmapResting();
  SetTextFont(ReadoutBitmap, FontXYPos);
  for (auto& point : FreePoints) DrawPoint(*point);
  LastLabelRect = {0, 0, -100, -100};
  for (auto& line : Lines) DrawLine(*line);
  update();
}

void TChartPanel::DrawBackground() {
  Surface.BrushColor = Color;
  Surface.FillRect({0, 0, DrawWidth, DrawHeight});
  CalcLayout();
  Surface.BrushColor = gridColor_;
  Surface.FillRect(PlotRect);
  if (ShowXScale) DrawXScale();
  if (ShowYScale) DrawYScale();
  DrawAxes();
  DrawTitle();
  // The old read-out has just been painted over, so there is nothing left to erase.
  ReadoutText.clear();
}

void TChartPanel::paintEvent(QPaintEvent*) {
  UpdateDrawSize();
  // A size change not yet followed by resizeEvent still gets a surface of the right size.
  if (Surface.Width() != DrawWidth || Surface.Height() != DrawHeight) Rebuild();
  QPainter painter(this);
  painter.drawImage(0, 0, Surface.Image());
  if (OnPaintOver) {
    // Saving and restoring the painter keeps the handler's pen and state out of the bevel drawing.
    painter.save();
    OnPaintOver(*this, painter);
    painter.restore();
  }
  if (BevelOuter == bvNone) return;
  // Lowered is dark at the top and left and light at the bottom and right; raised is the reverse.
  const bool lowered = BevelOuter == bvLowered;
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor light = palette().color(QPalette::Light);
  painter.setPen(lowered ? shadow : light);
  painter.drawLine(0, 0, width() - 1, 0);
  painter.drawLine(0, 0, 0, height() - 1);
  painter.setPen(lowered ? light : shadow);
  painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
  painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}

void TChartPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UpdateDrawSize();
  Rebuild();
}

// Always PNG, whatever the path's extension, and the drawing area only, without the bevel.
bool TChartPanel::SaveToFile(const QString& path) const { return Surface.Image().save(path, "PNG"); }

}  // namespace tarvex
