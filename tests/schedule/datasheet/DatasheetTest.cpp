#include "schedule/datasheet/Datasheet.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/FanCurvePlot.h"
#include "schedule/datasheet/OctaveBandChart.h"
#include "schedule/datasheet/PowerEfficiencyChart.h"
#include "schedule/datasheet/SheetPainter.h"
#include "schedule/core/RowSolve.h"
#include "schedule/datasheet/ScheduleTable.h"
#include "tests/schedule/datasheet/DatasheetFixture.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// The text of a page (from 1) of a PDF, laid out as on the page.
QString PdfPageText(const std::string& pdf, int page) {
  const QString number = QString::number(page);
  const auto text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                                          QStringLiteral("-l"), number, QString::fromStdString(pdf),
                                                          QStringLiteral("-")});
  return text ? QString::fromUtf8(*text) : QString();
}

class Datasheet : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HavePopplerTools()) GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo, pdftoppm) not installed";
    pages = *WriteDatasheet(project, SolveRows(project.Rows, kCatalogues, project.Settings), {}, kCatalogues, pdf);
  }

  QString PageText(int page) const { return PdfPageText(pdf, page); }

  TProject project = SampleProject();
  TempFolder folder;
  std::string pdf = folder / "Riverside.pdf";
  int pages = 0;
};

bool Shows(const QString& text, const QString& pattern) {
  return text.contains(QRegularExpression(pattern));
}

// How near a pixel comes to a colour drawn on a light background: the
// fraction of the colour in the pixel's mix with white (1: the colour itself),
// 0 when the pixel is no such mix. The page is rendered smaller than the
// chart's thin lines, so their pixels are mixes.
double ColourShare(QRgb pixel, QRgb colour) {
  const double c[] = {double(qRed(colour)), double(qGreen(colour)), double(qBlue(colour))};
  const double p[] = {double(qRed(pixel)), double(qGreen(pixel)), double(qBlue(pixel))};
  double along = 0, length = 0;
  for (int i = 0; i < 3; ++i) {
    along += (255 - p[i]) * (255 - c[i]);
    length += (255 - c[i]) * (255 - c[i]);
  }
  const double share = along / length;
  double off = 0;
  for (int i = 0; i < 3; ++i) off = std::max(off, std::abs(255 - share * (255 - c[i]) - p[i]));
  return off <= 16 ? share : 0;
}

double BestShare(const QImage& image, QRgb colour) {
  double best = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) best = std::max(best, ColourShare(image.pixel(x, y), colour));
  return best;
}

}  // namespace

