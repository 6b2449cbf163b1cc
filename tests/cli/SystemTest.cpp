// Sets of fans, part load and annual energy on the command line: the figures
// are the schedule's for the same row, search and find judge one fan's share,
// and values that cannot be used are usage errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "schedule/core/RowSolve.h"
#include "selection/Csv.h"
#include "selection/SystemOutput.h"
#include "tests/cli/CliRun.h"

using namespace tarvex;
using tarvex::test::CliRun;
using tarvex::test::RunTool;

namespace {

// The catalogue directory, from a string-literal macro, with a trailing slash so file names can be
// appended.
const std::string kCatalogues = TARVEX_CATALOGUES "/";
// Load percent:hours; 876 + 2628 + 5256 = 8760 hours, one 365-day year.
const std::string kProfile = "100:876,75:2628,50:5256";

// A 2+1 parallel set of KAX-500 on a VAV curve with an offset of 150 Pa.
TScheduleRow SetRow(std::string scope, std::string catalogue, std::string model) {
  // Mirrors kSetOptions: two fans in parallel plus redundancy, a 150 Pa offset and the same
  // profile, so the schedule row and the command line describe one duty.
  TScheduleRow row;
  row.Flow = 3.2;
  row.Pressure = 400;
  row.Scope = std::move(scope);
  row.Catalogue = std::move(catalogue);
  row.Model = std::move(model);
  row.Set = {2, TArrangement::Parallel, true};
  row.Offset = 150;
  row.Profile = LoadProfileFromText(kProfile);
  return row;
}

// The command-line form of SetRow, plus the 0.3 GBP price the first test also gives the schedule
// settings.
const std::vector<std::string> kSetOptions = {"--parallel", "2", "--redundant", "--offset", "150",
                                              "--profile", kProfile, "--price", "0.3", "--currency", "GBP"};

// Takes args by value and returns the extended copy, so one base command can be reused with
// different options.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The lines of out from the one that starts with first, count of them.
std::vector<std::string> LinesFrom(const std::string& out, const std::string& first, std::size_t count) {
  std::vector<std::string> lines;
  std::size_t at = out.find("\n" + first);
  while (at != std::string::npos && lines.size() < count) {
    // A last line with no newline yields end = npos; substr then takes the rest and the loop
    // stops.
    const std::size_t end = out.find('\n', at + 1);
    lines.push_back(out.substr(at + 1, end - at - 1));
    at = end;
  }
  return lines;
}

}  // namespace

TEST(CliSystem, SelectWritesTheSchedulesFiguresForTheSameRow) {
  TProjectSettings settings;
  settings.Price = {0.3, "GBP"};
  const TScheduleRow input = SetRow("", "Keldor", "KAX-500");
  // The schedule solve is the reference: the CLI must print exactly the lines that SetLines,
  // PartLoadRow and AnnualLines build from the same result.
  const TRowResult row = SolveRow(input, kCatalogues, settings);
  ASSERT_TRUE(row.Ready && row.System) << row.Status;
  const TSystemSelection& system = *row.System;
  ASSERT_TRUE(system.Annual.Energy);
  const std::vector<std::string> select = {"select", kCatalogues + "Keldor.tfn", "KAX-500", "3.2", "400"};

  const CliRun text = RunTool(With(select, kSetOptions));
  ASSERT_EQ(text.exit, 0) << text.err;
  std::vector<std::string> expected = SetLines(input.Set, system);
  EXPECT_EQ(LinesFrom(text.out, "Fans\t", expected.size()), expected);
  expected = PartLoadHeading();
  // Only the first line that PartLoadRow gives for each step is compared.
  for (const auto& point : system.PartLoad) expected.push_back(PartLoadRow(point).front());
  EXPECT_EQ(LinesFrom(text.out, "Load %\t", expected.size()), expected);
  expected = AnnualLines(system.Annual, settings.Price);
  EXPECT_EQ(LinesFrom(text.out, "Annual energy (estimated)\t", expected.size()), expected);

  const CliRun json = RunTool(With(With(select, kSetOptions), {"--json"}));
  ASSERT_EQ(json.exit, 0) << json.err;
  const auto document = nlohmann::json::parse(json.out);
  // Exact equality: the JSON must carry the schedule's own doubles, not rounded text.
  EXPECT_EQ(document["annual"]["energy_kwh"].get<double>(), *system.Annual.Energy);
  EXPECT_EQ(document["annual"]["cost"].get<double>(), *AnnualCost(system.Annual, 0.3));
  EXPECT_EQ(document["annual"]["currency"], "GBP");
  // The set block reports 3 fans running for the 2+1 set.
  EXPECT_EQ(document["set"]["shared"]["running"], 3);
  ASSERT_EQ(document["part_load"].size(), system.PartLoad.size());
  for (std::size_t i = 0; i < system.PartLoad.size(); ++i)
    EXPECT_EQ(document["part_load"][i]["input_power"].get<double>(), *system.PartLoad[i].Point.ElectricInput);
  EXPECT_EQ(document["power"].get<double>(), row.Point.DutyPower);
}

