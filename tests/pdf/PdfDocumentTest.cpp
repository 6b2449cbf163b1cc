// A PDF's objects: every cross-reference entry at its object, and the file
// read by poppler's tools without a warning, its text as written and placed.
#include <gtest/gtest.h>

#include <algorithm>

#include "pdf/PdfChart.h"
#include "pdf/PdfDocument.h"
#include "tests/support/PopplerRun.h"
#include "tests/support/TempFolder.h"

namespace tarvex {
namespace {

using test::RunPoppler;

// Two pages exercising text with non-ASCII characters, right alignment, stroke colour, width and
// dash, a filled rectangle and a chart; the tests below read back its objects and text.
TPdfDocument TwoPages() {
  TPdfDocument document("Review – Lüfter");
  TPdfPage& first = document.AddPage();
  first.Text(50, 60, "Air at 20 °C, 1.2 kg/m³ (µ: Müller)", TPdfFont::HelveticaBold, 12);
  first.Text(400, 100, "right-aligned", TPdfFont::Helvetica, 10, TPdfAlign::Right);
  first.SetStrokeColour({0.8, 0.1, 0.1});
  first.SetLineWidth(1.5);
  first.SetDash({3, 2});
  first.Polyline({{50, 200}, {150, 250}, {250, 210}});
  first.SetDash({});
  first.Rectangle(50, 300, 100, 40, TPdfPaint::FillAndStroke);
  TPdfChart chart(first, 80, 400, 400, 200, {0, 0}, {3.2, 950});
  chart.DrawAxes("Flow (m³/s)", "Pressure (Pa)");
  chart.Curve({{0, 900}, {1, 850}, {2, 600}, {3, 100}}, {0, 0, 1});
  chart.Markers({{1, 840}, {2, 610}}, TPdfMarker::Circle, {0, 0.5, 0});
  // Height and width passed swapped make the second page landscape, while the first keeps the
  // default size that pdfinfo reports as A4.
  TPdfPage& second = document.AddPage(kA4Height, kA4Width);
  // Parentheses and a backslash must come through the string escaping unchanged.
  second.Text(50, 50, "(second) page \\", TPdfFont::Helvetica, 10);
  return document;
}

TEST(PdfDocument, EveryCrossReferenceEntryPointsAtItsObject) {
  const std::string bytes = TwoPages().Bytes();
  // The 10 characters of "startxref\n" are skipped to read the byte offset of the cross-reference
  // table.
  const std::size_t xref = std::stoul(bytes.substr(bytes.rfind("startxref\n") + 10));
  ASSERT_EQ(bytes.compare(xref, 5, "xref\n"), 0);
  const std::vector<std::string> lines = test::Lines(bytes.substr(xref));
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(lines[2], "0000000000 65535 f ");
  int object = 0;
  // In-use entries end in " 00000 n "; the loop stops at the first line that does not, the
  // trailer.
  for (std::size_t i = 3; i < lines.size() && lines[i].ends_with(" 00000 n "); ++i) {
    EXPECT_EQ(lines[i].size(), 19u) << "an entry of 20 bytes with its end of line";
    const std::string header = std::to_string(++object) + " 0 obj\n";
    // An entry's first 10 digits are the byte offset where "N 0 obj" must begin, with objects
    // numbered 1 upward in entry order.
    EXPECT_EQ(bytes.compare(std::stoul(lines[i].substr(0, 10)), header.size(), header), 0) << "object " << object;
  }
  EXPECT_EQ(object, 9);  // catalogue, pages, two faces, information, two pages with their contents
  // Nine objects plus the free object 0 make the trailer's size 10.
  EXPECT_NE(bytes.find("/Size 10 "), std::string::npos);
  // Each page's content compressed, its length as given.
  std::size_t streams = 0;
  // 8 characters skip "/Length " to the number, and 7 characters below skip "stream\n".
  for (std::size_t at = bytes.find("/Length "); at != std::string::npos; at = bytes.find("/Length ", at + 1), ++streams) {
    const std::size_t start = bytes.find("stream\n", at) + 7;
    // Exactly the stated number of bytes must lie between "stream\n" and "\nendstream".
    EXPECT_EQ(bytes.compare(start + std::stoul(bytes.substr(at + 8)), 10, "\nendstream"), 0);
    EXPECT_EQ(bytes.compare(bytes.find(' ', at + 8), 21, " /Filter /FlateDecode"), 0);
  }
  // Only the two pages' contents are streams.
  EXPECT_EQ(streams, 2u);
}

TEST(PdfDocument, PopplerReadsItWithoutAWarningAndTheTextAsWritten) {
  if (!test::HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
  test::TempFolder folder;
  const std::string path = folder / "two.pdf";
  TwoPages().Save(path);

  const auto info = RunPoppler("pdfinfo", path);
  EXPECT_EQ(info.exit, 0);
  EXPECT_EQ(test::PopplerField(info.output, "Pages"), "2") << info.output;
  EXPECT_EQ(test::PopplerField(info.output, "Title"), "Review – Lüfter");
  EXPECT_EQ(test::PopplerField(info.output, "Page size"), "595.28 x 841.89 pts (A4)");
  EXPECT_EQ(info.output.find("Error"), std::string::npos) << info.output;
  EXPECT_EQ(info.output.find("Syntax"), std::string::npos) << info.output;

  // The quote pair splits the argument into the PDF's path and "-", which pdftotext takes as
  // standard output.
  const auto text = RunPoppler("pdftotext -layout", path + "' '-");
  EXPECT_EQ(text.exit, 0);
  for (const char* expected : {"Air at 20 °C, 1.2 kg/m³ (µ: Müller)", "right-aligned", "Flow (m³/s)", "Pressure (Pa)",
                               "(second) page \\"})
    EXPECT_NE(text.output.find(expected), std::string::npos) << expected << " in\n" << text.output;

  // A low resolution keeps rendering fast; success prints nothing, so any output is a warning.
  const auto render = RunPoppler("pdftoppm -r 20 -png", path + "' '" + folder.Path() + "page");
  EXPECT_EQ(render.exit, 0);
  EXPECT_EQ(render.output, "");
}

// The width of the right-aligned text must match the one poppler measures, or its right edge would
// drift off x = 400.
TEST(PdfDocument, RightAlignedTextEndsAtItsPositionAsPopplerMeasuresIt) {
  if (!test::HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
  test::TempFolder folder;
  const std::string path = folder / "right.pdf";
  TPdfDocument document("widths");
  TPdfPage& page = document.AddPage();
  page.Text(400, 100, "Wq°3", TPdfFont::Helvetica, 10, TPdfAlign::Right);
  // Both faces are tried, since the bold widths differ.
  page.Text(400, 130, "Wq°3", TPdfFont::HelveticaBold, 10, TPdfAlign::Right);
  document.Save(path);
  const auto boxes = RunPoppler("pdftotext -bbox", path + "' '-");
  int words = 0;
  for (std::size_t at = boxes.output.find("xMax=\""); at != std::string::npos;
       at = boxes.output.find("xMax=\"", at + 1), ++words)
    EXPECT_NEAR(std::stod(boxes.output.substr(at + 6)), 400, 0.5) << boxes.output;
  // One word per line, so two boxes in all.
  EXPECT_EQ(words, 2);
}

}  // namespace
}  // namespace tarvex