// The project datasheet: the schedule table on the first page, then a page
// per fan in the schedule's order, each with its texts, and the page count
// that pdfinfo reads.
TEST_F(Datasheet, HoldsTheScheduleThenAPagePerFan) {
  EXPECT_EQ(pages, 8);
  const auto info = RunTool(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
  ASSERT_TRUE(info);
  EXPECT_TRUE(Shows(QString::fromUtf8(*info), QStringLiteral("Pages:\\s+8\\n")));

  const QString schedule = PageText(1);
  for (const char* text : {"Fan schedule", "Riverside Offices", "SF-1", "EF-2", "KF-3", "CP-4", "ACB-450", "KAX-560",
                           "Speed range", "\\(m³/hr\\)", "Page 1 of 8"})
    EXPECT_TRUE(Shows(schedule, QString::fromUtf8(text))) << text << "\n" << schedule.toStdString();
  EXPECT_TRUE(Shows(schedule, QStringLiteral("SF-1\\s+1\\s+1\\s+Supply air.*Catalogue air\\s+3600\\s+480\\s+39\\d\\d\\s+585\\s+"
                                             "Aldermoor Fans\\s+1380")))
      << schedule.toStdString();

  struct TPage {
    int Page;
    std::vector<const char*> Texts;
  };
  const TPage fanPages[] = {
      {2,
       {"Fan datasheet", "Riverside Offices", "SF-1", "Supply air, levels 1 to 4", "3600 m³/hr \\(1.000 m³/s\\)",
        "480 Pa", "Catalogue air", "Aldermoor", "ACB-450", "Fan Speed\\s+1380\\s+rpm", "Fan Efficiency\\s+81\\s+%",
        "Sound Power\\s+84.4\\s+dB\\(a\\)", "FEI total\\s+\\d\\.\\d\\d", "Motor rating\\s+1.1\\s+kW", "Warnings",
        "Product information \\(EU 2024/1834\\)", "Page 2 of 8"}},
      {3, {"Fan datasheet", "SF-1", "Fan curves", "Shaft power and efficiency", "Flow \\(m³/hr\\)", "Page 3 of 8"}},
      {4, {"EF-2", "30.0 °C, 1500 m altitude, 40 %", "Density used\\s+0.964 kg/m³", "Catalogue density\\s+1.200 kg/m³",
           "Keldor", "KAX-560"}},
      {5, {"EF-2", "catalogue air density"}},
      {6, {"KF-3", "Near stall", "Speed is 100 % of the fan's maximum"}},
      {8, {"CP-4", "Status", "Speed range error", "Page 8 of 8"}},
  };
  for (const TPage& page : fanPages) {
    const QString text = PageText(page.Page);
    for (const char* expected : page.Texts)
      EXPECT_TRUE(Shows(text, QString::fromUtf8(expected))) << "page " << page.Page << ": " << expected << "\n"
                                                            << text.toStdString();
  }
  EXPECT_FALSE(Shows(PageText(8), QStringLiteral("Fan Speed"))) << "a fan that is not Ready has no figures";
}

// The schedule page once gave the flow and pressure one fan runs at under
// "Flow" and "Pressure", so that a set's read as its duty; it named no maker,
// and wrote "Density given" without the density. A line now gives the duty
// beside the point one fan runs at, which says "per fan" where the set has
// more than one fan, the maker above the model, and the density given; a
// duty not given is a dash, and its row's status says so.
TEST(ScheduleTable, GivesTheDutyBesideThePointPerFanTheMakerAndTheDensity) {
  TProject project;
  project.FlowUnits = 2;  // m³/hr
  TScheduleRow single;
  single.Tag = "SF-1";
  single.Flow = 1.0;
  single.Pressure = 480;
  single.Catalogue = "Aldermoor";
  single.Model = "ACB-450";
  single.Air = {TAirKind::Density, 1.15};
  TScheduleRow pair = single;
  pair.Flow = 2.0;
  pair.Set.Count = 2;
  TScheduleRow spare = single;
  spare.Set.Redundant = true;
  TScheduleRow unsolved = single;
  unsolved.Flow = kNotGiven;
  project.Rows = {single, pair, spare, unsolved};
  const std::vector<TRowResult> results = SolveRows(project.Rows, kCatalogues, project.Settings);
  const std::vector<QString> titles = ScheduleTableTitles(project);
  const auto cell = [&](std::size_t row, const QString& title) {
    const auto column = std::find(titles.begin(), titles.end(), title);
    EXPECT_NE(column, titles.end()) << title.toStdString();
    if (column == titles.end()) return QString();
    return ScheduleTableCells(project, project.Rows[row], results[row])[std::size_t(column - titles.begin())];
  };
  const QString dutyFlow = QString::fromUtf8("Duty flow\n(m³/hr)"), dutyPressure = QStringLiteral("Duty pressure\n(Pa)");
  const QString flow = QString::fromUtf8("Operating flow\n(m³/hr)"), pressure = QStringLiteral("Operating pressure\n(Pa)");
  const struct {
    std::size_t row;
    QString title, pattern;
  } cases[] = {
      {0, dutyFlow, QStringLiteral("^3600$")},
      {0, dutyPressure, QStringLiteral("^480$")},
      {0, flow, QStringLiteral("^3\\d{3}$")},
      {0, pressure, QStringLiteral("^\\d+$")},
      {0, QStringLiteral("Maker and model"), QStringLiteral("^Aldermoor Fans\nACB-450$")},
      {0, QStringLiteral("Air"), QString::fromUtf8("^Density given 1.150 kg/m³$")},
      {1, dutyFlow, QStringLiteral("^7200$")},
      {1, flow, QStringLiteral("^3\\d{3}\nper fan$")},
      {1, pressure, QStringLiteral("^\\d+\nper fan$")},
      {2, flow, QStringLiteral("^3\\d{3}\nper fan$")},  // one running, one spare
      {3, dutyFlow, QString::fromUtf8("^–$")},
      {3, dutyPressure, QStringLiteral("^480$")},
      {3, flow, QStringLiteral("^$")},
      {3, QStringLiteral("Status"), QStringLiteral("^No duty: enter the flow$")},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(Shows(cell(c.row, c.title), c.pattern))
        << c.row << " " << c.title.toStdString() << ": " << cell(c.row, c.title).toStdString();
}

// Texts too long for their columns wrap within them: every word of the
// schedule page lies inside the page's content.
TEST(ScheduleTable, KeepsLongTextsWithinThePage) {
  if (!HavePopplerTools()) GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo, pdftoppm) not installed";
  TProject project = SampleProject();
  project.Rows[0].Tag = "SUPPLY-AIR-HANDLING-UNIT-0001";
  project.Rows[0].Location = "Plant room on the roof of block B, grid C/4";
  project.Rows[1].Service = "Extract from the laboratories of levels 1 to 4, fume cupboards excluded";
  project.Rows[1].Set = {8, TArrangement::Parallel, true};
  TempFolder folder;
  const std::string pdf = folder / "long.pdf";
  ASSERT_TRUE(WriteDatasheet(project, SolveRows(project.Rows, kCatalogues, project.Settings), {}, kCatalogues, pdf));
  const auto boxes = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"),
                                                           QStringLiteral("1"), QStringLiteral("-l"),
                                                           QStringLiteral("1"), QString::fromStdString(pdf),
                                                           QStringLiteral("-")});
  ASSERT_TRUE(boxes);
  const double pointsPerMm = 72 / 25.4, left = 15 * pointsPerMm, right = (297 - 15) * pointsPerMm;
  const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\""
                                               "[^>]*>([^<]*)</word>"));
  int count = 0;
  for (const QRegularExpressionMatch& match : word.globalMatch(QString::fromUtf8(*boxes))) {
    ++count;
    EXPECT_GE(match.captured(1).toDouble(), left - 0.5) << match.captured(3).toStdString();
    EXPECT_LE(match.captured(2).toDouble(), right + 0.5) << match.captured(3).toStdString();
  }
  EXPECT_GT(count, 100);
}

