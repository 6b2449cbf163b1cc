// A row's set of fans over a year on its chart and its datasheet: one fan's
// system curve with the offset, the part-load points, the set's figures, the
// part-load table, the annual energy and the project's total.
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/FanCurvePlot.h"
#include "chart/ChartPanel.h"
#include "schedule/core/ProjectEnergy.h"
#include "schedule/core/RowSolve.h"
#include "schedule/datasheet/Datasheet.h"
#include "schedule/datasheet/RowChartPane.h"
#include "schedule/datasheet/RowSystemCurve.h"
#include "selection/SystemOutput.h"
#include "tests/schedule/datasheet/DatasheetFixture.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

TScheduleRow SystemRow(std::string tag, double flow, double pressure, TFanSet set, double offset) {
  TScheduleRow row;
  row.Tag = std::move(tag);
  row.Flow = flow;
  row.Pressure = pressure;
  row.Scope = "Aldermoor";
  row.Set = set;
  row.Offset = offset;
  return row;
}

// A supply of two fans and a spare in parallel, and a single VAV fan turned
// down to a tenth of its flow, beyond its speed range.
TProject SetsProject() {
  TProject project;
  project.Name = "Riverside Offices";
  project.Rows = {SystemRow("AHU-1", 2.0, 480, {2, TArrangement::Parallel, true}, 150),
                  SystemRow("AHU-2", 1.0, 480, {}, 100)};
  project.Rows[0].Quantity = 2;
  project.Rows[1].Profile = TLoadProfile{{100, 1000}, {60, 3000}, {10, 2000}};
  return project;
}

QString PdfText(const std::string& pdf, int page) {
  const QString number = QString::number(page);
  const auto text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                                          QStringLiteral("-l"), number, QString::fromStdString(pdf),
                                                          QStringLiteral("-")});
  return text ? QString::fromUtf8(*text) : QString();
}

// A tab-separated row as a pattern of its cells apart by blanks.
QString CellsPattern(const std::string& row, int cells) {
  const QStringList parts = QString::fromStdString(row).split(QLatin1Char('\t')).mid(0, cells);
  QStringList escaped;
  for (const QString& part : parts) escaped << QRegularExpression::escape(part);
  return escaped.join(QStringLiteral("\\s+"));
}

}  // namespace

// The chart's system curve is one fan's: N in parallel share the flow at the
// set's pressure, N in series the pressure at the full flow; it keeps its
// offset at no flow and passes through the duty, in the catalogue's air.
TEST(RowSystemCurve, IsOneFansShareWithTheOffset) {
  struct TCase {
    const char* Name;
    TFanSet Set;
    TAirDensities Air;
    double Flow, Pressure, Offset;  // expected, one fan's
  };
  const TCase cases[] = {
      {"one fan", {}, {1.2, 1.2}, 2.4, 720, 100},
      {"2+1 parallel", {2, TArrangement::Parallel, true}, {1.2, 1.2}, 1.2, 720, 100},
      {"2 in series", {2, TArrangement::Series, false}, {1.2, 1.2}, 2.4, 360, 50},
      {"site air", {}, {1.2, 1.0}, 2.4, 720 * 1.2, 100 * 1.2},
  };
  for (const TCase& c : cases) {
    TScheduleRow row = SystemRow("R", 2.4, 720, c.Set, 100);
    const TRowSystemCurve curve = RowSystemCurve(row, TRowResult{}, c.Air);
    EXPECT_DOUBLE_EQ(curve.DesignFlow, c.Flow) << c.Name;
    EXPECT_DOUBLE_EQ(curve.DesignPressure, c.Pressure) << c.Name;
    EXPECT_DOUBLE_EQ(curve.Offset, c.Offset) << c.Name;
    const auto points = SystemCurvePoints(curve, 0, 2 * c.Flow, 0, 1e9, 3);
    ASSERT_EQ(points.size(), 3u) << c.Name;
    EXPECT_DOUBLE_EQ(points[0].second, c.Offset) << c.Name;
    EXPECT_DOUBLE_EQ(points[1].first, c.Flow) << c.Name;
    EXPECT_DOUBLE_EQ(points[1].second, c.Pressure) << c.Name;
    EXPECT_DOUBLE_EQ(points[2].second, c.Offset + 4 * (c.Pressure - c.Offset)) << c.Name;
    EXPECT_EQ(SystemCurvePoints(curve, 0, 2 * c.Flow, 0, c.Pressure, 3).size(), 2u) << "clipped above: " << c.Name;
  }
}

