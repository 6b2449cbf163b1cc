// find, rank and batch answer a duty by one rule: rank's first row is find's
// choice, batch's row is find's answer, and each says when no model qualifies.
#include <gtest/gtest.h>

#include "tests/cli/CliRun.h"
#include "tests/fan/TempCatalogue.h"

using tarvex::test::CliRun;
using tarvex::test::RunTool;
using tarvex::test::TempCatalogue;
using tarvex::test::TestData;

namespace {

// The value is wrapped in double quotes so it matches a JSON string value, for example "BX-400".
std::string Quoted(const std::string& text) { return '"' + text + '"'; }

// The second line of batch's output: the row of the one duty.
std::string BatchRow(const std::string& catalogue, const std::string& flow, const std::string& pressure) {
  // The schedule is one duty tagged A; a header line plus one data row gives batch a single row to
  // answer.
  TempCatalogue schedule("tag,flow,pressure\nA," + flow + "," + pressure + "\n", "duty.csv");
  const std::string out = RunTool({"batch", catalogue, schedule.Path()}).out;
  // The first line of batch's output is a header, so the row starts after the first newline and
  // runs to the next one.
  const auto start = out.find('\n') + 1;
  return out.substr(start, out.find('\n', start) - start);
}

}  // namespace

TEST(ModelChoice, FindRankAndBatchGiveOneAnswer) {
  const TempCatalogue example(tarvex::test::kExampleCatalogue);
  // This catalogue has a header section but no model sections, so nothing can be found: model "",
  // index -1.
  const TempCatalogue empty("[Catalog]\nMaker=Fixture Fans\n");
  struct Case {
    std::string catalogue, flow, pressure;
    std::string model;  // find's choice
    int index;          // its place in the catalogue
    bool qualified;
    std::string status;
  };
  // Each case fixes find's choice; rank's first row and batch's row are then checked against that
  // same choice.
  const Case cases[] = {
      {example.Path(), "1.6", "780", "BX-400", 1, true, "Ready"},
      // the best model's Model list is rejected: it cannot be loaded, so the
      // next best answers (it once answered "Data error" with exit 1)
      {TestData("rejected-best.tfn"), "1.6", "780", "Good", 0, true, "Ready"},
      // the best model's listed speed is negative, below its lowest speed: a
      // model within its limits goes first
      {TestData("negative-speeds.tfn"), "1.6", "780", "Good", 0, true, "Ready"},
      // no model qualifies: the first model stays loaded
      {TestData("negative-speeds.tfn"), "100", "780", "Good", 0, false, "Speed range error"},
      {empty.Path(), "1", "480", "", -1, false, "Fan model not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catalogue + " " + c.flow + " " + c.pressure);
    // Only a qualified, Ready answer exits 0. The speed-range case and the empty catalogue both
    // expect 1.
    const int exit = c.qualified && c.status == "Ready" ? 0 : 1;
    const CliRun find = RunTool({"find", "--json", c.catalogue, c.flow, c.pressure});
    EXPECT_EQ(find.exit, exit) << find.err;
    // When no model qualifies, "index" is null even though a model is still named, as "Good" is in
    // the speed-range case.
    for (const std::string& key : {"\"model\":" + Quoted(c.model), "\"status_text\":" + Quoted(c.status),
                                   std::string("\"qualified\":") + (c.qualified ? "true" : "false"),
                                   "\"index\":" + (c.qualified ? std::to_string(c.index) : "null")})
      EXPECT_NE(find.out.find(key), std::string::npos) << key << "\n" << find.out;

    const CliRun findText = RunTool({"find", c.catalogue, c.flow, c.pressure});
    // The text form starts with a tab-separated "Chosen model" line, or with the single no-qualify
    // sentence.
    const std::string firstLine = c.qualified ? "Chosen model\t" + std::to_string(c.index) + "\t" + c.model + "\n"
                                              : "No model qualifies for the duty\n";
    EXPECT_EQ(findText.out.substr(0, firstLine.size()), firstLine) << findText.out;

    const CliRun rank = RunTool({"rank", "--json", c.catalogue, c.flow, c.pressure});
    EXPECT_EQ(rank.exit, exit);
    // Only the empty catalogue has no model name, and for it rank prints an empty JSON array.
    if (c.model.empty()) {
      EXPECT_EQ(rank.out, "[]\n");
    } else {
      const std::string rankStart = "[{\"model\":" + Quoted(c.model);
      EXPECT_EQ(rank.out.substr(0, rankStart.size()), rankStart) << rank.out;
      // The first row is taken as the text up to its first closing brace, so status and qualified
      // are read from rank's first row only.
      const auto firstRow = rank.out.substr(0, rank.out.find('}'));
      EXPECT_NE(firstRow.find("\"status_text\":" + Quoted(c.status)), std::string::npos) << firstRow;
      EXPECT_NE(firstRow.find(std::string("\"qualified\":") + (c.qualified ? "true" : "false")), std::string::npos);
    }
    // The text form of rank prints the no-qualify sentence exactly when find's choice did not
    // qualify.
    const bool rankSaysNone =
        RunTool({"rank", c.catalogue, c.flow, c.pressure}).out.find("No model qualifies for the duty") !=
        std::string::npos;
    EXPECT_EQ(rankSaysNone, !c.qualified);

    const std::string row = BatchRow(c.catalogue, c.flow, c.pressure);
    // For the empty catalogue the model field is empty, for example "A,1,480,,".
    const std::string rowStart = "A," + c.flow + "," + c.pressure + "," + c.model + ",";
    EXPECT_EQ(row.substr(0, rowStart.size()), rowStart) << row;
    // Batch puts a prefix before the status of an unqualified choice, for example "No model
    // qualifies for the duty: Speed range error".
    const std::string status = c.qualified ? c.status : "No model qualifies for the duty: " + c.status;
    // The status is the row's last field, after its final comma.
    EXPECT_EQ(row.substr(row.rfind(',') + 1), status) << row;
  }
}

TEST(ModelChoice, UnreadableNumberFailsOneModelInRankAndTheRowInBatch) {
  const std::string catalogue = TestData("unreadable-number.tfn");
  const std::string fault = "[Unreadable] Pw: 'O.8' is not a valid floating point value";

  const CliRun rank = RunTool({"rank", catalogue, "1.6", "780"});
  EXPECT_EQ(rank.exit, 0) << rank.err;
  // The line after the header starts with "Small", which places that model first in the ranking.
  EXPECT_EQ(rank.out.substr(rank.out.find('\n') + 1, 5), "Small") << rank.out;
  EXPECT_NE(rank.out.find("\nLarge "), std::string::npos) << rank.out;
  EXPECT_NE(rank.out.find("\nUnreadable "), std::string::npos) << rank.out;
  // The faulty model stays in the list, and its fault is printed on a line of its own.
  EXPECT_NE(rank.out.find(fault + "\n"), std::string::npos) << rank.out;
  const CliRun rankJson = RunTool({"rank", "--json", catalogue, "1.6", "780"});
  // In JSON, the model that cannot be read has null for every figure, status 5 and the fault as
  // its status text.
  EXPECT_NE(rankJson.out.find("{\"model\":\"Unreadable\",\"deviation\":null,\"speed\":null,\"power\":null,"
                              "\"efficiency\":null,\"sound\":null,\"status\":5,\"status_text\":\"" +
                              fault + "\""),
            std::string::npos)
      << rankJson.out;

  // The duty's one row keeps its tag and duty, leaves every field between them and the status
  // empty, and ends with the fault.
  EXPECT_EQ(BatchRow(catalogue, "1.6", "780"), "A,1.6,780,,,,,,,,,,,,,," + fault);

  // Unlike rank and batch, find stops on the fault: exit 1, with the message on standard error
  // after the program and command name.
  const CliRun find = RunTool({"find", catalogue, "1.6", "780"});
  EXPECT_EQ(find.exit, 1);
  EXPECT_EQ(find.err, "tarvex-cli find: " + fault + "\n");
}

// rank once listed a model with a rejected Model list with speed, power and
// FEI, and "qualified": true; it cannot be loaded, so it comes last, bare.
TEST(ModelChoice, RankListsAModelThatCannotBeLoadedLastWithoutFigures) {
  const CliRun rank = RunTool({"rank", "--json", TestData("rejected-best.tfn"), "1.6", "780"});
  EXPECT_EQ(rank.exit, 0) << rank.err;
  // The last JSON row is found by searching backwards for the start of a row.
  const std::string last = rank.out.substr(rank.out.rfind("{\"model\""));
  // The first 149 characters run from the row's start through "qualified":false. fei_total comes
  // later in the row and is checked on its own.
  EXPECT_EQ(last.substr(0, 149),
            "{\"model\":\"Rejected\",\"deviation\":null,\"speed\":null,\"power\":null,\"efficiency\":null,"
            "\"sound\":null,\"status\":5,\"status_text\":\"Data error\",\"qualified\":false")
      << rank.out;
  EXPECT_NE(last.find("\"fei_total\":null"), std::string::npos) << last;
}

TEST(ModelChoice, RankNamesTheKeyOfAnUnreadableNumber) {
  struct Case {
    const char* lines;  // of the model section
    const char* fault;
  };
  const Case cases[] = {
      {"Speed=900,x\nQa=1,2\nPs=1,2", "Speed: 'x' is not a valid integer value"},
      {"Qa=1,y\nPs=1,2", "Qa: 'y' is not a valid floating point value"},
      {"Qa=1,2\nPt=5,z", "Pt: 'z' is not a valid floating point value"},
      {"Qa=1,2\nPs=5,z", "Ps: 'z' is not a valid floating point value"},
      {"Qa=1,2\nPs=5,4\nPw=w", "Pw: 'w' is not a valid floating point value"},
      {"Qa=1,2\nPs=5,4\nPw=1\nLw=l", "Lw: 'l' is not a valid floating point value"},
  };
  for (const auto& c : cases) {
    // Each case builds a one-model catalogue with section M and exactly one value that cannot be
    // read.
    const TempCatalogue catalogue(std::string("[Catalog]\n[M]\n") + c.lines + "\n");
    const CliRun rank = RunTool({"rank", catalogue.Path(), "1", "4"});
    // M is still listed as a row of the ranking despite the fault.
    EXPECT_NE(rank.out.find(std::string("\nM ")), std::string::npos) << rank.out;
    // The fault line names the section in brackets and then the key whose value failed, for
    // example "[M] Qa: 'y' ...".
    EXPECT_NE(rank.out.find(std::string("[M] ") + c.fault + "\n"), std::string::npos) << c.lines << "\n" << rank.out;
  }
}