// A fan page shows the fan curve chart's curves and the power and efficiency
// curves in their colours.
TEST_F(Datasheet, FanPageShowsTheChartColours) {
  const std::string prefix = folder / "page";
  ASSERT_TRUE(RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                                   QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                                   QStringLiteral("3"), QString::fromStdString(pdf),
                                                   QString::fromStdString(prefix)}));
  const QImage figures(QString::fromStdString(prefix + "-2.png")), charts(QString::fromStdString(prefix + "-3.png"));
  ASSERT_FALSE(figures.isNull());
  ASSERT_FALSE(charts.isNull());
  struct TColour {
    const char* Name;
    QRgb Rgb;
    const QImage& Page;
  };
  const TColour colours[] = {{"fan curves", ToQRgb(kFanCurveColor), charts},
                             {"operating speed curve", ToQRgb(kDutyCurveColor), charts},
                             {"system curve", ToQRgb(kSystemCurveColor), charts},
                             {"shaft power", kShaftPowerColor, charts},
                             {"efficiency", kEfficiencyColor, charts},
                             {"octave bands", kOctaveBarColor, figures}};
  for (const TColour& colour : colours) EXPECT_GE(BestShare(colour.Page, colour.Rgb), 0.6) << colour.Name;
}

// The rows given get a page each and no schedule table; a row that is not in
// the project, or results that do not fit it, are refused.
TEST(DatasheetRows, AreAPageEachAndMustBeTheProjects) {
  const TProject project = SampleProject();
  const auto results = SolveRows(project.Rows, kCatalogues, project.Settings);
  EXPECT_EQ(RenderDatasheet(project, results, {2}, kCatalogues)->Pages, 2);
  EXPECT_EQ(RenderDatasheet(project, results, {0, 3}, kCatalogues)->Pages, 3);
  EXPECT_EQ(RenderDatasheet(TProject{}, {}, {}, kCatalogues)->Pages, 1) << "an empty schedule still has its table";
  EXPECT_THROW(RenderDatasheet(project, results, {4}, kCatalogues), std::invalid_argument);
  EXPECT_THROW(RenderDatasheet(project, {}, {}, kCatalogues), std::invalid_argument);
}

