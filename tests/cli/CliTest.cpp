/*
 * Runs tarvex-cli in the test process through RunTool and checks each command's output, exit code
 * and messages. Most tests share the Cli fixture, a temporary catalogue holding the example models
 * plus two faulty sections, Broken and Gappy; the others build their own catalogue text. The cases
 * keep one pattern of exit codes: 0 for success or help, 1 when a file or its data fails, and 2
 * for usage errors such as bad arguments, units or options. Further tests cover check's warnings,
 * numbers beyond the range of a double, the help texts and the README's command list.
 */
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
  // Broken has a seven-value Model line and a single Qa list. Gappy has a speed with a trailing
  // space and an empty Pt item, and check reports both.
  TempCatalogue file{std::string(kExampleCatalogue) +
                     "\n[Broken]\nModel=1,2,3,4,0,0,5\nQa=1,2\n\n[Gappy]\nSpeed=900 ,1450\nQa=0.4,0.6,0.8\nPt=900,,700\n"};
  const std::string& path() const { return file.Path(); }
};

}  // namespace

// The report opens with the maker in brackets and the model, then gives one line per figure with
// its unit.
TEST_F(Cli, SelectReportsTheWindowsNineLines) {
  const CliRun run = RunTool({"select", path(), "BX-315", "1", "480"});
  EXPECT_EQ(run.exit, 0) << run.err;
  EXPECT_NE(run.out.find("[Example Air Movers]  BX-315\nFan Speed\t1450\trpm\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Nominal Flow\t0.95\tm³/s\n"), std::string::npos);
}

TEST_F(Cli, JsonCarriesTheFiguresAndTheReport) {
  const CliRun run = RunTool({"find", "--json", path(), "1.6", "780"});
  EXPECT_EQ(run.exit, 0) << run.err;
  // find picks BX-400 as item 1 with status 0, and the JSON also carries the report lines and the
  // coefficients.
  for (const char* key : {"\"model\":\"BX-400\"", "\"status\":0", "\"status_text\":\"Ready\"", "\"index\":1",
                          "\"report\":[\"Fan Speed\\t", "\"coefficients\":[", "\"nominal_flow\":1.6"})
    EXPECT_NE(run.out.find(key), std::string::npos) << key << "\n" << run.out;
  const CliRun browse = RunTool({"browse", path(), "BX-315", "--json"});
  // browse without a speed gives root_speed as null.
  EXPECT_NE(browse.out.find("\"root_speed\":null"), std::string::npos) << browse.out;
}

TEST_F(Cli, ModelsListsTheHeaderAndModels) {
  const CliRun run = RunTool({"models", path(), "--json"});
  EXPECT_EQ(run.exit, 0);
  EXPECT_NE(run.out.find("\"kind\":\"BCC\""), std::string::npos) << run.out;
  // Models are listed in file order, faulty sections included.
  EXPECT_NE(run.out.find("\"models\":[\"BX-315\",\"BX-400\",\"Broken\",\"Gappy\"]"), std::string::npos) << run.out;
}

TEST_F(Cli, SpeedPassesThePressureThroughTheWholePascalFormat) {
  const CliRun run = RunTool({"speed", path(), "BX-315", "0.8", "1000", "--json"});
  EXPECT_EQ(run.exit, 0) << run.err;
  // 13 is the length of "root_speed": so stod starts at the number.
  const auto at = run.out.find("\"root_speed\":");
  ASSERT_NE(at, std::string::npos);
  const double root = std::stod(run.out.substr(at + 13));
  EXPECT_NEAR(root, 1000, 1.0);  // the typed speed, moved a little by the whole-pascal pressure
  EXPECT_NE(root, 1000);
  // The speed field holds 1150, not the typed 1000.
  EXPECT_NE(run.out.find("\"speed\":1150"), std::string::npos) << run.out;
}

TEST_F(Cli, FaultsGiveStatusAndExitCodes) {
  struct Case {
    std::vector<std::string> args;
    int exit;
    const char* text;  // in stdout or stderr
  };
  // Faults of the file, the model or the data exit 1; bad arguments, commands and options exit 2;
  // help exits 0. Each text may appear on either stream.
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
  // Qa holds x, which fails number conversion when the model is loaded.
  TempCatalogue bad("[Catalog]\n[M]\nQa=1,x\nPs=1,2\n");
  const CliRun run = RunTool({"select", bad.Path(), "M", "1", "100"});
  EXPECT_EQ(run.exit, 1);
  // The message is one stderr line, prefixed with the tool and the command, and it names the
  // section and the key.
  EXPECT_EQ(run.err, "tarvex-cli select: [M] Qa: 'x' is not a valid floating point value\n");
}

