// Mouse handling: the cursor position in data units, picking and dragging
// movable points, the pointer shape, the position read-out, the context popup
// and the copy to the clipboard.
#include <QContextMenuEvent>
#include <QMouseEvent>

#include <cmath>
#include <cstdlib>

#include "chart/ChartPanel.h"
#include "common/Format.h"
#include "fan/Maths.h"
#include "platform/Clipboard.h"

namespace tarvex {

namespace {
// How far from a point, in pixels along each axis, a press still picks it.
constexpr int kReach = 3;

TShiftState ShiftOf(const QMouseEvent& event) { return {event.modifiers(), event.buttons()}; }

QPoint PositionOf(const QMouseEvent& event) { return event.position().toPoint(); }
}  // namespace

// Only movable points with finite coordinates can be picked. A point is reached when its pixel is
// within kReach on both axes: a point drawn at (100, 50) is picked by a press at (103, 47) but not
// at (104, 50). Free points are tried before line points, and the first one reached wins.
// PickedLine holds the owning line, or null for a free point.
bool TChartPanel::HitTest(int x, int y) {
  PickedPoint = nullptr;
  const auto reached = [&](const TChartPoint& point) {
    if (!point.Movable || !std::isfinite(point.X) || !std::isfinite(point.Y)) return false;
    const QPoint q = DataToPixel(point.X, point.Y);
    return std::abs(q.x() - x) <= kReach && std::abs(q.y() - y) <= kReach;
  };
  for (auto& point : FreePoints) {
    if (!reached(*point)) continue;
    PickedPoint = point.get();
    PickedLine = nullptr;
    return true;
  }
  for (auto& line : Lines) {
    for (auto& point : line->Points) {
      if (!reached(*point)) continue;
      PickedPoint = point.get();
      PickedLine = line.get();
      return true;
    }
  }
  return false;
}

void TChartPanel::mousePressEvent(QMouseEvent* event) {
  const QPoint at = PositionOf(*event);
  // OnMouseDown fires for every press, before and whether or not a point is hit, and the cursor
  // position is updated even on a miss.
  if (OnMouseDown) OnMouseDown(*this, event->button(), ShiftOf(*event), at.x(), at.y());
  const TRealPoint data = PixelToData(at.x(), at.y());
  CursorX = data.X;
  CursorY = data.Y;
  if (!HitTest(at.x(), at.y())) return;
  TChartPoint* previous = SelectedPoint;
  // The previous selection has its own colours, so it is drawn once while still selected to remove
  // it, then again after SelectedPoint is cleared so that it reappears as an unselected point.
  if (previous != nullptr &&
      (previous->SelPenColor != previous->PenColor || previous->SelBrushColor != previous->BrushColor)) {
    DrawPoint(*previous);
    SelectedPoint = nullptr;
    DrawPoint(*previous);
  }
  // Same two-step redraw for the new pick: drawn once unselected to remove it, then again as the
  // selected point.
  DrawPoint(*PickedPoint);
  SelectedPoint = PickedPoint;
  DrawPoint(*PickedPoint);
  Dragging = true;
  update();
}

// Moves the picked point to the cursor by drawing it (or its whole line) once
// to remove it and once at its new place.
void TChartPanel::MoveDraggedPoint() {
  const auto draw = [this] {
    if (PickedLine != nullptr) DrawLine(*PickedLine);
    else DrawPoint(*PickedPoint);
  };
  draw();
  // CursorX and CursorY hold the data position that mouseMoveEvent has just set.
  PickedPoint->X = CursorX;
  PickedPoint->Y = CursorY;
  draw();
  update();
}

void TChartPanel::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = PositionOf(*event);
  const TRealPoint data = PixelToData(at.x(), at.y());
  CursorX = data.X;
  CursorY = data.Y;
  if (Dragging && PickedPoint != nullptr) {
    // Outside the plot area the drag is not ended; the point stays at its last place inside until
    // the cursor comes back.
    if (!InPlotArea(at.x(), at.y())) return;
    bool allow = true;
    if (OnAllowPointMove) OnAllowPointMove(*this, ShiftOf(*event), at.x(), at.y(), allow);
    // The handler may have cleared the series, which ends the drag.
    if (!allow) Dragging = false;
    else if (Dragging) MoveDraggedPoint();
  } else {
    // Hovering runs HitTest too, so PickedPoint follows the cursor between presses.
    setCursor(HitTest(at.x(), at.y()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
  if (ShowXYPos) UpdateXYPos();
  if (OnMouseMove) OnMouseMove(*this, ShiftOf(*event), at.x(), at.y());
}

void TChartPanel::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = PositionOf(*event);
  if (OnMouseUp) OnMouseUp(*this, event->button(), ShiftOf(*event), at.x(), at.y());
  // The drag ends on any release, after OnMouseUp has seen it.
  Dragging = false;
  setCursor(Qt::ArrowCursor);
}

void TChartPanel::contextMenuEvent(QContextMenuEvent* event) {
  bool handled = false;
  if (OnContextPopup) OnContextPopup(*this, event->pos(), handled);
  // An ignored context menu event goes on to the parent widget.
  if (handled) event->accept();
  else event->ignore();
}

std::string TChartPanel::FormatXYPos(const std::string& xFmt, const std::string& yFmt) const {
  if (!(XMin() <= CursorX && CursorX <= XMax() && YMin() <= CursorY && CursorY <= YMax())) return {};
  const std::string x = xFmt.empty() ? AutoFormat(9999, "%4.2g", CursorX) : xFmt;
  const std::string y = yFmt.empty() ? AutoFormat(9999, "%4.2g", CursorY) : yFmt;
  // Both formats are joined and then given both values. For example, "%.2f" and "%.0f" with the
  // cursor at 1.234, 480.4 gives "1.23, 480".
  return Format(x + ", " + y, CursorX, CursorY);
}

void TChartPanel::UpdateXYPos() {
  // The old text is erased first, since the erase takes its size from the current ReadoutText. A
  // cursor outside the axes then gives "[]", not an empty read-out.
  DrawXYPos(true);
  ReadoutText = "[" + FormatXYPos(ShowXPosFmt, ShowYPosFmt) + "]";
  DrawXYPos(false);
  update();
}

void TChartPanel::DrawXYPos(bool erase) {
  if (ReadoutText.empty()) return;
  const TCopyMode copyMode = Surface.CopyMode;
  // A plain copy is needed so the bitmap overwrites the surface instead of inverting it. The mode
  // is restored after the copy.
  Surface.CopyMode = cmSrcCopy;
  const int w = ReadoutBitmap.TextWidth(ReadoutText) + 2;
  const int h = ReadoutBitmap.TextHeight(ReadoutText);
  ReadoutBitmap.SetSize(w, h);
  ReadoutBitmap.BrushColor = Color;
  ReadoutBitmap.FillRect({0, 0, w, h});
  if (!erase) ReadoutBitmap.TextOut(0, 0, ReadoutText);
  if (ShowXYPosPlace == ppTopRight) Surface.Draw(DrawWidth - w - 1, 3, ReadoutBitmap);
  else Surface.Draw(2, DrawHeight - h - 2, ReadoutBitmap);
  Surface.CopyMode = copyMode;
}

// Only the drawing area is copied, without the bevel.
void TChartPanel::CopyToClipboard() const { CopyImageToClipboard(Surface.Image().copy(0, 0, DrawWidth, DrawHeight)); }

}  // namespace tarvex
