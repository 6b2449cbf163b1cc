// batch: every input row gives one output row in its place, CSV both ways.
#include <gtest/gtest.h>

#include "selection/Csv.h"
#include "tests/cli/CliRun.h"
#include "tests/fan/TempCatalogue.h"

using namespace tarvex;
using tarvex::test::CliRun;
using tarvex::test::RunTool;
using tarvex::test::TempCatalogue;

namespace {

// Every test in this fixture runs against one shared example catalogue, which lives as long as the
// test.
class Batch : public ::testing::Test {
 protected:
  TempCatalogue catalogue{tarvex::test::kExampleCatalogue};

  // Builds the argument list as batch, then the given options, then the catalogue and schedule
  // paths. The schedule file exists only for this call, and RunTool has returned before it goes.
  CliRun Run(const std::string& schedule, std::vector<std::string> options = {}) {
    TempCatalogue file(schedule, "schedule.csv");
    options.insert(options.begin(), "batch");
    options.push_back(catalogue.Path());
    options.push_back(file.Path());
    return RunTool(options);
  }
};

// The first fields of an output record (tag to model) and its status.
std::string Head(const TCsvRecord& record) {
  // Joins fields 0 to 3 back into CSV and adds the last field, so a ready row reads as
  // AHU-1,1,480,BX-315 | Ready. The record needs at least four fields; the caller asserts 17
  // first.
  return CsvRecord({record.Fields.begin(), record.Fields.begin() + 4}) + " | " + record.Fields.back();
}

}  // namespace

TEST_F(Batch, EveryInputRowGetsOneOutputRowInItsPlace) {
  // Each row tests one reading rule: a byte order mark, a comment, a short row, a blank line, a
  // quoted comma, doubled quotes with a flow that is no number, a quoted line break, bare quotes
  // inside an unquoted field, an all-empty row and a row one field too wide.
  const std::string schedule =
      "\xEF\xBB\xBFtag,flow,pressure,\r\n"  // what a spreadsheet writes for CSV UTF-8, with an empty column
      "# north wing\r\n"
      "AHU-1,1.0,480,\r\n"
      "bad row\r\n"
      "\r\n"
      "\"AHU,2\",1.6,780\r\n"
      "\"AHU-3 \"\"north\"\"\",x,1\r\n"
      "\"AHU-4\nroof\",1.6,780\r\n"
      "AHU-5 \"south\",1.6,780\r\n"
      ",,,\r\n"
      "AHU-6,1.6,780,note\r\n";
  const CliRun run = Run(schedule);
  // Exit 1 because some rows fail, yet every row is still written.
  EXPECT_EQ(run.exit, 1);
  // The input's byte order mark is written first again.
  EXPECT_EQ(run.out.substr(0, 3), "\xEF\xBB\xBF");
  // Both texts are split by the same reader, so output record i answers input record i, and the
  // quoted line break stays inside one record.
  const auto input = ReadCsv(schedule), output = ReadCsv(run.out);
  ASSERT_EQ(output.size(), input.size()) << run.out;
  // Aligned with the records by index. Numbers come back re-formatted (1.0 as 1), bare quotes come
  // back quoted and doubled, and a blank or all-empty row gets an empty status.
  const std::vector<std::string> expected = {
      "tag,flow (m³/s),pressure (Pa),model | status",
      "",  // the comment
      "AHU-1,1,480,BX-315 | Ready",
      "bad row,,, | expected the 3 fields tag,flow,pressure, found 1",
      ",,, | ",
      "\"AHU,2\",1.6,780,BX-400 | Ready",
      "\"AHU-3 \"\"north\"\"\",x,1, | flow 'x' is not a number",
      "\"AHU-4\nroof\",1.6,780,BX-400 | Ready",
      "\"AHU-5 \"\"south\"\"\",1.6,780,BX-400 | Ready",
      ",,, | ",
      "AHU-6,,, | expected the 3 fields tag,flow,pressure, found 4",
  };
  for (std::size_t i = 0; i < output.size(); ++i) {
    // Comment rows are copied as they stand, so their entry in expected is never read.
    if (input[i].Comment) {
      EXPECT_EQ(output[i].Text, input[i].Text);
      continue;
    }
    // Every other row, failed ones included, has one field per column of the 17-column header.
    ASSERT_EQ(output[i].Fields.size(), 17u) << output[i].Text;
    EXPECT_EQ(Head(output[i]), expected[i]) << i;
  }
  // Parsing alone would hide how the tag is written, so the raw text is searched for the re-quoted
  // field.
  EXPECT_NE(run.out.find("\n\"AHU-3 \"\"north\"\"\",x,1,"), std::string::npos) << run.out;  // quotes doubled again
}

