#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/cli/CliRun.h"
#include "tests/fan/TempCatalogue.h"

using namespace tarvex;
using tarvex::test::kExampleCatalogue;
using tarvex::test::TempCatalogue;
using tarvex::test::RunTool;
using tarvex::test::CliRun;

namespace {

class Cli : public ::testing::Test {
 protected:
  TempCatalogue file{std::string(kExampleCatalogue) +
                     "\n[Broken]\nModel=1,2,3,4,0,0,5\nQa=1,2\n\n[Gappy]\nSpeed=900 ,1450\nQa=0.4,0.6,0.8\nPt=900,,700\n"};
  const std::string& path() const { return file.Path(); }
};

}  // namespace

TEST_F(Cli, SelectReportsTheWindowsNineLines) {
  const CliRun run = RunTool({"select", path(), "BX-315", "1", "480"});
  EXPECT_EQ(run.exit, 0) << run.err;
  EXPECT_NE(run.out.find("[Example Air Movers]  BX-315\nFan Speed\t1450\trpm\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Nominal Flow\t0.95\tm³/s\n"), std::string::npos);
}

TEST_F(Cli, JsonCarriesTheFiguresAndTheReport) {
  const CliRun run = RunTool({"find", "--json", path(), "1.6", "780"});
  EXPECT_EQ(run.exit, 0) << run.err;
  for (const char* key : {"\"model\":\"BX-400\"", "\"status\":0", "\"status_text\":\"Ready\"", "\"index\":1",
                          "\"report\":[\"Fan Speed\\t", "\"coefficients\":[", "\"nominal_flow\":1.6"})
    EXPECT_NE(run.out.find(key), std::string::npos) << key << "\n" << run.out;
  const CliRun browse = RunTool({"browse", path(), "BX-315", "--json"});
  EXPECT_NE(browse.out.find("\"root_speed\":null"), std::string::npos) << browse.out;
}

TEST_F(Cli, ModelsListsTheHeaderAndModels) {
  const CliRun run = RunTool({"models", path(), "--json"});
  EXPECT_EQ(run.exit, 0);
  EXPECT_NE(run.out.find("\"kind\":\"BCC\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"models\":[\"BX-315\",\"BX-400\",\"Broken\",\"Gappy\"]"), std::string::npos) << run.out;
}

TEST_F(Cli, SpeedPassesThePressureThroughTheWholePascalFormat) {
  const CliRun run = RunTool({"speed", path(), "BX-315", "0.8", "1000", "--json"});
  EXPECT_EQ(run.exit, 0) << run.err;
  const auto at = run.out.find("\"root_speed\":");
  ASSERT_NE(at, std::string::npos);
  const double root = std::stod(run.out.substr(at + 13));
  EXPECT_NEAR(root, 1000, 1.0);  // the typed speed, moved a little by the whole-pascal pressure
  EXPECT_NE(root, 1000);
  EXPECT_NE(run.out.find("\"speed\":1150"), std::string::npos) << run.out;
}

TEST_F(Cli, FaultsGiveStatusAndExitCodes) {
  struct Case {
    std::vector<std::string> args;
    int exit;
    const char* text;  // in stdout or stderr
  };
  const Case cases[] = {
      {{"select", "", "BX-315", "1", "480"}, 1, "File not found"},
      {{"select", path(), "nothing", "1", "480"}, 1, "Fan model not found"},
      {{"select", path(), "Broken", "1", "480"}, 1, "Bad area specification..."},
      {{"select", path(), "BX-315", "one", "480"}, 2, "FLOW 'one' is not a number"},
      {{"select", path(), "BX-315"}, 2, "wrong number of arguments"},
      {{"frobnicate"}, 2, "unknown command"},
      {{"models", path(), "--xml"}, 2, "unknown option"},
      {{}, 2, "Usage: tarvex-cli"},
      {{"--help"}, 0, "batch CATALOGUE SCHEDULE.csv"},
      {{"rank", "--help"}, 0, "Usage: tarvex-cli rank [--json] [--flow-unit U]"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.exit, c.exit) << c.text;
    EXPECT_NE((run.out + run.err).find(c.text), std::string::npos) << c.text << "\n" << run.out << run.err;
  }
}

TEST_F(Cli, ConversionErrorIsOneLineAndExitOne) {
  TempCatalogue bad("[Catalog]\n[M]\nQa=1,x\nPs=1,2\n");
  const CliRun run = RunTool({"select", bad.Path(), "M", "1", "100"});
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(run.err, "tarvex-cli select: [M] Qa: 'x' is not a valid floating point value\n");
}

TEST_F(Cli, CheckListsEveryFault) {
  const CliRun run = RunTool({"check", path()});
  EXPECT_EQ(run.exit, 1);
  for (const char* fault : {"[Broken]: Bad area specification...", "[Broken]: Data error",
                            "[Gappy]: Speed item 1 '900 ' reads as 0", "[Gappy]: Pt item 2 '' reads as 0",
                            "[Gappy]: no Pw values: read as 0"})
    EXPECT_NE(run.out.find(fault), std::string::npos) << fault << "\n" << run.out;
  EXPECT_EQ(run.out.find("[BX-315]"), std::string::npos) << run.out;
}

TEST_F(Cli, RankPutsFindsChoiceFirst) {
  const CliRun run = RunTool({"rank", path(), "1.6", "780"});
  const auto header = run.out.find('\n');
  EXPECT_EQ(run.out.substr(header + 1, 6), "BX-400") << run.out;
}

