#pragma once
// Where texts go on a chart so that they hide as little as they can: labels
// around their marks, clear of one another and of everything kept clear, and
// a box (the legend) where it covers the fewest curve points. Plain geometry
// in the chart's pixels; the drawing is elsewhere.
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace tarvex {

// A label of the given size wanted beside the mark (the rectangle its marker covers).
struct TLabelRequest {
  QRectF Mark;
  QSizeF Size;
};

// The labels placed in turn, each at the first free place of: above its
// mark, below, right, left, then above right, above left, below right,
// below left, gap away from the mark. A place is free when it lies within
// bounds and covers no rectangle of keepClear and no label placed before.
// A label with no free place is left out (none). The same input always
// gives the same places.
std::vector<std::optional<QRectF>> PlaceLabels(const std::vector<TLabelRequest>& labels,
                                               const std::vector<QRectF>& keepClear, const QRectF& bounds, double gap);

// The place for a box of size in bounds, margin in from its edges: of the
// four corners and the middles of the four edges (corners first, top right
// leading), the one that covers no rectangle of keepClear and the fewest of
// points, the first on a tie. None when the box does not fit or every place
// covers a rectangle of keepClear.
std::optional<QRectF> LeastCoveringPlace(QSizeF size, const QRectF& bounds, double margin,
                                         const std::vector<QPointF>& points, const std::vector<QRectF>& keepClear);

}  // namespace tarvex