// A currency of escape sequences once went raw to the terminal, where it
// could move the cursor or change colours; it is printed escaped.
TEST(CliSystem, ACurrencyOfControlCharactersIsPrintedEscaped) {
  // The currency holds control bytes; the run must still succeed.
  const CliRun run = RunTool({"select", kCatalogues + "Keldor.tfn", "KAX-500", "3.2", "400", "--parallel", "2",
                              "--profile", kProfile, "--currency", "\x1b[2J\x1b]0;pwned\x07" "EUR"});
  ASSERT_EQ(run.exit, 0) << run.err;
  // No ESC byte may reach stdout; the currency must appear in \x escaped form, followed by "/a" as
  // the output prints it.
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
  EXPECT_NE(run.out.find("\\x1b[2J\\x1b]0;pwned\\x07EUR/a"), std::string::npos) << run.out;
}

TEST(CliSystem, FindAndSearchJudgeOneFansShareAsTheScheduleDoes) {
  // Scope "Keldor" with no catalogue or model leaves the choice of fan to the schedule.
  const TRowResult row = SolveRow(SetRow("Keldor", "", ""), kCatalogues);
  ASSERT_TRUE(row.Ready) << row.Status;

  // find: the catalogue's own choice for one fan's share, 1.6 m³/s at 400 Pa.
  const CliRun find = RunTool(With({"find", "--json", kCatalogues + "Keldor.tfn", "3.2", "400"}, kSetOptions));
  // 3.2 m³/s over two parallel fans is 1.6 m³/s each, so find with the set options must pick what
  // a plain 1.6 m³/s search picks.
  const CliRun alone = RunTool({"find", "--json", kCatalogues + "Keldor.tfn", "1.6", "400"});
  ASSERT_EQ(find.exit, 0) << find.err;
  const auto found = nlohmann::json::parse(find.out);
  EXPECT_EQ(found["model"], nlohmann::json::parse(alone.out)["model"]);
  EXPECT_EQ(found["flow"].get<double>(), 1.6);
  EXPECT_EQ(found["set"]["fans"], 2);

  // search: best first by power, as the schedule's row chooses.

  const CliRun search =
      RunTool({"search", "--csv", "--parallel", "2", "--redundant", "3.2", "400", kCatalogues + "Keldor.tfn"});
  ASSERT_EQ(search.exit, 0) << search.err;
  const std::vector<TCsvRecord> rows = ReadCsv(search.out);
  ASSERT_GT(rows.size(), 1u);
  EXPECT_EQ(rows[1].Fields[1], row.Model);
}

