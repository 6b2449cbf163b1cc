// How points and lines draw themselves. Every figure is mixed into the surface
// (not-xor lines and markers, xor-copied pictures and labels), so drawing the
// same point or line twice restores the picture.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chart/ChartPanel.h"
#include "common/Format.h"
#include "common/Rounding.h"

namespace tarvex {

namespace {
// Gives -1, 0 or 1, the direction in which DrawSegment moves each end along one axis; Sign(-7) is
// -1, and Sign(0) is 0, so a vertical segment never moves its ends sideways.
int Sign(int v) { return (v > 0) - (v < 0); }

// How far a gap of the given length reaches along one axis of a segment
// whose other axis changes k times as fast.
int GapReach(int gap, double k) { return TruncToInt(std::sqrt((gap / 2.0) * (gap / 2.0) / (k * k + 1))); }

// Coordinates get one decimal each, so X 3.14 and Y 2 read "3.1 2.0"; plNone and any other kind
// give an empty text, on which DrawPointLabel draws nothing.
std::string PointLabelText(const TChartPoint& point) {
  switch (point.LabelKind) {
    case plCoords: return Format("%0.1f %0.1f", point.X, point.Y);
    case plText: return point.LabelText;
    case plNone: break;
  }
  return {};
}

// NaN or an infinity in either coordinate makes the point unplaceable, and DrawLine leaves out
// both segments that touch it.
bool IsFinite(const TChartPoint& point) { return std::isfinite(point.X) && std::isfinite(point.Y); }

// A point index that lies outside the list stands for the last point.
std::size_t IndexOrLast(long long index, std::size_t count) {
  // The count must be at least 1, or count - 1 wraps around; LineLabelAnchor is reached through
  // DrawLine, which returns early on an empty line.
  return index >= 0 && static_cast<std::size_t>(index) < count ? static_cast<std::size_t>(index) : count - 1;
}

// Both ends are inclusive, so rectangles that only share an edge still count as overlapping.
bool Within(int v, int low, int high) { return low <= v && v <= high; }

// Whether a line label rectangle overlaps the last one drawn.
bool LabelsOverlap(const TRect& r, const TRect& last) {
  // Checks whether an edge of r falls inside last on both axes: r spanning 10..50 across, with
  // last at 40..90, meets it on x through its right edge.
  return (Within(r.Left, last.Left, last.Right) || Within(r.Right, last.Left, last.Right)) &&
         (Within(r.Top, last.Top, last.Bottom) || Within(r.Bottom, last.Top, last.Bottom));
}
}  // namespace

bool TChartPanel::DrawPoint(TChartPoint& point) {
  if (!InDataRange(point.X, point.Y)) return false;
  // The selected point is found by address, so only that exact object takes the selection colours,
  // not an equal copy.
  const bool selected = &point == SelectedPoint;
  Surface.PenStyle = point.PenStyle;
  Surface.PenWidth = point.PenWidth;
  Surface.PenColor = selected ? point.SelPenColor : point.PenColor;
  Surface.BrushColor = selected ? point.SelBrushColor : point.BrushColor;
  const QPoint p = DataToPixel(point.X, point.Y);
  // Size 6 gives radius 3, a figure from p-3 to p+3; size 0 or 1 still gives radius 1, so every
  // marker shows.
  const int r = std::max(RoundToInt(point.Size / 2.0), 1);

  switch (point.Shape) {
    case msNone: break;
    case msBitmap:
      // The bitmap is centred on the point; with no bitmap nothing is drawn, but the label still
      // follows.
      if (point.Bitmap) Surface.Draw(p.x() - point.Bitmap->Width() / 2, p.y() - point.Bitmap->Height() / 2, *point.Bitmap);
      break;
    case msCircle: Surface.Ellipse(p.x() - r, p.y() - r, p.x() + r, p.y() + r); break;
    case msSquare: Surface.Rectangle(p.x() - r, p.y() - r, p.x() + r, p.y() + r); break;
    case msPolygon: {
      TPointVec corners;
      corners.reserve(point.Vertices.size());
      for (const QPoint& offset : point.Vertices) corners.push_back(p + offset);
      Surface.Polygon(corners);
      break;
    }
    case msCrossHair: {
      // The cross-hair spans the whole data range, not just the marker size: a vertical line from
      // YMin to YMax and a horizontal one from XMin to XMax.
      const QPoint low = DataToPixel(XMin(), YMin());
      const QPoint high = DataToPixel(XMax(), YMax());
      Surface.Line(p.x(), low.y(), p.x(), high.y());
      Surface.Line(low.x(), p.y(), high.x(), p.y());
      break;
    }
  }
  DrawPointLabel(point, p);
  return true;
}

void TChartPanel::DrawPointLabel(const TChartPoint& point, QPoint at) {
  const std::string text = PointLabelText(point);
  if (text.empty()) return;
  // In xor mode the black background leaves the surface unchanged, and a font colour of grid ^ pen
  // turns a grid-coloured background into the pen colour, so drawing the label twice erases it.
  if (point.LabelXor) {
    Surface.CopyMode = cmSrcInvert;
    LabelBitmap.BrushColor = clBlack;
    LabelBitmap.Font.Color = gridColor_ ^ point.PenColor;
  } else {
    Surface.CopyMode = cmSrcCopy;
    LabelBitmap.BrushColor = gridColor_;
    LabelBitmap.Font.Color = point.PenColor;
  }
  const int w = LabelBitmap.TextWidth(text) + 2;
  const int h = LabelBitmap.TextHeight(text) + 2;
  LabelBitmap.SetSize(w, h);
  LabelBitmap.FillRect({0, 0, w, h});
  LabelBitmap.TextOut(0, 0, text);
  // The label is centred above the point, with its lower edge on the point's row.
  Surface.Draw(at.x() - w / 2, at.y() - h, LabelBitmap);
  // The surface goes back to xor copying and the label bitmap to its resting state, whichever mode
  // this label used.
  Surface.CopyMode = cmSrcInvert;
  SetLabelBitmapResting();
}

void TChartPanel::DrawSegment(QPoint a, QPoint b, int startGap, int endGap, bool toEnd) {
  const int dx = b.x() - a.x();
  const int dy = b.y() - a.y();
  const int sx = Sign(dx);
  const int sy = Sign(dy);
  // kx is |dy|/|dx|. For gap 10, dx 30 and dy 40, GapReach gives 3 along x and 4 along y, so the
  // start moves 5 pixels, half the gap, along the segment itself.
  const double kx = dx == 0 ? 0 : std::abs(static_cast<double>(dy)) / std::abs(static_cast<double>(dx));
  const double ky = dy == 0 ? 0 : std::abs(static_cast<double>(dx)) / std::abs(static_cast<double>(dy));
  const QPoint start(a.x() + sx * GapReach(startGap, kx), a.y() + sy * GapReach(startGap, ky));
  const QPoint end = toEnd ? b : QPoint(b.x() - sx * GapReach(endGap, kx), b.y() - sy * GapReach(endGap, ky));
  Surface.Line(start.x(), start.y(), end.x(), end.y());
}

void TChartPanel::DrawLine(TChartLine& line) {
  if (line.Points.empty()) return;
  // Only the pen width is restored at the end; colour, brush and style are reset to black, white
  // and solid.
  const int entryPenWidth = Surface.PenWidth;
  int gap = 0;
  bool first = true;
  QPoint previous;
  for (std::size_t i = 0; i < line.Points.size(); ++i) {
    TChartPoint& point = *line.Points[i];
    DrawPoint(point);
    const QPoint p = DataToPixel(point.X, point.Y);
    // A point without finite coordinates has no place: the line breaks there.
    const bool joined = i > 0 && IsFinite(point) && IsFinite(*line.Points[i - 1]);
    // A segment is drawn when either end lies in the plot area, so lines running in from outside
    // still show; when both ends lie outside it is skipped.
    if (joined && (InPlotArea(p.x(), p.y()) || InPlotArea(previous.x(), previous.y()))) {
      Surface.PenColor = line.LineColor;
      Surface.PenStyle = line.LineStyle;
      Surface.PenWidth = line.LineWidth;
      // With markers, both ends are trimmed clear of the marker sizes. Without markers, the first
      // drawn segment is drawn whole and later ones are trimmed only at the start, by the line
      // width.
      if (line.MarkerShape != msNone) {
        DrawSegment(previous, p, gap, point.Size, false);
      } else if (first) {
        Surface.Line(previous.x(), previous.y(), p.x(), p.y());
        first = false;
      } else {
        DrawSegment(previous, p, gap, line.LineWidth, true);
      }
    }
    // This is the start gap of the next segment, taken from the point that ends this one.
    gap = line.MarkerShape == msNone ? line.LineWidth : point.Size;
    previous = p;
  }
  if (!line.LabelText.empty()) DrawLineLabel(line);
  Surface.PenColor = clBlack;
  Surface.BrushColor = clWhite;
  Surface.PenStyle = psSolid;
  Surface.PenWidth = entryPenWidth;
}

QPoint TChartPanel::LineLabelAnchor(const TChartLine& line, int labelWidth) const {
  const std::size_t n = line.Points.size();
  const auto pixelOf = [&](std::size_t k) { return DataToPixel(line.Points[k]->X, line.Points[k]->Y); };
  switch (line.LabelPlace) {
    case llLastSegment: {
      // x is the midpoint of the last two points' pixels, or the only point when there is one; y
      // is LabelLevel of the plot height below its top.
      const int x = n == 1 ? pixelOf(0).x() : RoundToInt((pixelOf(n - 1).x() + pixelOf(n - 2).x()) * 0.5);
      return {x, PlotRect.Top + RoundToInt(PlotHeight * line.LabelLevel)};
    }
    case llAtPoint:
    case llAtFraction: {
      // With 10 points and fraction 0.35, the index is 3; fraction 1 gives 10, which IndexOrLast
      // turns into the last point.
      const long long index =
          line.LabelPlace == llAtPoint ? line.LabelIndex : TruncToInt(static_cast<double>(n) * line.LabelFraction);
      const QPoint q = pixelOf(IndexOrLast(index, n));
      return {q.x() - TruncToInt(labelWidth * 0.5), q.y()};
    }
  }
  return {0, 0};
}

void TChartPanel::DrawLineLabel(const TChartLine& line) {
  // With LabelXor, the copy mode and colours are left as the last label drawing set them.
  if (!line.LabelXor) {
    Surface.CopyMode = cmSrcCopy;
    LabelBitmap.BrushColor = gridColor_;
    LabelBitmap.Font.Color = line.LineColor;
  }
  // There is no margin here, and the height is cut to 90% of the text height.
  const int w = LabelBitmap.TextWidth(line.LabelText);
  const int h = TruncToInt(LabelBitmap.TextHeight(line.LabelText) * 0.9);
  LabelBitmap.SetSize(w, h);
  LabelBitmap.FillRect({0, 0, w, h});
  LabelBitmap.TextOut(0, 0, line.LabelText);
  const QPoint anchor = LineLabelAnchor(line, w);
  const TRect target{anchor.x(), anchor.y() - h, anchor.x() + w, anchor.y()};
  // A label that would overlap the last one drawn is skipped; LastLabelRect changes only when a
  // label is drawn.
  if (!LabelsOverlap(target, LastLabelRect)) {
    Surface.Draw(target.Left, target.Top, LabelBitmap);
    LastLabelRect = target;
  }
  Surface.CopyMode = cmSrcInvert;
  SetLabelBitmapResting();
}

}  // namespace tarvex
