#include "schedule/datasheet/OctaveBandChart.h"
#include "schedule/datasheet/PowerEfficiencyChart.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tarvex;

namespace {

bool HasPixel(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
  return false;
}

QImage Painted(const TPowerEfficiencyData& data) {
  QImage image(480, 320, QImage::Format_RGB32);
  QPainter painter(&image);
  PaintPowerEfficiencyChart(painter, image.rect(), data, TChartColors{});
  return image;
}

}  // namespace

// Both curves show in their colours; figures far out of scale, a single
// point or no curve at all are painted without fault (the scales hold their
// step counts to a bound).
TEST(PowerEfficiencyChart, PaintsItsCurvesAndCopesWithAnyFigures) {
  const TPowerEfficiencyData normal{{{0.5, 0.6, 60}, {1.0, 0.8, 80}, {1.5, 1.1, 70}}, TCurvePoint{1.0, 0.8, 80}, 1380};
  const QImage image = Painted(normal);
  EXPECT_TRUE(HasPixel(image, kShaftPowerColor));
  EXPECT_TRUE(HasPixel(image, kEfficiencyColor));

  const double huge = std::numeric_limits<double>::max();
  const TPowerEfficiencyData odd[] = {
      {{{0.5, huge, 60}, {1.0, -huge, 1e300}}, std::nullopt, 1000},
      {{{1.0, 0.8, 80}}, TCurvePoint{1.0, 0.8, 80}, 1000},
      {{{0, 0, 0}, {0, 0, 0}}, std::nullopt, 0},
      {{}, std::nullopt, 0},
  };
  for (const TPowerEfficiencyData& data : odd) EXPECT_FALSE(Painted(data).isNull());
}

// The bars show in their colour; levels far out of scale or not numbers are
// painted without fault.
TEST(OctaveBandChart, PaintsItsBarsAndCopesWithAnyLevels) {
  const auto painted = [](const TOctaveBands& bands) {
    QImage image(320, 160, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintOctaveBandChart(painter, image.rect(), bands, TChartColors{});
    return image;
  };
  EXPECT_TRUE(HasPixel(painted({62, 70, 75, 78, 77, 74, 69, 61}), kOctaveBarColor));
  const double huge = std::numeric_limits<double>::max();
  const TOctaveBands odd[] = {{huge, -huge, 0, 0, 0, 0, 0, 0}, {NAN, 70, 75, NAN, 77, 74, 69, 61}, {}};
  for (const TOctaveBands& bands : odd) EXPECT_FALSE(painted(bands).isNull());
}