// Each case must exit 2 with its message on stderr; a 500 Pa offset is rejected because it exceeds
// the 400 Pa duty.
TEST(CliSystem, ValuesThatCannotBeUsedAreUsageErrors) {
  const std::vector<std::string> select = {"select", kCatalogues + "Keldor.tfn", "KAX-500", "3.2", "400"};
  const struct {
    std::vector<std::string> Options;
    const char* Message;
  } cases[] = {
      {{"--parallel", "0"}, "--parallel must be a whole number from 1 to 8, not '0'"},
      {{"--series", "9"}, "--series must be a whole number from 1 to 8, not '9'"},
      {{"--parallel", "2", "--series", "2"}, "give the fans by --parallel or by --series, not both"},
      {{"--offset", "500"}, "System offset must be a number from 0 to the duty pressure, 400 Pa"},
      {{"--profile", "100:x"}, "Load profile: '100:x' is not percent:hours, as in 100:876"},
      {{"--price", "-1"}, "--price must lie between 0 and 1000000 per kWh, not -1"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunTool(With(select, c.Options));
    EXPECT_EQ(run.exit, 2) << c.Message;
    EXPECT_NE(run.err.find(c.Message), std::string::npos) << run.err;
  }
  // rank takes no set options, so --redundant is a usage error.
  const CliRun rank = RunTool({"rank", "--redundant", kCatalogues + "Keldor.tfn", "3.2", "400"});
  EXPECT_EQ(rank.exit, 2);
  EXPECT_NE(rank.err.find("--redundant does not apply to rank"), std::string::npos) << rank.err;
}

TEST(CliSystem, EstimatesSayWhatTheyAreAndTheProductInformationIsGiven) {
  const std::vector<std::string> select = {"select", kCatalogues + "Keldor.tfn", "KAX-710", "5.0", "600"};
  const CliRun json = RunTool(With(select, {"--parallel", "2", "--redundant", "--offset", "150", "--json"}));
  ASSERT_EQ(json.exit, 0) << json.err;
  const auto document = nlohmann::json::parse(json.out);
  // Every figure the tool estimates, the ecodesign verdict, the annual energy and each part-load
  // step, must be marked as estimated in JSON.
  EXPECT_EQ(document["ecodesign"]["estimated"], true);
  EXPECT_EQ(document["ecodesign"]["source"], "Regulation (EU) 2024/1834 as amended by (EU) 2025/2481");
  EXPECT_EQ(document["annual"]["estimated"], true);
  for (const auto& step : document["part_load"]) EXPECT_EQ(step["estimated"], true);
  // One duty, one electric input: the set's and the table's at 100 % were
  // 4.96 and 5.20 kW.
  const auto& info = document["ecodesign"]["product_information"];
  EXPECT_EQ(info["fan_type"], "axial");
  EXPECT_EQ(info["vsd_assumed"], true);
  EXPECT_EQ(info["manufacturer"], "Keldor Aerotech");
  EXPECT_EQ(info["model"], "KAX-710");
  // The product information must repeat the verdict's own efficiency value.
  EXPECT_EQ(info["efficiency"], document["ecodesign"]["efficiency"]);

  const CliRun text = RunTool(With(select, {"--parallel", "2", "--redundant", "--offset", "150"}));
  ASSERT_EQ(text.exit, 0) << text.err;
  for (const char* marked : {"Annual energy (estimated)", "Input (kW, estimated)", "meets (estimated)",
                             "Regulation (EU) 2024/1834 as amended by (EU) 2025/2481",
                             "bare shaft, reference motor and transmission, AMCA 208"})
    EXPECT_NE(text.out.find(marked), std::string::npos) << marked;
}

// SMX-315 at category D and a 60 % step shows the drive read as direct, with no VSD assumed.
TEST(CliSystem, AFixedSpeedFanIsADirectDriveWithoutVfd) {
  // Every Solvik model runs at one speed. Read as a belt drive with a VFD,
  // category D failed and a year took 12.5 % more energy.
  const CliRun json = RunTool({"select", "--category", "D", kCatalogues + "Solvik.tfn", "SMX-315", "0.7", "500",
                               "--profile", "100:1000,60:3000", "--json"});
  ASSERT_EQ(json.exit, 0) << json.err;
  const auto document = nlohmann::json::parse(json.out);
  EXPECT_EQ(document["motor"]["drive"], "Direct");
  EXPECT_EQ(document["motor"]["poles"], 2);
  EXPECT_EQ(document["ecodesign"]["verdict"], "meets");
  EXPECT_EQ(document["ecodesign"]["product_information"]["vsd_assumed"], false);
  // part_load[1] is the 60 % step; a fixed-speed fan has no shaft power there, so all 3000 of its
  // hours are reported as not covered.
  const auto& turnedDown = document["part_load"][1];
  EXPECT_EQ(turnedDown["status_text"], "fixed speed: no part load by speed");
  EXPECT_TRUE(turnedDown["shaft_power"].is_null());
  EXPECT_EQ(document["annual"]["hours_not_covered"], 3000);
}