TEST_F(Cli, CheckListsEveryFault) {
  const CliRun run = RunTool({"check", path()});
  EXPECT_EQ(run.exit, 1);
  // Gappy's '900 ' and its empty Pt item read as 0, and so does its missing Pw list.
  for (const char* fault : {"[Broken]: Bad area specification...", "[Broken]: Data error",
                            "[Gappy]: Speed item 1 '900 ' reads as 0", "[Gappy]: Pt item 2 '' reads as 0",
                            "[Gappy]: no Pw values: read as 0"})
    EXPECT_NE(run.out.find(fault), std::string::npos) << fault << "\n" << run.out;
  // A sound model is not mentioned at all.
  EXPECT_EQ(run.out.find("[BX-315]"), std::string::npos) << run.out;
}

TEST_F(Cli, RankPutsFindsChoiceFirst) {
  const CliRun run = RunTool({"rank", path(), "1.6", "780"});
  const auto header = run.out.find('\n');
  // The first row after the header starts with BX-400, the model find chose for the same duty.
  EXPECT_EQ(run.out.substr(header + 1, 6), "BX-400") << run.out;
}

TEST_F(Cli, UnitOptionsConvertTheGivenNumbersToBaseUnits) {
  const CliRun base = RunTool({"select", path(), "BX-315", "1", "480", "--json"});
  // Unit names are matched without regard to letter case, and options may come before the path.
  // 1000 L/S and 0.48 kPa equal 1 m³/s and 480 Pa, so the JSON must match the base run exactly.
  const CliRun litres = RunTool({"select", "--flow-unit", "L/S", "--pressure-unit", "kPa", path(), "BX-315", "1000",
                                 "0.48", "--json"});
  EXPECT_EQ(litres.exit, 0) << litres.err;
  EXPECT_EQ(litres.out, base.out);
  // speed accepts rpm as its speed unit.
  const CliRun rpm = RunTool({"speed", path(), "BX-315", "0.8", "1000", "--speed-unit", "rpm"});
  EXPECT_EQ(rpm.exit, 0) << rpm.err;
  const CliRun bad = RunTool({"find", path(), "1", "480", "--flow-unit", "furlong"});
  EXPECT_EQ(bad.exit, 2);
  // An unknown unit is refused with the list of valid units.
  EXPECT_NE(bad.err.find("valid: m³/s (cms)"), std::string::npos) << bad.err;
  EXPECT_EQ(RunTool({"models", path(), "--flow-unit", "cms"}).exit, 2);  // models takes no units
}

TEST_F(Cli, UnitsListsTheTable) {
  const CliRun one = RunTool({"units", "utAirFlowPrim", "--json"});
  EXPECT_EQ(one.exit, 0);
  // The first 119 characters hold the kind, its ordinal and name, and the first unit with its
  // label and identifier.
  EXPECT_EQ(one.out.substr(0, 119),
            "[{\"kind\":\"utAirFlowPrim\",\"ordinal\":1,\"name\":\"Air Flow - Primary\",\"units\":[{\"index\":0,\"label\":\"m³/s\","
            "\"identifier\":\"cms\"");
  const CliRun all = RunTool({"units"});
  // The full listing gives each kind with its ordinal in parentheses.
  EXPECT_NE(all.out.find("utWaterPressDrop (55)"), std::string::npos);
  EXPECT_EQ(RunTool({"units", "utNothing"}).exit, 2);
}

