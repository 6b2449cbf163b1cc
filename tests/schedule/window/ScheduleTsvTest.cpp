// Tab-separated cells as spreadsheets copy them.
#include <gtest/gtest.h>

#include "schedule/window/ScheduleTsv.h"

using namespace tarvex;

// Each case pairs pasted text with the rows of cells ReadTsv must return; streaming the raw text
// after a failed comparison names the case that broke.
TEST(ReadTsv, SplitsLinesAndCellsAndUnquotesAsSpreadsheetsWrite) {
  struct Case {
    const char* text;
    std::vector<QStringList> cells;
  };
  // No rows for empty text; CRLF and LF both end a row; two tabs keep an empty cell; a quoted cell
  // holds tabs and breaks, with doubled quotes read as one.
  const std::vector<Case> cases = {
      {"", {}},
      {"SF-01\t2\r\nSF-02\t3\r\n", {{"SF-01", "2"}, {"SF-02", "3"}}},
      {"a\t\tc\n", {{"a", "", "c"}}},
      {"last line without a break", {{"last line without a break"}}},
      {"\"two\nlines\"\t\"tab\there\"\t\"say \"\"hi\"\"\"\n", {{"two\nlines", "tab\there", "say \"hi\""}}},
      {"5\" duct\tx\n", {{"5\" duct", "x"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadTsv(QString::fromUtf8(c.text)), c.cells) << c.text;
}