// The writer reports each page as it is done, and before that while it lays
// the pages out (their number not known yet: 0), first before any layout; a
// cancel stops it before the next fan or page and writes nothing, so an older
// file at the path stays whole.
TEST(DatasheetProgress, ReportsFromTheStartAndACancelWritesNothing) {
  const TProject project = SampleProject();
  const auto results = SolveRows(project.Rows, kCatalogues, project.Settings);
  TempFolder folder;
  const std::string pdf = folder / "Riverside.pdf";
  WriteFile(pdf, "the older datasheet");
  std::vector<std::pair<int, int>> reports;
  std::atomic<bool> cancel = false;
  // Cancels at the report given (from 1).
  const auto stopAt = [&](std::size_t report) {
    reports.clear();
    return TDatasheetProgress{[&, report](int done, int total) {
                                reports.emplace_back(done, total);
                                if (reports.size() == report) cancel = true;
                              },
                              &cancel};
  };
  using TReports = std::vector<std::pair<int, int>>;
  const TReports layout = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};  // before the layout, then after each fan

  EXPECT_FALSE(WriteDatasheet(project, results, {}, kCatalogues, pdf, stopAt(1)));
  EXPECT_EQ(reports, (TReports{{0, 0}})) << "cancelled before any fan is laid out";
  cancel = false;
  EXPECT_FALSE(WriteDatasheet(project, results, {}, kCatalogues, pdf, stopAt(layout.size() + 3)));
  ASSERT_EQ(reports.size(), layout.size() + 3);
  const int pages = reports.back().second;
  TReports expected = layout;
  expected.insert(expected.end(), {{0, pages}, {1, pages}, {2, pages}});
  EXPECT_EQ(reports, expected);
  EXPECT_EQ(ReadFile(pdf), "the older datasheet");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no temporary file left";

  cancel = false;
  EXPECT_EQ(WriteDatasheet(project, results, {}, kCatalogues, pdf, stopAt(0)), pages);
  expected = layout;
  for (int page = 0; page <= pages; ++page) expected.emplace_back(page, pages);
  EXPECT_EQ(reports, expected);
  EXPECT_TRUE(ReadFile(pdf).starts_with("%PDF-"));
}

// A tag, service and location of a megabyte without a blank once took time
// that grew with the square of their length to lay out, and a megabyte
// never ended. Each shows its beginning and "…", on as many pages as a short
// text takes.
TEST(DatasheetLongText, ShowsTheBeginningOfAMegabyteWordOnTheUsualPages) {
  if (!HavePopplerTools()) GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo, pdftoppm) not installed";
  TProject project = SampleProject();
  project.Rows.resize(1);
  const TProject plain = project;
  const std::string word(1 << 20, 'W');
  project.Rows[0].Tag = "LONG" + word;
  project.Rows[0].Service = word;
  project.Rows[0].Location = word;
  const auto results = SolveRows(project.Rows, kCatalogues);
  TempFolder folder;
  const std::string pdf = folder / "long.pdf";
  const std::optional<int> pages = WriteDatasheet(project, results, {}, kCatalogues, pdf);
  ASSERT_TRUE(pages);
  // What is shown of each text is bounded, so it adds a few pages at most.
  EXPECT_LE(*pages, RenderDatasheet(plain, results, {}, kCatalogues)->Pages + 3);
  for (int page = 1; page <= *pages; ++page) {
    const QString text = PdfPageText(pdf, page);
    EXPECT_LT(text.count(QLatin1Char('W')), 3 * TSheetPainter::kShownCharacters) << page;
  }
  EXPECT_TRUE(PdfPageText(pdf, 1).contains(QStringLiteral("LONGW"))) << "the schedule table";
  EXPECT_TRUE(PdfPageText(pdf, 1).contains(QStringLiteral("W…")));
  EXPECT_TRUE(PdfPageText(pdf, 2).contains(QStringLiteral("LONGWWW"))) << "the fan page";
}

// A right-to-left override in the project number once turned the header's
// own words around ("Project No. C noisiveR"); the user's texts are isolated.
TEST(DatasheetHeader, ADirectionMarkInAUsersTextTurnsNoneOfOurs) {
  if (!HavePopplerTools()) GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo, pdftoppm) not installed";
  TProject project = SubmittalProject();
  project.Rows.resize(1);
  project.Identity.Number = "24\u202E117";
  project.Identity.Client = "\u202EHarbour";
  TempFolder folder;
  const std::string pdf = folder / "bidi.pdf";
  ASSERT_TRUE(WriteDatasheet(project, SolveRows(project.Rows, kCatalogues), {0}, kCatalogues, pdf));
  const QString text = PdfPageText(pdf, 1);
  for (const char* ours : {"Revision C", "Revision date", "Site: Riverside Quay"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(ours))) << ours << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("noisiveR"))) << text.toStdString();
}

