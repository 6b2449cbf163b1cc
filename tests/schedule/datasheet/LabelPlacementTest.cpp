#include "schedule/datasheet/LabelPlacement.h"

#include <gtest/gtest.h>

#include <string>

using namespace tarvex;

namespace {

// Eight by eight marks, centred at the points given.
std::vector<QRectF> Marks(const std::vector<QPointF>& centres) {
  std::vector<QRectF> marks;
  for (const QPointF& c : centres) marks.emplace_back(c.x() - 4, c.y() - 4, 8, 8);
  return marks;
}

}  // namespace

// Every label placed lies within bounds and covers no mark, nothing kept
// clear and no other label; the first free place is above the mark; a label
// without a free place is left out.
TEST(LabelPlacement, PlacedLabelsCoverNothing) {
  struct TCase {
    std::string Name;
    std::vector<QPointF> Centres;
    QRectF Bounds;
    std::vector<QRectF> Clear;  // kept clear besides the marks
    std::vector<bool> Placed;   // expected, when given
  };
  std::vector<QPointF> crowded;  // a part-load profile's points 100, 95, ..., 10 % close together
  for (int i = 0; i < 19; ++i) crowded.emplace_back(200 - 6 * i, 100 + 5 * i);
  const TCase cases[] = {
      {"one mark", {{50, 50}}, {0, 0, 200, 200}, {}, {true}},
      {"no room in bounds", {{50, 50}}, {40, 40, 20, 20}, {}, {false}},
      {"every place kept clear", {{50, 50}}, {0, 0, 200, 200}, {{0, 0, 200, 45}, {0, 55, 200, 145}, {0, 45, 45, 10},
                                                              {55, 45, 145, 10}}, {false}},
      {"crowded profile", crowded, {0, 0, 400, 300}, {{180, 90, 30, 30}}, {}},
      {"crowded in a small plot", crowded, {80, 80, 140, 120}, {}, {}},
  };
  for (const TCase& c : cases) {
    const std::vector<QRectF> marks = Marks(c.Centres);
    std::vector<TLabelRequest> requests;
    for (const QRectF& mark : marks) requests.push_back({mark, QSizeF(30, 12)});
    std::vector<QRectF> clear = marks;
    clear.insert(clear.end(), c.Clear.begin(), c.Clear.end());
    const auto places = PlaceLabels(requests, clear, c.Bounds, 1);
    ASSERT_EQ(places.size(), requests.size()) << c.Name;
    int placed = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (!c.Placed.empty()) {
        EXPECT_EQ(places[i].has_value(), c.Placed[i]) << c.Name << " " << i;
      }
      if (!places[i]) continue;
      ++placed;
      EXPECT_TRUE(c.Bounds.contains(*places[i])) << c.Name << " " << i;
      for (const QRectF& r : clear) EXPECT_FALSE(places[i]->intersects(r)) << c.Name << " " << i;
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(places[j] && places[i]->intersects(*places[j])) << c.Name << " " << i << " and " << j;
    }
    if (c.Placed.empty()) {
      EXPECT_GT(placed, 2) << c.Name;
      EXPECT_LT(placed, 19) << c.Name << ": so many cannot all find room";
    }
  }
  const auto above = PlaceLabels({{QRectF(46, 46, 8, 8), QSizeF(30, 12)}}, {}, QRectF(0, 0, 200, 200), 1);
  ASSERT_TRUE(above.front());
  EXPECT_EQ(*above.front(), QRectF(35, 33, 30, 12));
}

// The legend's place: the corner or edge middle covering the fewest curve
// points and no marker, the top right first on a tie; none where it cannot fit.
TEST(LabelPlacement, LegendTakesTheLeastCoveredPlace) {
  const QRectF bounds(0, 0, 300, 200);
  const QSizeF size(100, 60);
  std::vector<QPointF> topRightCurve;
  for (int x = 150; x < 300; x += 2) topRightCurve.emplace_back(x, 20);
  struct TCase {
    const char* Name;
    std::vector<QPointF> Points;
    std::vector<QRectF> Clear;
    QPointF TopLeft;
  };
  const TCase cases[] = {
      {"empty plot", {}, {}, {195, 5}},
      {"curve top right", topRightCurve, {}, {5, 5}},
      {"marker top left too", topRightCurve, {{20, 20, 8, 8}}, {195, 135}},
  };
  for (const TCase& c : cases) {
    const auto place = LeastCoveringPlace(size, bounds, 5, c.Points, c.Clear);
    ASSERT_TRUE(place) << c.Name;
    EXPECT_EQ(place->topLeft(), c.TopLeft) << c.Name;
    EXPECT_EQ(place->size(), size) << c.Name;
  }
  EXPECT_FALSE(LeastCoveringPlace(QSizeF(295, 60), bounds, 5, {}, {}));
  EXPECT_FALSE(LeastCoveringPlace(size, bounds, 5, {}, {bounds}));
}