TEST_F(Cli, UnitOptionsConvertTheGivenNumbersToBaseUnits) {
  const CliRun base = RunTool({"select", path(), "BX-315", "1", "480", "--json"});
  const CliRun litres = RunTool({"select", "--flow-unit", "L/S", "--pressure-unit", "kPa", path(), "BX-315", "1000",
                                 "0.48", "--json"});
  EXPECT_EQ(litres.exit, 0) << litres.err;
  EXPECT_EQ(litres.out, base.out);
  const CliRun rpm = RunTool({"speed", path(), "BX-315", "0.8", "1000", "--speed-unit", "rpm"});
  EXPECT_EQ(rpm.exit, 0) << rpm.err;
  const CliRun bad = RunTool({"find", path(), "1", "480", "--flow-unit", "furlong"});
  EXPECT_EQ(bad.exit, 2);
  EXPECT_NE(bad.err.find("valid: m³/s (cms)"), std::string::npos) << bad.err;
  EXPECT_EQ(RunTool({"models", path(), "--flow-unit", "cms"}).exit, 2);  // models takes no units
}

TEST_F(Cli, UnitsListsTheTable) {
  const CliRun one = RunTool({"units", "utAirFlowPrim", "--json"});
  EXPECT_EQ(one.exit, 0);
  EXPECT_EQ(one.out.substr(0, 119),
            "[{\"kind\":\"utAirFlowPrim\",\"ordinal\":1,\"name\":\"Air Flow - Primary\",\"units\":[{\"index\":0,\"label\":\"m³/s\","
            "\"identifier\":\"cms\"");
  const CliRun all = RunTool({"units"});
  EXPECT_NE(all.out.find("utWaterPressDrop (55)"), std::string::npos);
  EXPECT_EQ(RunTool({"units", "utNothing"}).exit, 2);
}

TEST_F(Cli, SpeedThatIsNotAPositiveNumberIsAUsageError) {
  struct Case {
    const char* speed;
    const char* text;
  };
  const Case cases[] = {
      {"0", "SPEED must be a positive number, not '0'"},
      {"-1450", "SPEED must be a positive number, not '-1450'"},
      {"-0", "SPEED must be a positive number, not '-0'"},
      {"1e200", "SPEED '1e200' is too high: the pressure at it is beyond the range of numbers"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunTool({"speed", path(), "BX-315", "0.8", c.speed});
    EXPECT_EQ(run.exit, 2) << c.speed << "\n" << run.out;
    EXPECT_NE(run.err.find(c.text), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << c.speed;
  }
}

TEST_F(Cli, UnitOptionsThatACommandIgnoresAreUsageErrors) {
  const std::vector<std::string> cases[] = {
      {"find", path(), "1", "480", "--speed-unit", "rpm"},
      {"rank", path(), "1", "480", "--speed-unit", "rpm"},
      {"batch", path(), "schedule.csv", "--speed-unit", "rpm"},
      {"select", path(), "BX-315", "1", "480", "--speed-unit", "rpm"},
      {"speed", path(), "BX-315", "0.8", "1000", "--pressure-unit", "kPa"},
      {"browse", path(), "BX-315", "--flow-unit", "l/s"},
  };
  for (const auto& args : cases) {
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.exit, 2) << args[0] << " " << args[args.size() - 2];
    EXPECT_NE(run.err.find(args[args.size() - 2] + " does not apply to " + args[0]), std::string::npos) << run.err;
  }
}

TEST_F(Cli, HelpNamesEveryCommandAndWhatEachWrites) {
  const CliRun tool = RunTool({"--help"});
  for (const char* command : {"models", "select", "speed", "browse", "find", "rank", "check", "batch", "units"})
    EXPECT_NE(tool.out.find(std::string("\n  ") + command + ' '), std::string::npos) << command;
  struct Case {
    const char* command;
    std::vector<const char*> texts;  // output columns, JSON keys, header lines
  };
  const Case cases[] = {
      {"models", {"Maker, Range, Description", "JSON keys: maker, range, description, version, density, kind, models"}},
      {"select", {"nine lines", "JSON keys: catalogue, maker, model, status, status_text, speed, root_speed", "r2"}},
      {"find", {"Chosen model", "No model qualifies for the duty", "index", "qualified"}},
      {"rank", {"Model, Deviation (m³/s), Speed (rpm), Power (kW), Eff (%), Sound (dB), Status", "qualified"}},
      {"batch",
       {"\n  tag,flow,pressure\n",
        "\n  tag,flow (UNIT),pressure (UNIT),model,speed (rpm),power (kW),efficiency (%),sound (dB),status\n"}},
      {"units", {"JSON: an array of objects with the keys kind, ordinal, name, units"}},
      {"check", {"CATALOGUE [MODEL]: fault"}},
  };
  for (const auto& c : cases) {
    const CliRun run = RunTool({c.command, "--help"});
    EXPECT_EQ(run.exit, 0);
    for (const char* text : c.texts) EXPECT_NE(run.out.find(text), std::string::npos) << c.command << ": " << text;
  }
  EXPECT_EQ(RunTool({"speed", "--help"}).out.find("--pressure-unit"), std::string::npos);
}

TEST(CliReadme, ListsEveryCommand) {
  std::ifstream file(std::string(TARVEX_SOURCE_DIR) + "/README.md");
  const std::string readme{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const auto section = readme.find("## tarvex-cli");
  ASSERT_NE(section, std::string::npos);
  const std::string text = readme.substr(section, readme.find("\n## ", section + 1) - section);
  for (const char* command : {"models", "select", "speed", "browse", "find", "rank", "check", "batch", "units"})
    EXPECT_NE(text.find(std::string("tarvex-cli ") + command + ' '), std::string::npos) << command;
}