// The chart pane once showed the set's duty against one fan's curves and the
// Fan Selector's system curve without offset. It shows one fan's duty, the
// row's system curve with its offset, and a point labelled with its percent
// at each part-load step, filled within the fan's limits and hollow outside.
TEST(RowChartPane, ShowsOneFansDutySystemCurveAndPartLoadPoints) {
  TRowChartPane pane(kCatalogues);
  pane.resize(900, 320);
  pane.show();
  auto* chart = dynamic_cast<TChartPanel*>(pane.findChild<QWidget*>(QStringLiteral("curveChart")));
  ASSERT_TRUE(chart);
  const TProject project = SetsProject();
  bool notRun = false;
  for (const TScheduleRow& row : project.Rows) {
    const TRowResult result = SolveRow(row, kCatalogues, project.Settings);
    ASSERT_TRUE(result.Ready && result.System) << row.Tag << ": " << result.Status;
    pane.ShowRow(row, result);

    const TFanShare share = FanShare(row.Set.Arrangement, row.Set.Count, row.Flow, row.Pressure);
    ASSERT_FALSE(chart->FreePoints.empty());
    EXPECT_DOUBLE_EQ(chart->FreePoints.front()->X, share.Flow) << row.Tag;

    const TColor systemColour = PrepareColor(kSystemCurveColor, chart->GridColor());
    int systemLines = 0;
    for (const auto& line : chart->Lines) {
      if (line->LineColor != systemColour) continue;
      ++systemLines;
      EXPECT_GT(line->Points.size(), 10u);
      for (const auto& point : line->Points)
        EXPECT_NEAR(point->Y, SystemCurvePressure(point->X, share.Flow, share.Pressure, row.Offset), 1e-6) << row.Tag;
    }
    EXPECT_EQ(systemLines, 1) << row.Tag;

    const TColor white = PrepareColor(clWhite, chart->GridColor());
    for (const TPartLoadPoint& step : result.System->PartLoad) {
      const QString label = QStringLiteral("%1 %").arg(step.Step.Percent);
      const auto mark = std::find_if(chart->FreePoints.begin(), chart->FreePoints.end(),
                                     [&](const auto& p) { return QString::fromStdString(p->LabelText) == label; });
      // A step the fan cannot run has no point to show.
      if (step.Run == TStepRun::NotRun) {
        EXPECT_EQ(mark, chart->FreePoints.end()) << row.Tag << " " << label.toStdString();
        notRun = true;
        continue;
      }
      ASSERT_NE(mark, chart->FreePoints.end()) << row.Tag << " " << label.toStdString();
      EXPECT_DOUBLE_EQ((*mark)->X, step.Point.Fan.Point.DutyFlow);
      EXPECT_DOUBLE_EQ((*mark)->Y, step.Point.Fan.Point.DutyPStatic);
      EXPECT_EQ((*mark)->BrushColor == white, !step.Point.Ready) << row.Tag << " " << label.toStdString();
    }
  }
  EXPECT_TRUE(notRun) << "the 10 % step lies beyond the fan's speed range";
}

