// search over a folder of small catalogues: the filters, the orders, the
// limit, what --all adds, the output forms and the usage errors.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "selection/Csv.h"
#include "common/NumberConvert.h"
#include "tests/cli/CliRun.h"
#include "tests/fan/GeneratedCatalogue.h"
#include "tests/support/PermissionOverride.h"
#include "common/Format.h"
#include "platform/FileSystem.h"
#include "schedule/core/ProjectFile.h"
#include "schedule/core/RowSolve.h"

using namespace tarvex;
using tarvex::test::CliRun;
using tarvex::test::RunTool;

namespace {

// One model: outlet 0.16 m², 1450 rpm reference, 900..2100 rpm.
std::string Model(const std::string& name, const std::string& ps, const std::string& pw, const std::string& lw) {
  // Every model made here shares five flow points, 0.6 to 1.8, and the search duty's flow of 1.2
  // is the third of them.
  return "[" + name + "]\nModel=400,1450,900,2100,400,400,1.2\nQa=0.6,0.9,1.2,1.5,1.8\nPs=" + ps + "\nPw=" + pw +
         "\nLw=" + lw + "\n\n";
}

// Both catalogues begin with this same header, so their models differ only in the curves passed to
// Model.
constexpr const char* kHeader = "[Catalog]\nMaker=Fixture\nDensity=1.2\nKind=BCC\n\n";
// These are BASE's pressure, power and sound curves; the other models are described in terms of
// them.
const std::string kPs = "700,720,650,520,330", kPw = "0.75,0.95,1.05,1.15,1.2", kLw = "80,81,82,83,85";

// a.tfn: BASE, LOSSY (twice BASE's power); B.TFN: STRONG (more pressure, so
// slower, quieter at the duty), QUIET (BASE 10 dB quieter, 10 % more power),
// and SMALL, whose range ends below the duty's flow.
class Search : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed and the test name go into the folder name, so concurrent runs of different
    // tests do not share files.
    folder = std::filesystem::temp_directory_path() / ("tarvex-search-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    Write("a.tfn", kHeader + Model("BASE", kPs, kPw, kLw) + Model("LOSSY", kPs, "1.5,1.9,2.1,2.3,2.4", kLw));
    // The upper-case name B.TFN checks that the extension is matched regardless of case, since
    // STRONG and QUIET must be found.
    Write("B.TFN", kHeader + Model("STRONG", "900,930,850,700,450", "1.0,1.25,1.4,1.5,1.6", kLw) +
                       Model("QUIET", kPs, "0.825,1.045,1.155,1.265,1.32", "70,71,72,73,75") +
                       "[SMALL]\nModel=200,1450,900,1000,200,200,0.3\nQa=0.1,0.2,0.3\nPs=300,280,200\nPw=0.1,0.12,0.13\n"
                       "Lw=70,71,72\n");
    // A file that is not a catalogue gives no row: with --all only the five models are listed.
    Write("notes.txt", "not a catalogue");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name, std::ios::binary) << text; }

  // Options go first; every run then ends with the duty, 1.2 and 600, followed by the fixture
  // folder.
  CliRun Run(std::vector<std::string> args) {
    args.insert(args.begin(), "search");
    args.insert(args.end(), {"1.2", "600", folder.string()});
    return RunTool(args);
  }
  // The CSV records after the header.
  std::vector<TCsvRecord> Rows(std::vector<std::string> args) {
    // The first CSV record is the header. It is dropped, and empty output is flagged because it
    // means the run failed.
    args.push_back("--csv");
    const CliRun run = Run(args);
    std::vector<TCsvRecord> rows = ReadCsv(run.out);
    EXPECT_FALSE(rows.empty()) << run.err;
    if (!rows.empty()) rows.erase(rows.begin());
    return rows;
  }
  std::vector<std::string> Models(const std::vector<std::string>& args) {
    std::vector<std::string> models;
    // Field 1 is the model and field 0 the catalogue.
    for (const auto& row : Rows(args)) models.push_back(row.Fields[1]);
    return models;
  }

  std::filesystem::path folder;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(Search, SortsByEachKeyBestFirst) {
  // SMALL never appears without --all, because its speed range cannot reach the duty.
  EXPECT_EQ(Models({}), (Names{"BASE", "STRONG", "QUIET", "LOSSY"}));  // power, lowest first
  struct Case {
    const char* key;
    std::size_t column;  // in the CSV
    bool highestFirst;
  };
  // These are the CSV columns each sort key must order by: deviation 2, speed 3, power 4,
  // efficiency 5, sound 6, FEI 7.
  const Case cases[] = {{"power", 4, false}, {"efficiency", 5, true}, {"fei", 7, true},
                        {"sound", 6, false}, {"speed", 3, false},     {"deviation", 2, false}};
  for (const auto& c : cases) {
    const auto rows = Rows({"--sort", c.key});
    ASSERT_EQ(rows.size(), 4u) << c.key;
    for (std::size_t i = 1; i < rows.size(); ++i) {
      // Adjacent rows are compared, so ties are allowed but any reversal in the chosen direction
      // fails.
      const double before = StrToFloat(rows[i - 1].Fields[c.column]), after = StrToFloat(rows[i].Fields[c.column]);
      EXPECT_TRUE(c.highestFirst ? before >= after : before <= after) << c.key << " row " << i;
    }
  }
  // QUIET is 10 dB below BASE and so leads by sound; STRONG reaches the duty at a lower speed and
  // so leads by speed.
  EXPECT_EQ(Models({"--sort", "sound"}).front(), "QUIET");
  EXPECT_EQ(Models({"--sort", "speed"}).front(), "STRONG");
}