TEST_F(Batch, TheDutyIsEchoedInTheUnitsGiven) {
  // Both runs ask for the same duty: 1000 l/s is 1 m³/s and 0.48 kPa is 480 Pa.
  const CliRun base = Run("tag,flow,pressure\nAHU-1,1,480\n");
  const CliRun litres = Run("tag,flow,pressure\nAHU-1,1000,0.48\n", {"--flow-unit", "l/s", "--pressure-unit", "kPa"});
  EXPECT_EQ(litres.exit, 0) << litres.err;
  // The header names the units taken from the options.
  EXPECT_EQ(litres.out.substr(0, litres.out.find('\n')),
            "tag,flow (l/s),pressure (kPa),model,speed (rpm),power (kW),efficiency (%),sound (dB),"
            "operating flow (l/s),operating pressure (kPa),fei total,fei static,motor (kW),speed fraction,"
            "bep flow ratio,warnings,status");
  // The duty is echoed as typed; 16 characters cover AHU-1,1000,0.48 and its trailing comma.
  EXPECT_EQ(litres.out.substr(litres.out.find('\n') + 1, 16), "AHU-1,1000,0.48,");
  // The same figures; the operating point in the units of the duty.
  std::vector<std::string> inLitres = ReadCsv(litres.out)[1].Fields, inBase = ReadCsv(base.out)[1].Fields;
  // Columns 8 and 9 hold the operating flow and the operating pressure.
  constexpr std::size_t kOperatingFlow = 8, kOperatingPressure = 9;
  // Flow in l/s is 1000 times the m³/s figure, and pressure in kPa is the pascal figure divided by
  // 1000.
  EXPECT_NEAR(std::stod(inLitres[kOperatingFlow]), 1000 * std::stod(inBase[kOperatingFlow]), 1e-9);
  EXPECT_NEAR(std::stod(inLitres[kOperatingPressure]), std::stod(inBase[kOperatingPressure]) / 1000, 1e-12);
  // Once the first ten columns (the duty and the operating point) are dropped, every other field
  // must match exactly, so the units change nothing else.
  for (auto* fields : {&inLitres, &inBase}) fields->erase(fields->begin(), fields->begin() + kOperatingPressure + 1);
  EXPECT_EQ(inLitres, inBase);
}

// A listed speed above the solved one moves the fan up its system curve: the
// operating point and the over-duty warning say so; the duty stays as given.
TEST_F(Batch, TheOperatingPointOfAListedSpeedIsGivenBesideTheDuty) {
  const CliRun run = Run("tag,flow,pressure\nAHU-1,1,480\n");
  const std::vector<std::string> fields = ReadCsv(run.out)[1].Fields;
  // The duty columns keep the given 1 and 480 although the fan runs at its listed speed.
  EXPECT_EQ(fields[1], "1");
  EXPECT_EQ(fields[2], "480");
  EXPECT_EQ(fields[4], "1450");  // the listed speed
  EXPECT_GT(std::stod(fields[8]), 1.05);
  // A flow rise of more than 5 % squared gives more than 480 × 1.1025 = 529.2 Pa.
  EXPECT_GT(std::stod(fields[9]), 480 * 1.05 * 1.05);
  EXPECT_EQ(fields[15], "over-duty");
}

TEST_F(Batch, NulByteIsRefusedWithItsRow) {
  constexpr char kSchedule[] = "tag,flow,pressure\nAHU-1,1,480\nAHU\0-2,1,480\n";
  // sizeof counts the terminating NUL, hence the minus one. Passing the length keeps the embedded
  // NUL, where a plain char pointer would cut the string short at it.
  const CliRun run = Run(std::string(kSchedule, sizeof kSchedule - 1));
  // Exit 2 with an empty stdout means the whole schedule is refused. The message counts the header
  // as row 1, so the NUL row is row 3.
  EXPECT_EQ(run.exit, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("schedule.csv: row 3 holds a NUL byte"), std::string::npos) << run.err;
}

