/*
 * Places chart labels and a legend box by trying a fixed list of candidate rectangles and keeping
 * an acceptable one. PlaceLabels walks the requests in order and takes the first of the eight
 * rectangles from PlacesAround that lies in bounds and overlaps nothing already taken. It then
 * adds that rectangle to the taken list, so earlier labels win over later ones. LeastCoveringPlace
 * instead scores eight positions along the edges by how many points each covers. Both use
 * CoversAny for the overlap test.
 */
#include "schedule/datasheet/LabelPlacement.h"

#include <algorithm>
#include <array>

namespace tarvex {

namespace {

bool CoversAny(const QRectF& place, const std::vector<QRectF>& rects) {
  return std::any_of(rects.begin(), rects.end(), [&](const QRectF& r) { return place.intersects(r); });
}

// The places around mark in the order they are tried.
std::array<QRectF, 8> PlacesAround(const QRectF& mark, QSizeF size, double gap) {
  const double w = size.width(), h = size.height();
  // Worked: a mark at (100,100,10,10) with size 40×20 and gap 4 gives centreX 85, centreY 95,
  // above 76, below 114, left 56 and right 114.
  const double centreX = mark.center().x() - w / 2, centreY = mark.center().y() - h / 2;
  const double above = mark.top() - gap - h, below = mark.bottom() + gap;
  const double left = mark.left() - gap - w, right = mark.right() + gap;
  return {QRectF(centreX, above, w, h), QRectF(centreX, below, w, h), QRectF(right, centreY, w, h),
          QRectF(left, centreY, w, h),  QRectF(right, above, w, h),   QRectF(left, above, w, h),
          QRectF(right, below, w, h),   QRectF(left, below, w, h)};
}

}  // namespace

std::vector<std::optional<QRectF>> PlaceLabels(const std::vector<TLabelRequest>& labels,
                                               const std::vector<QRectF>& keepClear, const QRectF& bounds, double gap) {
  // taken starts as keepClear and grows by each placed label, so a later label must also clear
  // every earlier one.
  std::vector<QRectF> taken = keepClear;
  std::vector<std::optional<QRectF>> places;
  for (const TLabelRequest& label : labels) {
    std::optional<QRectF> chosen;
    for (const QRectF& place : PlacesAround(label.Mark, label.Size, gap)) {
      if (bounds.contains(place) && !CoversAny(place, taken)) {
        chosen = place;
        taken.push_back(place);
        break;
      }
    }
    places.push_back(chosen);
  }
  return places;
}

std::optional<QRectF> LeastCoveringPlace(QSizeF size, const QRectF& bounds, double margin,
                                         const std::vector<QPointF>& points, const std::vector<QRectF>& keepClear) {
  const QRectF inner = bounds.adjusted(margin, margin, -margin, -margin);
  // Worked: size 100×40 in bounds (0,0,400,300) with margin 10 gives inner 10..390 by 10..290, so
  // left 10, right 290, top 10, bottom 250, middleX 150 and middleY 130.
  if (size.width() > inner.width() || size.height() > inner.height()) return std::nullopt;
  const double left = inner.left(), right = inner.right() - size.width();
  const double top = inner.top(), bottom = inner.bottom() - size.height();
  const double middleX = (left + right) / 2, middleY = (top + bottom) / 2;
  const std::array<QPointF, 8> corners{QPointF(right, top),     QPointF(left, top),      QPointF(right, bottom),
                                       QPointF(left, bottom),   QPointF(middleX, top),   QPointF(right, middleY),
                                       QPointF(middleX, bottom), QPointF(left, middleY)};
  std::optional<QRectF> best;
  std::ptrdiff_t fewest = 0;
  for (const QPointF& corner : corners) {
    const QRectF place(corner, size);
    if (CoversAny(place, keepClear)) continue;
    const std::ptrdiff_t covered =
        std::count_if(points.begin(), points.end(), [&](const QPointF& p) { return place.contains(p); });
    // fewest only counts once best is set; the strict less-than keeps the earliest place on a tie.
    if (!best || covered < fewest) {
      best = place;
      fewest = covered;
    }
  }
  return best;
}

}  // namespace tarvex