// A datasheet named by a link to another file replaces the link with the
// PDF; the file the link named is left as it was.
TEST(DatasheetFile, ReplacesALinkAtThePathNotTheFileItNames) {
  const TProject project = SampleProject();
  const auto results = SolveRows(project.Rows, kCatalogues, project.Settings);
  TempFolder folder;
  const std::string notes = folder / "notes.txt";
  const std::string pdf = folder / "Riverside.pdf";
  WriteFile(notes, "the user's notes");
  std::filesystem::permissions(notes, std::filesystem::perms::owner_read);
  std::filesystem::create_symlink("notes.txt", pdf);

  EXPECT_EQ(WriteDatasheet(project, results, {1}, kCatalogues, pdf), 2);
  EXPECT_EQ(ReadFile(notes), "the user's notes");
  EXPECT_FALSE(std::filesystem::is_symlink(pdf));
  EXPECT_TRUE(ReadFile(pdf).starts_with("%PDF-"));
  EXPECT_NE(std::filesystem::status(pdf).permissions(), std::filesystem::perms::owner_read)
      << "permissions of a new document, not the linked file's";
}

// A fan beyond its speed limits once had its speed line replaced by the
// limit's message and no speed at all; the duty's figures stood where the
// fan, raised to a listed speed, delivers more. Its page gives the status,
// the speed and the point the fan runs at, in the project's units.
TEST(DatasheetFanPage, GivesTheSpeedOfAFanBeyondItsLimitsAndTheOperatingPoint) {
  if (!HavePopplerTools()) GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo, pdftoppm) not installed";
  TProject project;
  project.FlowUnits = 3;  // l/s
  project.Rows.resize(2);
  project.Rows[0].Tag = "EF-5";
  project.Rows[0].Flow = 2.2;
  project.Rows[0].Pressure = 480;
  project.Rows[0].Catalogue = "Solvik";  // chosen: the rules would choose none beyond its limits
  project.Rows[0].Model = "SMX-500";
  project.Rows[1].Tag = "TF-6";
  project.Rows[1].Flow = 0.45;
  project.Rows[1].Pressure = 280;
  project.Rows[1].Catalogue = "Aldermoor";
  project.Rows[1].Model = "ACB-450";
  const std::vector<TRowResult> results = SolveRows(project.Rows, kCatalogues, project.Settings);
  ASSERT_EQ(results[0].Status, "Speed exceeds fan limit...");
  TempFolder folder;
  const std::string pdf = folder / "limits.pdf";
  ASSERT_TRUE(WriteDatasheet(project, results, {}, kCatalogues, pdf));
  const auto page = [&pdf](int number) { return PdfPageText(pdf, number); };
  EXPECT_TRUE(Shows(page(1), QStringLiteral("EF-5\\s+1\\s+1\\s+Catalogue air\\s+2200\\s+480\\s+2200\\s+480\\s+"
                                            "Solvik\\s+1519\\s+.*Speed\\n")))
      << page(1).toStdString();
  const QString beyond = page(2);
  for (const QString& expected : {QStringLiteral("Operating point\\n.*Speed exceeds fan limit\\.\\.\\.\\n"),
                                  QStringLiteral("Fan Speed\\s+1519\\s+rpm"),
                                  QStringLiteral("Flow at the fan\\s+2200 l/s, 100 % of the duty")})
    EXPECT_TRUE(Shows(beyond, expected)) << expected.toStdString() << "\n" << beyond.toStdString();
  // The part-load table under the figures gives each step's own status.
  const QString figures = beyond.section(QStringLiteral("Load %"), 0, 0);
  EXPECT_EQ(figures.count(QStringLiteral("Speed exceeds fan limit")), 1) << "one judgement of the speed, stated once";
  // Raised to its listed speed, TF-6's fan delivers 16 % more than its duty.
  const QString listed = page(4);
  for (const char* expected : {"Flow\\s+450 l/s", "Flow at the fan\\s+52\\d l/s, 116 % of the duty",
                               "Pressure at the fan\\s+3\\d\\d Pa",
                               "Delivers 116 % of the duty flow at the listed speed 1010 rpm"})
    EXPECT_TRUE(Shows(listed, QString::fromUtf8(expected))) << expected << "\n" << listed.toStdString();
}

