#pragma once
// Small types shared by the chart units.
#include <QPoint>
#include <Qt>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

namespace tarvex {

// Linear or base-10 logarithmic axes.
enum TScaleType : std::uint8_t { stXY, stlnXY, stXlnY, stlnXlnY };
// Where the axis lines are drawn.
enum TAxisType : std::uint8_t { xtNone, xtCent0, xtQuad1, xtQuad2 };
// Corner of the mouse position read-out.
enum TXYPosPlace : std::uint8_t { ppTopRight, ppBottomLeft };
enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TPanelBevel : std::uint8_t { bvNone, bvLowered, bvRaised };

enum TMarkerShape : std::uint8_t { msNone, msBitmap, msCircle, msSquare, msPolygon, msCrossHair };
enum TPointLabelKind : std::uint8_t { plNone, plCoords, plText };
enum TLineLabelPlace : std::uint8_t { llLastSegment, llAtPoint, llAtFraction };

// Polygon vertex offsets in pixels.
using TPointVec = std::vector<QPoint>;

struct TRealPoint {
  double X = 0;
  double Y = 0;
};

constexpr TRealPoint RealPoint(double x, double y) { return TRealPoint{x, y}; }

// The keys and mouse buttons held during a mouse event.
struct TShiftState {
  Qt::KeyboardModifiers Keys;
  Qt::MouseButtons Buttons;
};

class TChartPanel;

// Asked before a dragged point moves to the pixel (x, y); clearing allow refuses the move.
using TAllowPointMoveEvent = std::function<void(TChartPanel& sender, TShiftState shift, int x, int y, bool& allow)>;
using TMouseButtonEvent = std::function<void(TChartPanel& sender, Qt::MouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TChartPanel& sender, TShiftState shift, int x, int y)>;
// Painting of the caller's own over the shown picture, each time the widget is painted.
using TPaintOverEvent = std::function<void(TChartPanel& sender, QPainter& painter)>;
// A context menu is asked for at pos; setting handled keeps the default menu away.
using TContextPopupEvent = std::function<void(TChartPanel& sender, QPoint pos, bool& handled)>;

}  // namespace tarvex