TEST_F(Batch, RowsSpreadOverCoresComeOutInTheirOrderWithTheirMessages) {
  // A model whose load shows a message at every search, so each row has its own lines on stderr.
  std::string text(tarvex::test::kExampleCatalogue);
  text += "\n[BX-BAD]\nModel=315,1450,900,2100,0,0,0.95\nQa=0.4,0.6\nPs=820,800\n";
  const TempCatalogue faulty(text);
  std::string schedule = "tag,flow,pressure\n";
  std::vector<std::string> rows;
  // Of the 240 rows, those with i % 50 == 7 (7, 57, 107, 157, 207) are comments and those with i %
  // 50 == 9 have the flow x. The rest ask for 0.3 + 0.01 i m³/s at 200 + 3 i Pa.
  for (int i = 0; i < 240; ++i) {
    if (i % 50 == 7) rows.push_back("# comment " + std::to_string(i));
    else if (i % 50 == 9) rows.push_back("R" + std::to_string(i) + ",x,1");
    else rows.push_back("R" + std::to_string(i) + "," + std::to_string(0.3 + 0.01 * i) + "," + std::to_string(200 + 3 * i));
    schedule += rows.back() + "\n";
  }
  auto runBatch = [&](const std::string& csv) {
    TempCatalogue file(csv, "schedule.csv");
    return RunTool({"batch", faulty.Path(), file.Path()});
  };
  const CliRun whole = runBatch(schedule);

  // The same rows one at a time, each a batch of its own.
  std::string out = whole.out.substr(0, whole.out.find('\n') + 1);  // the header
  std::string err;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The whole run must print a progress line such as row 100 of 240 just before the messages of
    // rows 100 and 200.
    if ((i + 1) % 100 == 0) err += "row " + std::to_string(i + 1) + " of " + std::to_string(rows.size()) + "\n";
    const CliRun one = runBatch("tag,flow,pressure\n" + rows[i] + "\n");
    // Each single run's header is dropped, since the whole run has its one header at the top.
    out += one.out.substr(one.out.find('\n') + 1);
    err += one.err;
  }
  // Equal stdout and stderr mean that, however the rows are spread over cores, they and their
  // messages are written in input order.
  EXPECT_EQ(whole.out, out);
  EXPECT_EQ(whole.err, err);
}

TEST_F(Batch, ItsOwnOutputAndAHeaderWithUnitsAreReadBack) {
  // The second tag starts with =, which a spreadsheet would take for a formula.
  const CliRun first = Run("tag,flow,pressure\nAHU-1,1000,0.48\n=HYPERLINK(\"x\"),1600,0.78\n",
                           {"--flow-unit", "l/s", "--pressure-unit", "kPa"});
  ASSERT_EQ(first.exit, 0) << first.err;
  // The tag is written with a leading apostrophe, and because it holds quotes it is quoted with
  // those quotes doubled.
  EXPECT_NE(first.out.find("\n\"'=HYPERLINK(\"\"x\"\")\","), std::string::npos) << first.out;  // shown as text by a spreadsheet
  // The header's units read the numbers; the columns after pressure are ignored.
  const CliRun again = Run(first.out);
  EXPECT_EQ(again.exit, 0) << again.err;
  EXPECT_EQ(again.out, first.out);
  // Units given only in the header produce the same output as the unit options.
  const CliRun units = Run("tag,flow (l/s),pressure (kPa)\nAHU-1,1000,0.48\n=HYPERLINK(\"x\"),1600,0.78\n");
  EXPECT_EQ(units.out, first.out);
  // Spaces round the names and letter case are ignored, and a header unit that agrees with the
  // option is accepted.
  EXPECT_EQ(Run("tag , FLOW (L/S) ,pressure\nAHU-1,1000,480\n", {"--flow-unit", "l/s"}).exit, 0);

  struct Case {
    const char* header;
    const char* text;
  };
  const Case cases[] = {
      {"tag,flow (l/s),pressure", "the header gives flow in l/s, --flow-unit in m³/hr"},
      {"tag,flow (gallons),pressure", "the header's flow unit 'gallons' is not known"},
      {"tag,volume,pressure", "the first row must be tag,flow,pressure"},
  };
  for (const auto& c : cases) {
    // With --flow-unit cmh each of these headers refuses the whole schedule: exit 2, with the
    // reason on stderr.
    const CliRun run = Run(std::string(c.header) + "\nAHU-1,1,480\n", {"--flow-unit", "cmh"});
    EXPECT_EQ(run.exit, 2) << c.header;
    EXPECT_NE(run.err.find(c.text), std::string::npos) << run.err;
  }
  const CliRun wide = Run("tag,flow,pressure,model\nA,1,480,x,y\n");
  // A row wider than the header's extra model column fails in its own status field, not for the
  // whole run.
  EXPECT_EQ(ReadCsv(wide.out)[1].Fields.back(), "expected tag,flow,pressure and at most 4 fields, found 5");
}
