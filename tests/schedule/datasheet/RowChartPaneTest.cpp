#include "schedule/datasheet/RowChartPane.h"

#include <QLabel>
#include <gtest/gtest.h>

#include "chart/ChartPanel.h"
#include "schedule/datasheet/PowerEfficiencyChart.h"
#include "schedule/core/RowSolve.h"

using namespace tarvex;

namespace {

const std::string kCatalogues = TARVEX_CATALOGUES "/";

TScheduleRow ChosenRow(const TRowAir& air) {
  TScheduleRow row;
  row.Tag = "SF-1";
  row.Catalogue = "Aldermoor";
  row.Model = "ACB-450";
  row.Air = air;
  return row;
}

struct TPaneParts {
  TChartPanel* Curves;
  QLabel* Note;
  TPowerEfficiencyChart* Power;
};

TPaneParts PartsOf(TRowChartPane& pane) {
  return {dynamic_cast<TChartPanel*>(pane.findChild<QWidget*>(QStringLiteral("curveChart"))),
          pane.findChild<QLabel*>(QStringLiteral("curveNote")),
          dynamic_cast<TPowerEfficiencyChart*>(pane.findChild<QWidget*>(QStringLiteral("powerChart")))};
}

}  // namespace

// A Ready row shows the Fan Selector's curves of its model with the duty in
// the catalogue's air (a site duty referred to it, and said so under the
// chart) and the power and efficiency at the operating speed in the site's
// air; Clear, or a row without a model, empties both charts.
TEST(RowChartPane, ShowsTheRowsChartsAndClearEmptiesThem) {
  TRowChartPane pane(kCatalogues);
  pane.resize(900, 320);
  pane.show();
  const TPaneParts parts = PartsOf(pane);
  ASSERT_TRUE(parts.Curves && parts.Note && parts.Power);

  struct TCase {
    TRowAir Air;
    double ChartPressure;  // the requested duty's pressure on the curve chart
    bool Note;
  };
  const TCase cases[] = {{TRowAir{}, 480, false}, {TRowAir{TAirKind::Density, 1.0}, 480 * 1.2 / 1.0, true}};
  for (const TCase& c : cases) {
    const TScheduleRow row = ChosenRow(c.Air);
    const TRowResult result = SolveRow(row, kCatalogues);
    ASSERT_TRUE(result.Ready) << result.Status;
    pane.ShowRow(row, result);
    EXPECT_EQ(parts.Curves->Title, "ACB-450");
    EXPECT_GE(parts.Curves->Lines.size(), 9u) << "speed curves, reference, operating and system curves";
    ASSERT_FALSE(parts.Curves->FreePoints.empty());
    EXPECT_DOUBLE_EQ(parts.Curves->FreePoints.front()->X, 1.0);
    EXPECT_NEAR(parts.Curves->FreePoints.front()->Y, c.ChartPressure, 1e-9);
    EXPECT_EQ(parts.Note->isVisible(), c.Note);
    EXPECT_EQ(parts.Note->text().contains(QStringLiteral("catalogue air density")), c.Note);
    const TPowerEfficiencyData& power = parts.Power->Data();
    EXPECT_GT(power.Curve.size(), 20u);
    ASSERT_TRUE(power.Operating);
    EXPECT_EQ(power.Operating->Power, result.Point.DutyPower);
    EXPECT_EQ(power.Speed, result.Point.DutySpeed);
  }

  pane.Clear();
  EXPECT_TRUE(parts.Curves->Lines.empty());
  EXPECT_TRUE(parts.Curves->FreePoints.empty());
  EXPECT_TRUE(parts.Curves->Title.empty());
  EXPECT_FALSE(parts.Note->isVisible());
  EXPECT_TRUE(parts.Power->Data().Curve.empty());

  TScheduleRow missing = ChosenRow({});
  pane.ShowRow(missing, SolveRow(missing, kCatalogues));
  missing.Model = "ACB-999";
  pane.ShowRow(missing, SolveRow(missing, kCatalogues));
  EXPECT_TRUE(parts.Curves->Lines.empty()) << "a model that is not there shows nothing";
  EXPECT_TRUE(parts.Power->Data().Curve.empty());
}

// In a project of other units both charts show them: the curve chart's
// series, duty and scales, the power chart's flows; the Fan Selector's chart
// was in m³/s and Pa on every project.
TEST(RowChartPane, ShowsTheProjectsUnits) {
  TRowChartPane pane(kCatalogues);
  pane.resize(900, 320);
  pane.show();
  const TPaneParts parts = PartsOf(pane);
  ASSERT_TRUE(parts.Curves && parts.Power);
  const TScheduleRow row = ChosenRow({});
  const TRowResult result = SolveRow(row, kCatalogues);
  ASSERT_TRUE(result.Ready) << result.Status;
  pane.SetUnits({4, 5});  // cfm, inches of water
  pane.ShowRow(row, result);

  const double cfm = 2118.8800032893155, inchWg = 4.014630759755623 / 1000;
  EXPECT_EQ(parts.Curves->ScaleXLabel, "Airflow [cfm]");
  EXPECT_EQ(parts.Curves->ScaleYLabel, "Static pressure [InchWg]");
  ASSERT_FALSE(parts.Curves->FreePoints.empty());
  EXPECT_NEAR(parts.Curves->FreePoints.front()->X, 1.0 * cfm, 1e-6);
  EXPECT_NEAR(parts.Curves->FreePoints.front()->Y, 480 * inchWg, 1e-9);
  for (const auto& line : parts.Curves->Lines)
    for (const auto& point : line->Points) {
      EXPECT_LE(point->X, parts.Curves->XMax() + 1e-9);
      EXPECT_LE(point->Y, parts.Curves->YMax() + 1e-9);
    }
  const TPowerEfficiencyData& power = parts.Power->Data();
  EXPECT_EQ(power.FlowUnit, "cfm");
  ASSERT_TRUE(power.Operating);
  EXPECT_NEAR(power.Operating->Flow, result.Point.DutyFlow * cfm, 1e-6);
}