// A submittal in cfm and inches of water. Every page names the project, its
// number and revision, client, site, engineer, checker and revision date, and
// shows m³/s and Pa only in the duty's bracket of base units (and in the
// engine's report lines, which keep their text). The schedule is landscape,
// the fan pages portrait; a fan page gives quantity and location, the motor,
// the eight octave bands with LwA and LpA, and both verdicts.
TEST(DatasheetSubmittal, CarriesIdentityUnitsMotorSoundAndVerdicts) {
  if (!HavePopplerTools()) GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo, pdftoppm) not installed";
  const TProject project = SubmittalProject();
  TempFolder folder;
  const std::string pdf = folder / "Submittal.pdf";
  ASSERT_EQ(WriteDatasheet(project, SolveRows(project.Rows, kCatalogues, project.Settings), {}, kCatalogues, pdf), 8);

  const QRegularExpression baseBracket(QStringLiteral("\\([\\d.]+ (m³/s|Pa)\\)"));
  for (int page = 1; page <= 8; ++page) {
    QString text = PdfPageText(pdf, page);
    for (const QString& part :
         {QStringLiteral("Riverside Offices"), QStringLiteral("Project No. 24-117, Revision C"),
          QStringLiteral("Client: Harbour Estates"), QStringLiteral("Site: Riverside Quay"),
          QStringLiteral("Engineer: A. Engineer"), QStringLiteral("Checker: C. Checker"),
          QStringLiteral("Revision date: 2026-12-17"), QStringLiteral("Page %1 of 8").arg(page)})
      EXPECT_TRUE(text.contains(part)) << "page " << page << ": " << part.toStdString() << "\n" << text.toStdString();
    // The duty's bracket on the figures pages (2, 4, 6 and CP-4's 8), not on
    // the schedule or the charts' pages.
    EXPECT_EQ(text.count(baseBracket), page % 2 == 0 ? 2 : 0) << "page " << page << "\n" << text.toStdString();
    // The report's lines too give flows and pressures in the project's units;
    // the product information of EU 2024/1834 keeps the regulation's.
    text.remove(baseBracket);
    text.remove(QRegularExpression(QStringLiteral("Product information \\(EU 2024/1834\\)[\\s\\S]*Warnings")));
    EXPECT_FALSE(Shows(text, QStringLiteral("m³/s|\\bPa\\b"))) << "page " << page << "\n" << text.toStdString();
  }

  const QString schedule = PdfPageText(pdf, 1);
  for (const char* expected : {"\\(cfm\\)", "\\(InchWg\\)", "SF-1\\s+2\\s+1\\s+Roof plant", "\\d kW \\d-pole",
                               "\\s(meets|fails)\\s"})
    EXPECT_TRUE(Shows(schedule, QString::fromUtf8(expected))) << expected << "\n" << schedule.toStdString();

  const QString fan = PdfPageText(pdf, 2);
  EXPECT_TRUE(Shows(PdfPageText(pdf, 3), QStringLiteral("Flow \\(cfm\\)")));
  for (const char* expected :
       {"Quantity\\s+2\\s", "Location\\s+Roof plant room", "Rating\\s+1.1 kW",
        "Poles\\s+\\d \\(\\d+ rpm synchronous at 50 Hz\\)", "Drive\\s+(Direct|Belt)", "Supply\\s+400 V 3~ 50 Hz",
        "Minimum class\\s+(IE\\d \\(EU 2019/1781\\)|no class required)", "Load at the duty\\s+\\d+ %",
        "Electric input\\s+\\d\\.\\d\\d kW \\(estimated\\)", "Band \\(Hz\\)\\s+63\\s+125\\s+250\\s+500\\s+1k\\s+2k\\s+4k\\s+8k",
        "Lw \\(dB\\)(\\s+\\d+\\.\\d){8}\\n", "LwA\\s+84.4 dB\\(A\\)", "Lw\\s+\\d+\\.\\d dB \\(unweighted\\)",
        "LpA\\s+\\d+\\.\\d dB\\(A\\) at 1.5 m, hemisphere \\(Q = 2\\)",
        "EU ecodesign, Regulation \\(EU\\) 2024/1834 as amended by \\(EU\\) 2025/2481, category D: efficiency "
        "\\d+\\.\\d %, minimum \\d+\\.\\d %,\\s+margin [+-]\\d+\\.\\d points: (meets|fails) \\(estimated from shaft power\\)",
        "ASHRAE 90.1 FEI \\d\\.\\d\\d \\(bare shaft, reference motor and transmission, AMCA 208\\) at the duty, limit "
        "1.00: (meets|fails)",
        "Volume Flow\\s+\\d+\\.\\d\\d\\s+cfm", "Static Pressure\\s+\\d\\.\\d+\\s+InchWg"})
    EXPECT_TRUE(Shows(fan, QString::fromUtf8(expected))) << expected << "\n" << fan.toStdString();

  const auto info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                       QStringLiteral("2"), QString::fromStdString(pdf)});
  ASSERT_TRUE(info);
  const QString infoText = QString::fromUtf8(*info);
  for (const char* expected : {"Title:\\s+Riverside Offices, project 24-117\\n", "Creator:\\s+A. Engineer\\n",
                               "Page\\s+1 size:\\s+84[12](\\.\\d+)? x 595", "Page\\s+2 size:\\s+595(\\.\\d+)? x 84[12]"})
    EXPECT_TRUE(Shows(infoText, QString::fromUtf8(expected))) << expected << "\n" << infoText.toStdString();
  const auto meta = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), QString::fromStdString(pdf)});
  ASSERT_TRUE(meta);
  EXPECT_TRUE(meta->contains("Fan schedule and datasheets")) << meta->toStdString();
}

