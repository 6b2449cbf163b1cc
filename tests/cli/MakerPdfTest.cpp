// The maker's PDFs read back: catalogue build --review, a page a model with
// its speeds, R² and deviations; catalogue info --pdf, the same figures as
// the text with the estimates marked, every page headed and numbered.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/cli/CliRun.h"
#include "tests/support/PopplerRun.h"
#include "tests/support/TempFolder.h"

namespace tarvex::test {
namespace {

// The text of a page (0: all), as pdftotext lays it out; a warning fails.
std::string PageText(const std::string& pdf, int page = 0) {
  // A page of 0 leaves the range empty, so pdftotext reads the whole document; page 2 adds " -f 2
  // -l 2", which makes the first and last page both 2.
  const std::string pages = page ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
  // The '-' passed after the path is pdftotext's output file, so the text comes back in the run's
  // output rather than in a file.
  const PopplerRun run = RunPoppler("pdftotext -layout" + pages, pdf + "' '-");
  EXPECT_EQ(run.exit, 0) << run.output;
  return run.output;
}

int PageCount(const std::string& pdf) {
  const PopplerRun run = RunPoppler("pdfinfo", pdf);
  EXPECT_EQ(run.exit, 0) << run.output;
  // pdfinfo can report a damaged file and still exit 0, so the output is also searched for the
  // word "Error".
  EXPECT_EQ(run.output.find("Error"), std::string::npos) << run.output;
  const std::string pages = PopplerField(run.output, "Pages");
  // A missing "Pages" field gives 0 rather than a std::stoi exception, so the page-count
  // assertions fail with a readable message.
  return pages.empty() ? 0 : std::stoi(pages);
}

void ExpectAll(const std::string& text, const std::vector<std::string>& expected) {
  // Each piece is checked on its own, so one failure names the missing piece and prints the whole
  // text around it.
  for (const std::string& piece : expected) EXPECT_NE(text.find(piece), std::string::npos) << piece << " in\n" << text;
}

TEST(MakerPdf, ReviewHasAPageAModelWithItsSpeedsFitAndDeviations) {
  // Both PDF checks run pdftotext and pdfinfo, so the test is skipped rather than failed where
  // they are absent.
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
  TempFolder folder;
  const CliRun run = RunTool({"catalogue", "build", std::string(TARVEX_SOURCE_DIR) + "/examples/rig-tests.csv", "-o",
                              folder / "VX.tfn", "--maker", "Lüfterbau Süd", "--review", folder / "review.pdf"});
  ASSERT_EQ(run.exit, 0) << run.err;
  // The tool's own page count is checked first; pdfinfo then confirms the file really holds that
  // many pages.
  EXPECT_NE(run.out.find("Wrote the review " + (folder / "review.pdf") + ": 3 pages\n"), std::string::npos) << run.out;
  ASSERT_EQ(PageCount(folder / "review.pdf"), 3);
  // The model of the second page, tested at three speeds, as the text reports it.
  const std::string page = PageText(folder / "review.pdf", 2);
  // Page 2 carries one model: its name, maker, fit, the three speeds it was tested at, each
  // plotted quantity and the page footer.
  ExpectAll(page, {"VX-400", "Lüfterbau Süd", "18 test points at 3 speeds", "reference speed 1950 rpm",
                   "R² (static pressure) 0.9999", "1170 rpm", "1450 rpm", "1950 rpm", "Static pressure (Pa)",
                   "Shaft power (kW)", "Volume flow (m³/s)", "Page 2 of 3"});
  // A model that belongs on another page must not appear here, so each page shows exactly one
  // model.
  EXPECT_EQ(page.find("VX-355"), std::string::npos);
}

TEST(MakerPdf, ReviewMarksThePointWrittenAtTheWrongSpeed) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
  TempFolder folder;
  const CliRun run = RunTool({"catalogue", "build", TestData("rig-wrong-speed.csv"), "-o", folder / "KX.tfn",
                              "--review", folder / "review.pdf"});
  // The build fails with exit 1 because of the bad row, yet the review is still written, and it is
  // read whole below.
  EXPECT_EQ(run.exit, 1);
  const std::string text = PageText(folder / "review.pdf");
  // Row 11 (1950 rpm as written) lies far beyond the tolerance.
  const std::vector<std::string> lines = Lines(text);
  // Exactly one line must have 11 as its first word, 1950 as its second and "beyond" as its last,
  // for example "11 1950 ... beyond".
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) {
                            std::istringstream words(line);
                            std::string row, speed, last;
                            words >> row >> speed;
                            // The loop reads to the end, so last ends up holding the line's final
                            // word.
                            for (std::string word; words >> word;) last = word;
                            return row == "11" && speed == "1950" && last == "beyond";
                          }),
            1)
      << text;
}

TEST(MakerPdf, InformationGivesTheTextsFiguresWithTheEstimatesMarkedOnNumberedPages) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
  TempFolder folder;
  const std::string catalogue = std::string(TARVEX_CATALOGUES) + "/Keldor.tfn";
  // The same query runs with and without --pdf, so the text output serves as the reference for the
  // PDF's figures.
  const CliRun text = RunTool({"catalogue", "info", catalogue, "KAX-400", "--speeds", "100,50"});
  const CliRun pdf = RunTool({"catalogue", "info", catalogue, "KAX-400", "--speeds", "100,50", "--pdf", folder / "i.pdf"});
  ASSERT_EQ(pdf.exit, 0) << pdf.err;
  const int pages = PageCount(folder / "i.pdf");
  ASSERT_GE(pages, 1);
  // Every page, not only the first, must repeat the model and maker and carry its own "Page n of
  // N" footer.
  for (int page = 1; page <= pages; ++page)
    ExpectAll(PageText(folder / "i.pdf", page),
              {"KAX-400", "Keldor", "Page " + std::to_string(page) + " of " + std::to_string(pages)});
  const std::string all = PageText(folder / "i.pdf");
  ExpectAll(all, {"Product information (EU 2024/1834)", "Part-load information (EU 2024/1834), at 1.2 kg/m³",
                  "Curve: 50 % of the inherent speed, 1460 rpm", "Electric power (kW, estimated)",
                  "Efficiency (%, estimated)", "Verdict: "});
  // Every figure of the text's product information and part-load rows, and
  // each estimated item marked so.
  std::istringstream lines(text.out);
  int estimated = 0;
  for (std::string line; std::getline(lines, line);) {
    // Estimates are counted before the digit filter below, so a marked line counts even when it
    // does not start with a digit.
    if (line.ends_with("\testimated")) ++estimated;
    // Only lines that start with a digit are figure rows; the cast to unsigned char keeps
    // std::isdigit defined for bytes above 127.
    if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
    std::istringstream fields(line);
    // Each tab-separated field only has to occur somewhere in the PDF text, not on a matching
    // line.
    for (std::string figure; std::getline(fields, figure, '\t');) EXPECT_NE(all.find(figure), std::string::npos) << figure;
  }
  // This guards the comparison below, which would pass trivially as 0 equals 0 if the text marked
  // no estimates.
  EXPECT_GT(estimated, 0);
  const std::vector<std::string> pdfLines = Lines(all);
  // The PDF marks an estimate with a trailing " estimated" where the text uses a tab, and the two
  // counts must be equal.
  EXPECT_EQ(std::count_if(pdfLines.begin(), pdfLines.end(),
                          [](const std::string& line) { return line.ends_with(" estimated"); }),
            estimated)
      << all;
}

}  // namespace
}  // namespace tarvex::test