// Values that a load silently replaces, or never reads, were passed as "No
// faults found"; they are warnings, which fail the check only with --strict.
TEST(CliCheck, WarnsOfValuesReadAsDefaultsOrNeverRead) {
  // Each section holds values that the loader replaces with a default, ignores, or reads in an
  // unexpected way. Keyed spells Drive and Spectrum in forms that must raise no warning.
  TempCatalogue file(
      "[Catalog]\nDensity=1,2\nKind=centrifugal\nDrive=Chain\n"
      "[Loose]\nRefSpeed=1450.0\nDiameter=400mm\nQaNom=1,6\nQa=0.4,0.8,1.2\nPs=300,250,150\nPw=0.5\nLw=80\n"
      "Drive=Belts\nSpectrum=80,82,84,80,76,72,68\n"
      "[Keyed]\nDrive=belt\nSpectrum=0,1,2,3,4,3,2,1\nQa=0.4,0.8,1.2\nPs=300,250,150\nPw=0.5\nLw=80\n"
      "[Far]\nModel=400,1400,900,2100,400,400,9\nQa=0.8,1.2,1.6\nPs=300,250,150\nPw=0.5\nLw=80\n"
      "Spectrum=4000,0,0,0,0,0,0,0\n"
      "[Down]\nQa=1.2,0.8,0.4\nPs=150,250,300\nPw=0.5\nLw=80\n"
      "[Speeds]\nModel=400,1400,900,2100,400,400,1.2\nSpeed=0,-900,1450,1150,2500\nQa=0.8,1.2,1.6\n"
      "Ps=300,250,150\nPw=0.5\nLw=80\n"
      "[speeds]\nQa=1,2\nPs=1,2\n"
      "[Twice]\nQa=0.4,0.8,1.2\nPs=300,250,150\nPw=0.5\nqa=9,9,9\nLw=80\n"
      "[Magic]\nQa=0.4,0.8,1.2\nPs=300,250,150\nPw=0.001\nLw=80\n");
  const CliRun run = RunTool({"check", file.Path()});
  // Warnings alone leave the exit code at 0.
  EXPECT_EQ(run.exit, 0) << run.out << run.err;
  // Each warning names the section, the value as written and what it is read as. Density 1,2 is
  // read as 1.2, while QaNom 1,6 falls back to point 2.
  const char* warnings[] = {
      "[Catalog]: warning: Density '1,2' is not a number: read as 1.2",
      "[Catalog]: warning: Kind 'centrifugal' is none of None, FCC, BCC, Prop, Axial, Radial, Mixed: read as None",
      "[Loose]: warning: RefSpeed '1450.0' is not an integer: read as 1360",
      "[Loose]: warning: Diameter '400mm' is not a number: read as 500",
      "[Loose]: warning: QaNom '1,6' is not a number: read as point 2 (0.8)",
      "[Catalog]: warning: Drive 'Chain' is neither Direct nor Belt: read as if absent",
      "[Loose]: warning: Drive 'Belts' is neither Direct nor Belt: read as if absent",
      "[Loose]: warning: Spectrum holds 7 values, not 8: read as if absent",
      "[Far]: warning: Model nominal flow 9 lies outside the flows: read as point 2 (1.2)",
      // Read beside a Model list as without one.
      "[Far]: warning: Spectrum item 1 (4000) is not a level from -200 to 200 dB: read as if absent",
      "[Down]: warning: Qa item 2 (0.8) is not above the one before: the flows must increase",
      "[Speeds]: warning: Speed item 1 (0) is not a speed",
      "[Speeds]: warning: Speed item 2 (-900) is not a speed",
      "[Speeds]: warning: Speed item 2 (-900) does not increase",
      "[Speeds]: warning: Speed item 4 (1150) does not increase",
      "[Speeds]: warning: Speed item 5 (2500) is above the highest allowed speed 2100 rpm",
      "[speeds]: warning: the section name repeats [Speeds] (letter case aside): this section is never read",
      "[Twice]: warning: key qa repeats: only the first is read",
      "[Magic]: warning: fan efficiency reaches ",
      "No faults found, but warnings\n",
  };
  for (const char* warning : warnings) EXPECT_NE(run.out.find(warning), std::string::npos) << warning << "\n" << run.out;
  // The lower-case repeat of Speeds is skipped, so its values raise no warnings of their own.
  EXPECT_EQ(run.out.find("[speeds]: warning: Speed"), std::string::npos) << "a repeated section is not checked again";
  EXPECT_EQ(run.out.find("[Keyed]: warning"), std::string::npos) << "Drive and Spectrum are known keys";
  // --strict turns the warnings into exit 1. models does not take --strict and refuses it with
  // exit 2.
  EXPECT_EQ(RunTool({"check", "--strict", file.Path()}).exit, 1);
  EXPECT_EQ(RunTool({"models", "--strict", file.Path()}).exit, 2);
}

