// What tarvex-cli writes is safe to show and to parse: catalogue texts cannot
// drive the terminal, JSON is valid UTF-8 and carries no other model's R².
#include <gtest/gtest.h>

#include "cli/TerminalText.h"
#include "common/TextEncoding.h"
#include "tests/cli/CliRun.h"
#include "tests/fan/TempCatalogue.h"

using namespace tarvex;
using tarvex::test::CliRun;
using tarvex::test::RunTool;
using tarvex::test::TempCatalogue;
using tarvex::test::TestData;

namespace {

// A control character other than the tab and line break that the output's own layout uses.
bool HoldsRawControl(const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t' && c != '\n') || byte == 0x7F) return true;
  }
  return text.find("\xC2\x9B") != std::string::npos;
}

}  // namespace

TEST(TerminalText, ControlCharactersAreEscaped) {
  struct Case {
    std::string text, shown;
  };
  const Case cases[] = {
      {"BX-315 m³/s", "BX-315 m³/s"},
      {"\x1b[31mred", "\\x1b[31mred"},
      {"a\tb\nc\r", "a\\x09b\\x0ac\\x0d"},
      {"del\x7f", "del\\x7f"},
      {"csi\xC2\x9B" "2J", "csi\\x9b2J"},
      {"caf\xE9", "caf\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeControls(c.text), c.shown);
}

TEST(TerminalText, CatalogueTextsCannotDriveTheTerminal) {
  TempCatalogue file(
      "[Catalog]\nMaker=Evil\x1b]0;owned\x07 Fans\nRange=\x1b[2J\n"
      "[Fan\x1b[31m]\nModel=400,1400,1000,1800,400,400,1.2\nQa=0.8,1.2,1.6,2.0,2.4\nPs=900,860,780,640,420\n"
      "Pw=1.6\nLw=86,87\n"
      "[Odd]\nModel=400,1400,1000,1800,400,400,1.2\nQa=0.8,1.2,1.6,2.0,2.4\nPs=900,8\x1b[2J,780,640,420\n"
      "Pw=1.6\nLw=86,87\n");
  TempCatalogue schedule("tag,flow,pressure\nAHU\x1b[2J,1.6,780\n", "duty.csv");
  const std::vector<std::string> commands[] = {
      {"models", file.Path()},
      {"find", file.Path(), "1.6", "780"},
      {"rank", file.Path(), "1.6", "780"},
      {"select", file.Path(), "Fan\x1b[31m", "1.6", "780"},
      {"select", file.Path(), "No\x1b[31m", "1.6", "780"},
      {"check", file.Path()},
      {"search", "1.6", "780", file.Path()},
      {"select", file.Path(), "Odd", "1.6", "780"},
  };
  for (const auto& args : commands) {
    const CliRun run = RunTool(args);
    EXPECT_FALSE(HoldsRawControl(run.out)) << args[0] << "\n" << run.out;
    EXPECT_FALSE(HoldsRawControl(run.err)) << args[0] << "\n" << run.err;
  }
  // batch writes CSV, data that keeps its text as it is; its messages are escaped.
  EXPECT_FALSE(HoldsRawControl(RunTool({"batch", file.Path(), schedule.Path()}).err));
  EXPECT_NE(RunTool(commands[0]).out.find("Maker\tEvil\\x1b]0;owned\\x07 Fans\n"), std::string::npos);
  EXPECT_NE(RunTool(commands[1]).out.find("Chosen model\t0\tFan\\x1b[31m\n"), std::string::npos);
}

TEST(Json, TextIsValidUtf8AlsoForAPathThatIsNot) {
  TempCatalogue file(tarvex::test::kExampleCatalogue, "caf\xE9.tfn");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"find", "--json", file.Path(), "1.6", "780"},
        std::vector<std::string>{"select", "--json", file.Path(), "BX-\xFF", "1.6", "780"}}) {
    const CliRun run = RunTool(args);
    EXPECT_TRUE(IsValidUtf8(run.out)) << run.out;
    EXPECT_NE(run.out.find("caf\xEF\xBF\xBD.tfn\""), std::string::npos) << run.out;
  }
}

TEST(Json, R2IsNullWhereThisModelHasNone) {
  const std::string catalogue = TestData("flat-curve.tfn");
  struct Case {
    std::vector<std::string> args;
    std::string r2;  // the start of the value
  };
  const Case cases[] = {
      {{"select", "--json", catalogue, "Curved", "1.6", "780"}, "1,"},  // a cubic through five points
      {{"select", "--json", catalogue, "Flat", "1.6", "780"}, "null"},  // equal pressures: R² not computed
      {{"find", "--json", catalogue, "1.6", "780"}, "null"},            // Flat chosen after Curved was fitted
      {{"select", "--json", catalogue, "Missing", "1.6", "780"}, "null"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunTool(c.args);
    const auto at = run.out.find("\"r2\":");
    ASSERT_NE(at, std::string::npos) << run.out;
    EXPECT_EQ(run.out.substr(at + 5, c.r2.size()), c.r2) << c.args[3] << "\n" << run.out;
  }
  EXPECT_NE(RunTool(cases[3].args).out.find("\"fit_status\":null,\"coefficients\":[]"), std::string::npos);
}