TEST_F(Search, FiltersKeepWhatPassesAndAllTellsWhyTheOthersDoNot) {
  struct Case {
    std::vector<std::string> args;
    Names kept;
  };
  // With two filters a model must pass both: only STRONG is under both 1.0 kW and 80 dB.
  const Case cases[] = {
      {{"--max-sound", "75"}, {"QUIET"}},
      {{"--min-efficiency", "60"}, {"BASE", "STRONG", "QUIET"}},
      {{"--min-fei", "1.3"}, {"BASE", "STRONG", "QUIET"}},
      {{"--max-speed-fraction", "0.65"}, {"STRONG"}},
      {{"--max-power", "0.98"}, {"BASE"}},
      {{"--max-power", "1.0", "--max-sound", "80"}, {"STRONG"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Models(c.args), c.kept) << c.args[0];

  std::map<std::string, std::string> status;
  // With --all every model gets a row, and its last field says why it was dropped, or "Ready".
  for (const auto& row : Rows({"--all", "--max-sound", "75", "--limit", "1"})) status[row.Fields[1]] = row.Fields.back();
  EXPECT_EQ(status["QUIET"], "Ready");
  EXPECT_EQ(status["SMALL"], "Speed range error");
  EXPECT_EQ(status["BASE"], "sound 81.4 dB above the limit of 75");
  EXPECT_NE(status["LOSSY"].find("above the limit of 75"), std::string::npos) << status["LOSSY"];
  // Five rows: the four models that can reach the duty plus SMALL.
  EXPECT_EQ(status.size(), 5u);

  // With --all, the rows past the limit are still listed; the third row's reason names the limit.
  const auto limited = Rows({"--all", "--limit", "2"});
  ASSERT_EQ(limited.size(), 5u);
  EXPECT_EQ(limited[2].Fields.back(), "beyond --limit 2");
  EXPECT_EQ(Models({"--limit", "2"}), (Names{"BASE", "STRONG"}));
}

TEST_F(Search, OutputFormsAndExitStatus) {
  const CliRun text = Run({"--limit", "1"});
  EXPECT_EQ(text.exit, 0) << text.err;
  EXPECT_EQ(text.out.substr(0, text.out.find('\n')),
            "Catalogue  Model    Speed    Power    Eff   Sound   FEI  Motor  Status Warnings");
  // The catalogue column shows the file name without its extension, as "a".
  EXPECT_EQ(text.out.substr(text.out.find('\n') + 1, 13), "a          BA");

  const CliRun json = Run({"--json", "--limit", "1"});
  EXPECT_EQ(json.out.substr(0, 2), "[{");
  for (const char* key : {"\"catalogue\":\"", "a.tfn\",\"model\":\"BASE\"", "\"kept\":true,\"reason\":null",
                          "\"fei_total\":", "\"motor_kw\":", "\"warnings\":["})
    EXPECT_NE(json.out.find(key), std::string::npos) << key << "\n" << json.out;

  // Nothing passes a 0.1 kW limit, which gives exit 1 and a sentence on standard output.
  const CliRun none = Run({"--max-power", "0.1"});
  EXPECT_EQ(none.exit, 1);
  EXPECT_NE(none.out.find("No model passes the search\n"), std::string::npos) << none.out;
}

TEST_F(Search, UnreadableCatalogueIsReportedAndTheSearchGoesOn) {
  // The missing file is reported on standard error, yet the next catalogue is still searched; the
  // run exits 1 because of the report.
  const CliRun run = RunTool({"search", "--csv", "1.2", "600", (folder / "missing.tfn").string(), (folder / "a.tfn").string()});
  EXPECT_EQ(run.exit, 1);
  EXPECT_NE(run.err.find("missing.tfn: File not found"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find(",BASE,"), std::string::npos) << run.out;
  // A path that does not exist as a folder also ends with exit 1.
  const CliRun empty = RunTool({"search", "1.2", "600", (folder / "nothing").string()});
  EXPECT_EQ(empty.exit, 1);
}

TEST_F(Search, FolderEntriesThatCannotBeReadAreReportedNotSkipped) {
  const std::string fifo = (folder / "x.tfn").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // opened for reading, it would block the search
  // y.tfn is a link to a file that does not exist, and z.tfn links to itself, which makes a loop.
  std::filesystem::create_symlink("nowhere.tfn", folder / "y.tfn");
  std::filesystem::create_symlink("z.tfn", folder / "z.tfn");
  const std::filesystem::path locked = folder / "locked";
  std::filesystem::create_directory(locked);
  // The folder is made unreadable so that listing it fails, which the second run below checks
  // directly.
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  const test::WithoutPermissionOverride obeyPermissions;
  const CliRun run = Run({"--csv"});
  EXPECT_EQ(run.exit, 1);
  for (const std::string& text : {fifo + ": File not found (not a regular file)\n",
                                 (folder / "y.tfn").string() + ": File not found\n",
                                 (folder / "z.tfn").string() + ": File not found (too many levels of symbolic links)\n"})
    EXPECT_NE(run.err.find(text), std::string::npos) << text << run.err;
  EXPECT_NE(run.out.find(",BASE,"), std::string::npos) << run.out;

  // Given as its own argument, the unreadable folder must be reported in one line while a.tfn is
  // still searched.
  const CliRun unlisted = RunTool({"search", "1.2", "600", locked.string(), (folder / "a.tfn").string()});
  EXPECT_EQ(unlisted.exit, 1);
  EXPECT_EQ(unlisted.err, locked.string() + ": cannot be listed (permission denied)\n");
  EXPECT_NE(unlisted.out.find("BASE"), std::string::npos) << unlisted.out;
}

TEST_F(Search, BadOptionValuesAreUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* text;
  };
  const Case cases[] = {
      {{"--sort", "weight"}, "unknown --sort 'weight'; valid: power, efficiency, fei, sound, speed, deviation, bep"},
      {{"--limit", "0"}, "--limit must be a whole number of at least 1"},
      {{"--limit", "many"}, "--limit must be a whole number of at least 1"},
      {{"--max-power", "-1"}, "--max-power must lie between 0 and 1000000 kW, not -1"},
      {{"--max-power", "1e300"}, "--max-power must lie between 0 and 1000000 kW"},
      {{"--max-sound", "301"}, "--max-sound must lie between 0 and 300 dB"},
      {{"--min-efficiency", "101"}, "--min-efficiency must lie between 0 and 100 %"},
      {{"--min-fei", "1e308"}, "--min-fei must lie between 0 and 10"},
      {{"--max-speed-fraction", "11"}, "--max-speed-fraction must lie between 0.01 and 10"},
      {{"--max-sound", "loud"}, "--max-sound 'loud' is not a number"},
      {{"--json", "--csv"}, "give --json or --csv, not both"},
      {{"--humidity", "150", "--temperature", "20"}, "Relative humidity (%) must lie between 0 and 100"},
  };
  for (const auto& c : cases) {
    const CliRun run = Run(c.args);
    // Usage errors exit with 2, distinct from the 1 given when nothing passes or a file cannot be
    // read.
    EXPECT_EQ(run.exit, 2) << c.text;
    EXPECT_NE(run.err.find(c.text), std::string::npos) << run.err;
  }
  // --sort belongs only to search, so rank refuses it as a usage error.
  EXPECT_EQ(RunTool({"rank", "--sort", "power", "x.tfn", "1", "2"}).exit, 2);  // a search option only
}

namespace {

// A project whose rules are given, written to a file of the test's own.
std::string RulesProject(const TProjectSettings& settings) {
  // Only the settings are filled in, since search reads only the rules from the project.
  TProject project;
  project.Settings = settings;
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("tarvex-rules-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                             ".tarvex"))
                               .string();
  WriteProject(project, path);
  return path;
}

}  // namespace

// search --rules takes the project's rules as its filters and order, so its
// first result is the model the schedule chooses for the same duty over the
// same catalogues; an option given on the command line wins.
TEST(SearchRules, FirstResultIsTheSchedulesChoice) {
  // The literal "/" is joined to the macro at compile time, so TARVEX_CATALOGUES must expand to a
  // string literal.
  const std::string catalogues = TARVEX_CATALOGUES "/";
  const struct {
    TBestBy by;
    double flow, pressure;
    std::optional<double> maxLwA;
    double maxSpeedFraction;
  } cases[] = {
      {TBestBy::LowestPower, 2.2, 480, std::nullopt, 1.0},  {TBestBy::HighestEfficiency, 1.0, 480, std::nullopt, 1.0},
      {TBestBy::NearestBep, 3.2, 650, std::nullopt, 1.0},   {TBestBy::LowestLwA, 1.6, 400, std::nullopt, 1.0},
      {TBestBy::NominalFlow, 0.8, 150, std::nullopt, 1.0},  {TBestBy::LowestPower, 1.8, 850, 95, 0.8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(BestByName(c.by) + std::string(" ") + std::to_string(c.flow));
    TProjectSettings settings;
    settings.Rules.BestBy = c.by;
    settings.Rules.MaxLwA = c.maxLwA;
    settings.Rules.MaxSpeedFraction = c.maxSpeedFraction;
    const std::string project = RulesProject(settings);
    TScheduleRow row;
    row.Flow = c.flow;
    row.Pressure = c.pressure;
    // SolveRow gives the schedule's choice for the same duty and catalogues, and it must be Ready
    // to compare against.
    const TRowResult chosen = SolveRow(row, catalogues, settings);
    ASSERT_TRUE(chosen.Ready) << chosen.Status;
    // %g prints the duty in its short form, for example 2.2 and 480, as a user would type it.
    const CliRun run = RunTool({"search", "--rules", project, "--csv", Format("%g", c.flow),
                                Format("%g", c.pressure), catalogues});
    // The project file is removed before the assertions that can end the loop, so a failure does
    // not leave it behind.
    std::filesystem::remove(project);
    EXPECT_EQ(run.exit, 0) << run.err;
    const std::vector<TCsvRecord> rows = ReadCsv(run.out);
    ASSERT_GT(rows.size(), 1u) << run.err;
    // The CSV's catalogue field holds a path, and only its base name is compared with the
    // schedule's catalogue.
    EXPECT_EQ(ExtractBaseName(rows[1].Fields[0]), chosen.Catalogue);
    EXPECT_EQ(rows[1].Fields[1], chosen.Model);
  }

  // --sort and a filter given win over the project's.
  TProjectSettings loud;
  loud.Rules.BestBy = TBestBy::LowestLwA;
  // A sound limit of 10 rejects every model, so this project alone passes nothing.
  loud.Rules.MaxLwA = 10;
  const std::string project = RulesProject(loud);
  // The project's other rules stay: a speed fraction of 1 and an FEI of 1.
  const CliRun lowest =
      RunTool({"search", "--max-speed-fraction", "1", "--min-fei", "1", "--csv", "2.2", "480", catalogues});
  const CliRun overridden =
      RunTool({"search", "--rules", project, "--sort", "power", "--max-sound", "300", "--csv", "2.2", "480", catalogues});
  const CliRun ruled = RunTool({"search", "--rules", project, "2.2", "480", catalogues});
  std::filesystem::remove(project);
  // Equal output shows that --sort power and --max-sound 300 replaced the project's order and
  // limit while its other rules still applied.
  EXPECT_EQ(overridden.out, lowest.out);
  EXPECT_EQ(ruled.exit, 1);
  EXPECT_NE(ruled.out.find("No model passes the search"), std::string::npos) << ruled.out;

  // A project that cannot be read is said, with its path.
  const CliRun missing = RunTool({"search", "--rules", "/nowhere/Plant.tarvex", "2.2", "480", catalogues});
  EXPECT_EQ(missing.exit, 1);
  // The error names the program, the command, the path and the reason.
  EXPECT_EQ(missing.err, "tarvex-cli search: /nowhere/Plant.tarvex: cannot be read: there is no such file\n");
}

// Without --all, search solves only the models whose speeds can reach the
// duty's flow and holds only the best results within the limit: what it lists
// is, row for row and figure for figure, the head of what --all lists, over
// the shipped catalogues and a generated catalogue of 1,000 models.
TEST(SearchKept, ListsTheHeadOfWhatAllLists) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("tarvex-kept-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(folder);
  // The shipped catalogues are copied so that the generated catalogue can be added beside them.
  for (const auto& entry : std::filesystem::directory_iterator(TARVEX_CATALOGUES))
    std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
  {
    std::ofstream generated(folder / "Generated.tfn");
    tarvex::test::WriteGeneratedCatalogue(generated, 1000);
  }
  // Counts every occurrence of what in text; the search resumes one character after each match.
  const auto count = [](const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  // Three duties, two orders and two limits give twelve comparisons, and limit 100000 leaves no
  // limit in effect.
  for (const auto& [flow, pressure] : {std::pair{"1.2", "400"}, {"1.0", "480"}, {"4", "900"}})
    for (const char* sort : {"power", "sound"})
      for (const char* limit : {"1", "100000"}) {
        SCOPED_TRACE(std::string(flow) + " " + pressure + " --sort " + sort + " --limit " + limit);
        const CliRun listed = RunTool({"search", "--csv", "--sort", sort, "--limit", limit, flow, pressure, folder});
        const CliRun all =
            RunTool({"search", "--all", "--csv", "--sort", sort, "--limit", limit, flow, pressure, folder});
        EXPECT_EQ(listed.exit, all.exit);
        const std::vector<TCsvRecord> head = ReadCsv(listed.out), every = ReadCsv(all.out);
        ASSERT_LE(head.size(), every.size());
        // Row 0 is the header in both outputs, and every later row must match field for field.
        for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(head[i].Fields, every[i].Fields) << "row " << i;
        // and nothing that --all keeps is missing after it
        const std::string listedJson =
            RunTool({"search", "--json", "--sort", sort, "--limit", limit, flow, pressure, folder}).out;
        const std::string allJson =
            RunTool({"search", "--all", "--json", "--sort", sort, "--limit", limit, flow, pressure, folder}).out;
        // Every row of the plain listing must be one that --all marks kept: the number of "kept"
        // entries in the plain listing equals the number of kept:true entries in the --all
        // listing.
        EXPECT_EQ(count(listedJson, "\"kept\":"), count(allJson, "\"kept\":true"));
        // The plain JSON has one row for each CSV record after the header.
        EXPECT_EQ(count(listedJson, "\"kept\":"), head.size() - 1);
      }
  std::filesystem::remove_all(folder);
}
