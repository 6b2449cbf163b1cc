// The legend and part-load labels over a row's curve chart in the pane.
#include "schedule/datasheet/CurveChartOverlay.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "chart/ChartPanel.h"
#include "schedule/core/RowSolve.h"
#include "schedule/datasheet/RowChartPane.h"
#include "tests/schedule/datasheet/DatasheetFixture.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// One fan on a system with an offset, run down the profile's steps.
TScheduleRow ProfiledRow(const std::vector<double>& percents) {
  TScheduleRow row;
  row.Tag = "AHU-9";
  row.Flow = 1.0;
  row.Pressure = 480;
  row.Offset = 100;
  row.Catalogue = "Aldermoor";
  row.Model = "ACB-450";
  TLoadProfile profile;
  for (const double percent : percents) profile.push_back({percent, 100});
  row.Profile = profile;
  return row;
}

std::vector<double> CrowdedProfile() {
  std::vector<double> percents;
  for (int percent = 100; percent >= 10; percent -= 5) percents.push_back(percent);
  return percents;
}

TChartPanel* CurveChart(TRowChartPane& pane) {
  return dynamic_cast<TChartPanel*>(pane.findChild<QWidget*>(QStringLiteral("curveChart")));
}

TCurveOverlay OverlayOf(TChartPanel& chart) {
  QImage image(chart.size(), QImage::Format_RGB32);
  QPainter painter(&image);
  return PaintCurveOverlay(painter, chart, chart.Lines, chart.FreePoints, 1);
}

QRectF PlotOf(const TChartPanel& chart) {
  const TRect& r = chart.PlotRect;
  return QRectF(QPointF(r.Left, r.Top), QPointF(r.Right, r.Bottom));
}

}  // namespace

// The part-load labels of a crowded profile were written over one another
// and over the duty marker: each label shown now lies in the plot and covers
// no other label, no marker (the duty's above all) and not the legend.
TEST(CurveChartOverlay, LabelsOfACrowdedProfileOverlapNothing) {
  const TScheduleRow row = ProfiledRow(CrowdedProfile());
  const TRowResult result = SolveRow(row, kCatalogues);
  ASSERT_TRUE(result.System) << result.Status;
  for (const QSize size : {QSize(900, 320), QSize(560, 260), QSize(1400, 700)}) {
    TRowChartPane pane(kCatalogues);
    pane.resize(size);
    pane.show();
    TChartPanel* chart = CurveChart(pane);
    ASSERT_TRUE(chart);
    pane.ShowRow(row, result);
    const TCurveOverlay overlay = OverlayOf(*chart);

    const TChartPoint& duty = *chart->FreePoints.front();
    const QPointF dutyAt = chart->DataToPixel(duty.X, duty.Y);
    const double reach = duty.Size / 2.0 + duty.PenWidth;
    const QRectF dutyMark(dutyAt - QPointF(reach, reach), dutyAt + QPointF(reach, reach));
    EXPECT_GE(overlay.Labels.size(), 3u) << size.width();
    for (std::size_t i = 0; i < overlay.Labels.size(); ++i) {
      const QRectF& label = overlay.Labels[i].Rect;
      const std::string name = std::to_string(size.width()) + " " + overlay.Labels[i].Text.toStdString();
      EXPECT_TRUE(PlotOf(*chart).contains(label)) << name;
      EXPECT_FALSE(label.intersects(dutyMark)) << name;
      for (const QRectF& mark : overlay.Marks) EXPECT_FALSE(label.intersects(mark)) << name;
      EXPECT_FALSE(label.intersects(overlay.LegendRect)) << name;
      for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(label.intersects(overlay.Labels[j].Rect)) << name;
    }
    EXPECT_EQ(overlay.Labels.front().Text, QStringLiteral("100 %")) << "the first step takes its place first";
  }
}

// The curve chart had no legend. It names what the chart shows, lies in the
// plot clear of every marker, and the pane draws it; a cleared chart has none.
TEST(CurveChartOverlay, LegendNamesWhatTheChartShows) {
  TRowChartPane pane(kCatalogues);
  pane.resize(900, 320);
  pane.show();
  TChartPanel* chart = CurveChart(pane);
  ASSERT_TRUE(chart);
  const TScheduleRow row = ProfiledRow({100, 60, 10});
  const TRowResult result = SolveRow(row, kCatalogues);
  ASSERT_TRUE(result.System) << result.Status;
  pane.ShowRow(row, result);
  const TCurveOverlay overlay = OverlayOf(*chart);

  QStringList texts;
  for (const TLegendRow& legendRow : overlay.Legend) texts << legendRow.Text;
  // The 10 % step lies far below the fan's speed range: it runs nowhere, so
  // it has no point on the chart and the legend names none outside limits.
  EXPECT_EQ(texts.join(QStringLiteral("; ")).toStdString(),
            "Fan curves, speed range; Catalogue speed; Operating speed; Part-load speeds; System curve; Design duty; "
            "Operating point; Part load");
  ASSERT_FALSE(overlay.LegendRect.isNull());
  EXPECT_TRUE(PlotOf(*chart).contains(overlay.LegendRect));
  for (const QRectF& mark : overlay.Marks) EXPECT_FALSE(overlay.LegendRect.intersects(mark));

  const QImage shown = chart->grab().toImage();
  const auto hook = std::move(chart->OnPaintOver);
  chart->OnPaintOver = nullptr;
  const QImage bare = chart->grab().toImage();
  chart->OnPaintOver = hook;
  const QRect legend = overlay.LegendRect.toAlignedRect();
  int changed = 0;
  for (int y = legend.top(); y <= legend.bottom(); ++y)
    for (int x = legend.left(); x <= legend.right(); ++x) changed += shown.pixel(x, y) != bare.pixel(x, y);
  EXPECT_GT(changed, legend.width() * legend.height() / 20) << "the legend's frame, samples and texts";

  pane.Clear();
  EXPECT_TRUE(OverlayOf(*chart).Legend.empty());
}