// The region picks the verdicts of the schedule and the fan pages and the
// paper: Europe EU ecodesign, the IE class and the SFP class against the
// limit class; North America the FEI, not required below 1 hp, on Letter.
TEST(DatasheetRegion, ShowsTheVerdictsOfTheRegionOnItsPaper) {
  if (!HavePopplerTools()) GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo, pdftoppm) not installed";
  struct Case {
    std::optional<TRegion> region;
    TPaperSize paper;
    std::vector<const char*> shown, hidden;  // on the schedule and the first fan's figures page
    const char* landscape;                   // the schedule page's size in points
  };
  const Case cases[] = {
      {TRegion::Europe, TPaperSize::A4,
       {"IE\\s+SFP", "\\sIE\\d\\s", "SFP \\d: (meets|fails)", "Eco-",
        "Motor efficiency class, EU 2019/1781: IE\\d the least required",
        "Specific fan power, EN 16798-3:2017: \\d+ W/\\(m³/s\\), SFP \\d \\(estimated\\); limit SFP 2: (meets|fails)",
        "EU ecodesign, Regulation", "Product information"},
       {"ASHRAE", "FEI\\s+Eco-"},
       "84[12](\\.\\d+)? x 595"},
      {TRegion::NorthAmerica, TPaperSize::Letter,
       {"FEI\\s+FEI", "ASHRAE 90.1 FEI \\d\\.\\d\\d \\(bare shaft"},
       {"EU ecodesign", "Eco-", "SFP", "Product information"},
       "792 x 612"},
  };
  for (const Case& c : cases) {
    TProject project = SubmittalProject();
    project.Settings.Region = c.region;
    project.Settings.SfpLimitClass = 2;
    project.Settings.Paper = c.paper;
    TempFolder folder;
    const std::string pdf = folder / "Region.pdf";
    ASSERT_TRUE(WriteDatasheet(project, SolveRows(project.Rows, kCatalogues, project.Settings), {}, kCatalogues, pdf));
    const QString text = PdfPageText(pdf, 1) + PdfPageText(pdf, 2);
    for (const char* shown : c.shown) EXPECT_TRUE(Shows(text, QString::fromUtf8(shown))) << shown << '\n' << text.toStdString();
    for (const char* hidden : c.hidden)
      EXPECT_FALSE(Shows(text, QString::fromUtf8(hidden))) << hidden << '\n' << text.toStdString();
    const auto info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                         QStringLiteral("1"), QString::fromStdString(pdf)});
    ASSERT_TRUE(info);
    EXPECT_TRUE(Shows(QString::fromUtf8(*info), QStringLiteral("Page\\s+1 size:\\s+") + QString::fromUtf8(c.landscape)))
        << info->toStdString();
  }
}