// The fan page of a set gives the set's figures, its part-load table and the
// annual figures as our other outputs write them; a single fan has no set
// block. The schedule gives each tag's set and energy and the project's total.
TEST(DatasheetSystem, GivesTheSetPartLoadAnnualEnergyAndTheProjectsTotal) {
  if (!HavePopplerTools()) GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo, pdftoppm) not installed";
  const TProject project = SetsProject();
  const std::vector<TRowResult> results = SolveRows(project.Rows, kCatalogues, project.Settings);
  TempFolder folder;
  const std::string pdf = folder / "Sets.pdf";
  ASSERT_TRUE(WriteDatasheet(project, results, {}, kCatalogues, pdf));

  const QString schedule = PdfText(pdf, 1);
  const std::string total = ProjectEnergyText(ProjectEnergy(project.Rows, results, project.Settings), project.Settings);
  for (const QString& expected :
       {QRegularExpression::escape(QString::fromStdString(total)), QStringLiteral("Fans"),
        QStringLiteral("Annual energy"), QStringLiteral("\\(kWh/a\\)"), QStringLiteral("AHU-1\\s+2\\s+2\\+1")})
    EXPECT_TRUE(schedule.contains(QRegularExpression(expected))) << expected.toStdString() << "\n"
                                                                 << schedule.toStdString();

  for (std::size_t i = 0; i < project.Rows.size(); ++i) {
    const TScheduleRow& row = project.Rows[i];
    const TSystemSelection& system = *results[i].System;
    const std::string rowPdf = folder / (row.Tag + ".pdf");
    ASSERT_TRUE(WriteDatasheet(project, results, {i}, kCatalogues, rowPdf));
    const QString page = PdfText(rowPdf, 1);
    QStringList expected;
    for (const TPartLoadPoint& point : system.PartLoad)
      expected << CellsPattern(PartLoadRow(point, project.FlowUnits, project.PressureUnits).front(), 9);
    for (const std::string& line : AnnualLines(system.Annual, project.Settings.Price))
      expected << CellsPattern(line, 3);
    if (row.Set.Installed() > 1)
      for (const std::string& line : SetLines(row.Set, system)) expected << CellsPattern(line, 2);
    for (const QString& pattern : expected)
      EXPECT_TRUE(page.contains(QRegularExpression(pattern))) << row.Tag << ": " << pattern.toStdString() << "\n"
                                                              << page.toStdString();
    EXPECT_EQ(page.contains(QStringLiteral("Fan set")), row.Set.Installed() > 1) << row.Tag;
    EXPECT_EQ(page.contains(QStringLiteral("of its share")), row.Set.Count > 1) << row.Tag;
  }
}

// A profile of 28 or more steps once ran the part-load table over the footer
// and dropped the Regulations and Warnings under it. The table goes on over
// the next page, its heading again; every step, both sections and the
// product information are there, and no text lies below the footer's rule.
TEST(DatasheetSystem, ALongPartLoadTableGoesOnOverTheNextPageAndDropsNothing) {
  if (!HavePopplerTools()) GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo, pdftoppm) not installed";
  TProject project = SetsProject();
  project.Rows.resize(1);
  TLoadProfile profile;
  for (int percent = 100; percent >= 40; percent -= 2) profile.push_back({double(percent), 280});
  project.Rows[0].Profile = profile;
  const std::vector<TRowResult> results = SolveRows(project.Rows, kCatalogues, project.Settings);
  TempFolder folder;
  const std::string pdf = folder / "Long.pdf";
  const std::optional<int> pages = WriteDatasheet(project, results, {0}, kCatalogues, pdf);
  ASSERT_TRUE(pages);
  QString all;
  for (int page = 1; page <= *pages; ++page) {
    const QString text = PdfText(pdf, page);
    // The footer's lines end the page: nothing of the fan's below them.
    EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("Page %1 of %2").arg(page).arg(*pages)))
        << "page " << page << "\n" << text.toStdString();
  }
  // In reading order, each row of the table is a line of its cells.
  const auto raw = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QString::fromStdString(pdf),
                                                         QStringLiteral("-")});
  ASSERT_TRUE(raw);
  all = QString::fromUtf8(*raw);
  EXPECT_GE(all.count(QStringLiteral("Load % Hours")), 2) << "the table's heading at the top of its second page";
  for (const TLoadStep& step : profile)
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("\\n%1 280 ").arg(step.Percent)))) << step.Percent;
  for (const char* section : {"Regulations", "Product information (EU 2024/1834)", "Warnings", "Fan curves"})
    EXPECT_TRUE(all.contains(QString::fromUtf8(section))) << section;
}