TEST(CliCheck, WarningsLeaveFaultsFaultsAndACleanCatalogueClean) {
  // A catalogue with no warnings passes --strict with exactly one line of output.
  TempCatalogue clean("[Catalog]\nMaker=M\nKind=BCC\n[A]\nModel=315,1450,900,2100,300,250,0.95\n"
                      "Speed=900,1450,2100\nQa=0.4,0.8,1.2\nPs=800,700,450\nPw=0.8,1.0,1.1\nLw=80\n");
  const CliRun good = RunTool({"check", "--strict", clean.Path()});
  EXPECT_EQ(good.exit, 0);
  EXPECT_EQ(good.out, "No faults found\n");
  // Kind=odd is only a warning, M is a conversion fault and Huge is a data overflow. The faults
  // decide the exit code, and no pass line is written.
  TempCatalogue both("[Catalog]\nKind=odd\n[M]\nQa=1,x\nPs=1,2\n[Huge]\nQa=1e300,2e300\nPs=100,50\nPw=1\n");
  const CliRun run = RunTool({"check", both.Path()});
  EXPECT_EQ(run.exit, 1);
  EXPECT_NE(run.out.find("[M]: 'x' is not a valid floating point value"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("[Huge]: Data error: data beyond the range of numbers\n"), std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("No faults found"), std::string::npos) << run.out;
}

// A duty that is out of range, or whose figures go beyond the range of numbers
// on a sound model, is a usage error naming it; no output holds NaN or infinity.
TEST_F(Cli, DutyBeyondTheRangeOfNumbersIsAUsageError) {
  struct Case {
    std::vector<std::string> args;
    const char* text;
  };
  // 1e309 overflows a double, and 1e-400 and -1e-999 underflow it. 1e308 kPa is 1e311 Pa, past the
  // largest double (about 1.8e308). The duty cases parse, but the figures computed from them
  // overflow.
  const Case cases[] = {
      {{"select", path(), "BX-315", "1e309", "480"}, "FLOW '1e309' is out of range"},
      {{"select", path(), "BX-315", "1e-400", "480"}, "FLOW '1e-400' is out of range"},
      {{"find", path(), "1", "-1e-999"}, "PRESSURE '-1e-999' is out of range"},
      {{"select", "--pressure-unit", "kPa", path(), "BX-315", "1", "1e308"}, "PRESSURE '1e308' is out of range"},
      {{"select", path(), "BX-315", "1e308", "1"}, "the duty FLOW '1e308' PRESSURE '1' gives figures beyond"},
      {{"rank", path(), "1e308", "1"}, "the duty FLOW '1e308' PRESSURE '1' gives figures beyond"},
      {{"rank", "--json", path(), "-1e308", "1"}, "the duty FLOW '-1e308' PRESSURE '1' gives figures beyond"},
      {{"find", path(), "1e308", "1"}, "the duty FLOW '1e308' PRESSURE '1' gives figures beyond"},
      {{"speed", path(), "BX-315", "1", "1e300"}, "SPEED '1e300' is too high: the pressure at it is beyond"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.exit, 2) << c.text << "\n" << run.out << run.err;
    EXPECT_NE(run.err.find(c.text), std::string::npos) << c.text << "\n" << run.err;
    // A refused duty writes nothing to stdout.
    EXPECT_EQ(run.out, "") << c.text;
  }
}

TEST_F(Cli, BatchRowBeyondTheRangeOfNumbersFailsInItsStatus) {
  TempCatalogue schedule("tag,flow,pressure\nAHU-1,1.0,480\nAHU-2,1e308,1\n", "duties.csv");
  // A bad row does not stop the batch: AHU-1 is still selected, and the run exits 1.
  const CliRun run = RunTool({"batch", path(), schedule.Path()});
  EXPECT_EQ(run.exit, 1);
  EXPECT_NE(run.out.find("\nAHU-1,1,480,BX-315,1450,"), std::string::npos) << run.out;
  // The flow 1e308 is echoed as 1e+308, while the status quotes the values as typed, with
  // lower-case flow and pressure.
  EXPECT_NE(run.out.find("\nAHU-2,1e+308,1,"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("the duty flow '1e308' pressure '1' gives figures beyond the range of numbers\n"),
            std::string::npos)
      << run.out;
  // No figure in the output may be written as nan or inf.
  for (const char* bad : {"nan", "inf"}) EXPECT_EQ(run.out.find(bad), std::string::npos) << run.out;
}

// Data that overflow are the catalogue's fault: "Data error", exit 1, not a usage error.
TEST(CliData, CatalogueBeyondTheRangeOfNumbersIsADataError) {
  TempCatalogue file("[Catalog]\n[Huge]\nQa=1e300,2e300,3e300\nPs=100,90,50\nPw=1\nLw=80\n");
  // browse, select and rank each report the overflow as a data fault on stdout with exit 1, not as
  // a usage error.
  for (const auto& args : std::vector<std::vector<std::string>>{{"browse", file.Path(), "Huge"},
                                                                {"select", file.Path(), "Huge", "2e300", "80"},
                                                                {"rank", file.Path(), "2e300", "80"}}) {
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.exit, 1) << args[0] << "\n" << run.out << run.err;
    EXPECT_NE(run.out.find("Data error"), std::string::npos) << args[0] << "\n" << run.out;
    for (const char* bad : {"nan", "NAN", "inf", "INF"}) EXPECT_EQ(run.out.find(bad), std::string::npos) << run.out;
  }
}

TEST_F(Cli, SpeedThatIsNotAPositiveNumberIsAUsageError) {
  struct Case {
    const char* speed;
    const char* text;
  };
  // Zero, a negative number and negative zero are all refused. 1e200 is positive, but the pressure
  // at that speed overflows.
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
  // Each list ends with an option and its unit, so args[size - 2] is the option and args[0] is the
  // command it does not apply to.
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
  // Each command must appear in the overall help on a line indented by two spaces and followed by
  // a space.
  for (const char* command : {"models", "select", "speed", "browse", "find", "rank", "check", "batch", "units"})
    EXPECT_NE(tool.out.find(std::string("\n  ") + command + ' '), std::string::npos) << command;
  struct Case {
    const char* command;
    std::vector<const char*> texts;  // output columns, JSON keys, header lines
  };
  // For each command, lists texts its help must hold: output columns, JSON keys or header lines.
  const Case cases[] = {
      {"models", {"Maker, Range, Description", "JSON keys: maker, range, description, version, density, kind, models"}},
      {"select", {"nine lines", "JSON keys: catalogue, maker, model, status, status_text, speed, root_speed", "r2"}},
      {"find", {"Chosen model", "No model qualifies for the duty", "index", "qualified"}},
      {"rank", {"Model, Deviation (m³/s), Speed (rpm), Power (kW), Eff (%), Sound (dB), FEI (total),\nMotor (kW), Status", "qualified"}},
      {"batch",
       {"\n  tag,flow,pressure\n",
        "\n  tag,flow (UNIT),pressure (UNIT),model,speed (rpm),power (kW),efficiency (%),sound (dB),\n"
        "  fei total,fei static,motor (kW),speed fraction,bep flow ratio,warnings,status\n"}},
      {"units", {"JSON: an array of objects with the keys kind, ordinal, name, units"}},
      {"check", {"CATALOGUE [SECTION]: fault", "--strict"}},
  };
  for (const auto& c : cases) {
    const CliRun run = RunTool({c.command, "--help"});
    EXPECT_EQ(run.exit, 0);
    for (const char* text : c.texts) EXPECT_NE(run.out.find(text), std::string::npos) << c.command << ": " << text;
  }
  // speed takes no pressure unit, so its help must not offer one.
  EXPECT_EQ(RunTool({"speed", "--help"}).out.find("--pressure-unit"), std::string::npos);
}

TEST(CliReadme, ListsEveryCommand) {
  std::ifstream file(std::string(TARVEX_SOURCE_DIR) + "/README.md");
  const std::string readme{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const auto section = readme.find("## tarvex-cli");
  ASSERT_NE(section, std::string::npos);
  // The section runs from its heading to the next level-two heading. If there is none, npos minus
  // section is so large that substr takes the rest of the file.
  const std::string text = readme.substr(section, readme.find("\n## ", section + 1) - section);
  // Each command must appear as tarvex-cli followed by its name and a space.
  for (const char* command : {"models", "select", "speed", "browse", "find", "rank", "check", "batch", "units"})
    EXPECT_NE(text.find(std::string("tarvex-cli ") + command + ' '), std::string::npos) << command;
}
