// Project files: the JSON written is stable and reads back as the same
// project; a file that cannot be read is refused with a message that names
// the file and the place; a save that fails leaves the old file.
#include "schedule/core/ProjectFile.h"
#include "schedule/core/RowTextLimit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/AtomicFile.h"
#include "tests/schedule/core/DutyRow.h"
#include "tests/support/PermissionOverride.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// A project with every kind of air, texts that need escaping, display units
// other than the first, and identity, settings, quantities, locations,
// categories, sets of fans, offsets and load profiles other than the defaults.
TProject SampleProject() {
  // Starts from a default project, so every field the lines below leave alone keeps its default;
  // the round-trip test compares whole projects, so each field set here must survive a write and a
  // read.
  TProject project;
  // The quotes inside the name must be escaped when written and come back unescaped when read.
  project.Name = "Nordhafen \"Block B\"";
  // Fills all seven identity members, in the order of TProjectIdentity's members, so none is
  // written as the empty default the plain test shows.
  project.Identity = {"P-2291", "Hafen AG", "Kai 4, Hamburg", "A. Berg", "C. Lund", "C", "2026-12-17"};
  project.Settings.Supply = "230 V 1~ 60 Hz";
  project.Settings.Sound = {3.0, TDirectivity::Corner};
  project.Settings.FeiLimit = 1.1;
  // One rule is left as std::nullopt, so the round trip also covers a rule that is not set.
  project.Settings.Rules = {0.9, 62.5, std::nullopt, true, TBestBy::NearestBep};
  // Flow unit indices other than 0, the default; the reader takes flow indices from 0 to 4 only.
  project.FlowUnits = 3;      // l/s
  project.PressureUnits = 5;  // InchWg
  // Row leaves TRowAir at its default, which the writer shows as air of kind "catalogue".
  project.Rows.push_back(Row("SF-01", 1.0, 480));
  project.Rows.back().Service = "Supply, level 1";
  project.Rows.back().Scope = "Aldermoor";
  project.Rows.back().Quantity = 12;
  project.Rows.back().Location = "Roof, grid C/4";
  project.Rows.back().Category = TMeasurementCategory::A;
  // A non-ASCII tag, and figures such as 0.1 + 0.2 and 1/3 with no short decimal form; the round
  // trip compares them with EXPECT_EQ, so the writer must print enough digits for each to read
  // back as the same double.
  project.Rows.push_back(Row("Küche Abluft ☃", 0.1 + 0.2, 1.0 / 3.0, {TAirKind::Density, 1.0911}));
  project.Rows.back().Category = TMeasurementCategory::B;
  project.Rows.back().Catalogue = "Keldor";
  project.Rows.back().Model = "KX-500";
  // A newline, quotes and a backslash in one tag, each needing its own escape, and air given by
  // conditions, including a negative value, all of which must be kept.
  project.Rows.push_back(Row("CP\n\"roof\"\\1", 3.75, 625.5, {TAirKind::Conditions, 1.2, -12.5, 1650, 65}));
  project.Rows.back().Category = TMeasurementCategory::C;
  // Row rules that differ from the defaults in several members, so the row's "rules" object is
  // written with more than the two members the plain test shows.
  project.Rows.back().Rules = {0.95, std::nullopt, 88, 0.8, false, TBestBy::NominalFlow};
  // Three fans in series with a spare, against the default single fan in parallel without one.
  project.Rows.back().Set = {3, TArrangement::Series, true};
  project.Rows.back().Offset = 120.25;
  // A row profile with fractional percent and hours, written as percent:hours pairs such as
  // 62.5:2500.5.
  project.Rows.back().Profile = TLoadProfile{{100, 1000}, {62.5, 2500.5}};
  // 4380 + 4380 is 8760, a full year; the reader refuses a profile with more hours than that.
  project.Settings.Profile = {{100, 4380}, {50, 4380}};
  project.Settings.Price = {0.1875, "£"};
  project.Settings.Region = TRegion::NorthAmerica;
  // Zero is the lowest SFP class the reader takes; the range is 0 to 7.
  project.Settings.SfpLimitClass = 0;
  project.Settings.Paper = TPaperSize::Letter;
  // The pressure of -20 is written and read back unchanged: the reader checks the ranges of
  // settings and extras, but not of a row's duty.
  project.Rows.push_back(Row("EF-0", 0, -20));  // a duty to mend is kept as it is
  // Only one rule differs on this row, so its "rules" object holds a single member.
  project.Rows.back().Rules.MaxLwA = 80;
  return project;
}

// A small valid project, and the same with one piece replaced.
const std::string kValid = R"({
  "format": 1,
  "name": "Plant",
  "units": {"flow": 0, "pressure": 1},
  "rows": [
    {"tag": "SF-01", "service": "Supply", "flow": 1.0, "pressure": 480,
     "air": {"kind": "density", "density": 1.15}, "scope": "", "catalogue": "", "model": ""}
  ]
}
)";

// Works on a copy of kValid and replaces only the first place where from occurs.
std::string Replaced(const std::string& from, const std::string& to) {
  std::string text = kValid;
  const std::size_t at = text.find(from);
  // A from that is not in kValid fails the calling test instead of silently testing the valid
  // text; that text is still returned so the case runs on.
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Containers nested levels deep around the number 1: objects of one member
// "y", or arrays of one element.
std::string Nested(char open, std::size_t levels) {
  // For '{' each level opens with the text {"y": and closes with }; for '[' each level is one
  // bracket. For example, Nested('[', 3) is [[[1]]] and Nested('{', 2) is {"y": {"y": 1}}.
  const std::string opening = open == '{' ? "{\"y\": " : "[";
  std::string text;
  // Exactly the openings, one closing per level, and the digit, so the string is not reallocated
  // for 100'000 levels.
  text.reserve(levels * (opening.size() + 1) + 1);
  for (std::size_t level = 0; level < levels; ++level) text += opening;
  text += '1';
  return text.append(levels, open == '{' ? '}' : ']');
}

// Every case is parsed under the fixed path /p/Plant.tarvex, so each expected message begins with
// it. A text that reads gives "(read)", so an expected error that never comes fails the
// comparison.
std::string ReadError(const std::string& json) {
  try {
    ParseProject(json, "/p/Plant.tarvex");
  } catch (const EProjectReadError& error) {
    return error.what();
  }
  return "(read)";
}

}  // namespace

// Pins the exact bytes written: a fixed member order, two-space indentation, and every default of
// the identity and settings written out in full.
TEST(ProjectFile, WritesTheFormatInAFixedOrderWithOnlyTheFieldsOfTheAirKind) {
  TProject project;
  project.Name = "Plant";
  project.Rows.push_back(Row("SF-01", 1.0, 480, {TAirKind::Density, 1.15}));
  project.Rows.push_back(Row("EF-02", 0.35, 250));
  project.Rows.back().Catalogue = "Aldermoor";
  project.Rows.back().Model = "ACB-450";
  project.Settings.Rules.MaxLwA = 85;
  project.Rows.back().Rules.MinEfficiency = 65;
  project.Rows.back().Rules.BestBy = TBestBy::LowestLwA;
  project.Rows.back().Set = {2, TArrangement::Parallel, true};
  project.Rows.back().Offset = 100;
  project.Rows.back().Profile = TLoadProfile{{100, 2000}, {50, 6000}};
  // Numbers are always written with a decimal point (480 as 480.0, 100 as 100.0), and the file
  // ends with a newline. Catalogue air writes "kind" alone, and "profile" and "rules" appear only
  // on a row that has its own, with only the rules set on it.
  EXPECT_EQ(ProjectJson(project), R"({
  "format": 4,
  "name": "Plant",
  "identity": {
    "number": "",
    "client": "",
    "site": "",
    "engineer": "",
    "checker": "",
    "revision": "",
    "revision_date": ""
  },
  "settings": {
    "supply": "400 V 3~ 50 Hz",
    "sound_distance": 1.5,
    "directivity": "hemisphere",
    "fei_limit": 1.0,
    "max_speed_fraction": 1.0,
    "max_lwa": 85.0,
    "ecodesign_required": false,
    "best_by": "lowest-power",
    "profile": "100:876,75:2628,50:3504,30:1752",
    "energy_price": 0.25,
    "currency": "EUR"
  },
  "units": {
    "flow": 0,
    "pressure": 1
  },
  "rows": [
    {
      "tag": "SF-01",
      "service": "",
      "quantity": 1,
      "location": "",
      "flow": 1.0,
      "pressure": 480.0,
      "fans": 1,
      "spare": false,
      "arrangement": "parallel",
      "offset": 0.0,
      "air": {
        "kind": "density",
        "density": 1.15
      },
      "category": "D",
      "scope": "",
      "catalogue": "",
      "model": ""
    },
    {
      "tag": "EF-02",
      "service": "",
      "quantity": 1,
      "location": "",
      "flow": 0.35,
      "pressure": 250.0,
      "fans": 2,
      "spare": true,
      "arrangement": "parallel",
      "offset": 100.0,
      "profile": "100:2000,50:6000",
      "air": {
        "kind": "catalogue"
      },
      "category": "D",
      "scope": "",
      "catalogue": "Aldermoor",
      "model": "ACB-450",
      "rules": {
        "min_efficiency": 65.0,
        "best_by": "lowest-lwa"
      }
    }
  ]
}
)");
}

// Writes, reads and writes again: the first file must be ProjectJson's bytes, the project read
// must equal the one written, and the second save must give the same bytes, so repeated saves
// never drift.
TEST(ProjectFile, ReadsBackTheSameProjectAndWritesTheSameBytes) {
  TempFolder folder;
  const TProject project = SampleProject();
  // folder / name gives a std::string path inside the temporary folder, removed with it.
  const std::string path = folder / "Plant.tarvex";
  WriteProject(project, path);
  const std::string written = ReadFile(path);
  EXPECT_EQ(written, ProjectJson(project));
  const TProject read = ReadProject(path);
  EXPECT_EQ(read, project);
  WriteProject(read, path);
  EXPECT_EQ(ReadFile(path), written);
}

// A row without a duty (its flow and pressure not given, or one of them) is
// written as a figure of 0, which readers of every format take, and reads
// back without it.
TEST(ProjectFile, ARowWithoutADutyReadsBackWithoutOne) {
  TProject project;
  // Both duty figures missing on the first row, and only the pressure on the second.
  project.Rows = {Row("Fan 1", kNotGiven, kNotGiven), Row("Fan 2", 0.5, kNotGiven)};
  const std::string json = ProjectJson(project);
  // The pattern follows the writer's row indentation and checks that the first row's missing
  // figures are written as 0.0 and not left out.
  EXPECT_NE(json.find("\"flow\": 0.0,\n      \"pressure\": 0.0,"), std::string::npos) << json;
  const TProject read = ParseProject(json, "Plant.tarvex");
  EXPECT_EQ(read, project);
  // The figure read back counts as not given, not as a given flow of zero.
  EXPECT_FALSE(IsGiven(read.Rows[0].Flow));
  EXPECT_FALSE(IsGiven(read.Rows[1].Pressure));
}

// A file of the first format has no identity, settings, quantities,
// locations or categories: it reads with those of a new project and row.
TEST(ProjectFile, ReadsAnOlderFileWithTheDefaultsOfWhatItLacks) {
  // kValid has format 1; every member it lacks must come out equal to a default-built value.
  const TProject project = ParseProject(kValid, "Plant.tarvex");
  EXPECT_EQ(project.Identity, TProjectIdentity{});
  EXPECT_EQ(project.Settings, TProjectSettings{});
  ASSERT_EQ(project.Rows.size(), 1u);
  // A new row's defaults: a quantity of 1, an empty location and category D.
  EXPECT_EQ(project.Rows[0].Quantity, 1);
  EXPECT_EQ(project.Rows[0].Location, "");
  EXPECT_EQ(project.Rows[0].Category, TMeasurementCategory::D);
}

// Unknown members at the root, inside a row and inside the air, of any JSON type including nested
// arrays and null, are skipped without error.
TEST(ProjectFile, IgnoresMembersItDoesNotKnow) {
  std::string text = Replaced("\"format\": 1,", "\"format\": 1, \"colour\": [1, {\"x\": null}],");
  // 11 is the length of "model": "" with its quotes, so only that member is widened.
  text.replace(text.find("\"model\": \"\""), 11, "\"model\": \"\", \"notes\": \"later\"");
  // 15 is the length of "density": 1.15. The added "temperature" is ignored on density air, so the
  // air read is the density alone.
  text.replace(text.find("\"density\": 1.15"), 15, "\"density\": 1.15, \"temperature\": \"warm\"");
  const TProject project = ParseProject(text, "Plant.tarvex");
  ASSERT_EQ(project.Rows.size(), 1u);
  EXPECT_EQ(project.Rows[0].Air, (TRowAir{TAirKind::Density, 1.15}));
  EXPECT_EQ(project.Rows[0].Pressure, 480);
}

// Syntax faults are reported as "not a project file" with a line and column. Faults of structure
// or type name the member by its JSON Pointer, such as /rows/0/flow.
TEST(ProjectFile, RefusesADamagedFileSayingWhereAndWhy) {
  const struct {
    const char* fault;
    std::string json;
    std::string message;
  } cases[] = {
      {"empty", "", "/p/Plant.tarvex: not a project file: the file is empty"},
      {"truncated", kValid.substr(0, kValid.find("\"air\"")),
       "/p/Plant.tarvex: not a project file: line 7, column 6: unexpected end of input; expected string literal"},
      {"CSV", "tag,flow,pressure\nSF-01,1,480\n",
       "/p/Plant.tarvex: not a project file: line 1, column 2: invalid literal"},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10),
       "/p/Plant.tarvex: not a project file: line 1, column 1: invalid literal"},
      {"broken UTF-8", Replaced("SF-01", "SF-\xff"),
       "/p/Plant.tarvex: not a project file: line 6, column 17: invalid string: ill-formed UTF-8 byte"},
      {"trailing text", kValid + "}",
       "/p/Plant.tarvex: not a project file: line 10, column 1: unexpected '}'; expected end of input"},
      {"overflow", Replaced("480", "1e999"), "/p/Plant.tarvex: not a project file: number overflow parsing '1e999'"},
      {"array", "[1, 2]", "/p/Plant.tarvex: not a project file: it has no \"format\" field"},
      {"no format", Replaced("\"format\": 1,", ""), "/p/Plant.tarvex: not a project file: it has no \"format\" field"},
      {"format text", Replaced("\"format\": 1", "\"format\": \"1\""),
       "/p/Plant.tarvex: /format: expected a whole number, found a string"},
      {"format 0", Replaced("\"format\": 1", "\"format\": 0"),
       "/p/Plant.tarvex: /format: project format 0 does not exist; this version reads format 4 and older."},
      {"NaN", Replaced("1.0", "\"NaN\""), "/p/Plant.tarvex: /rows/0/flow: expected a number, found a string"},
      {"null", Replaced("480", "null"), "/p/Plant.tarvex: /rows/0/pressure: expected a number, found null"},
      {"no name", Replaced("\"name\": \"Plant\",", ""), "/p/Plant.tarvex: /name: missing; expected a string"},
      {"rows", Replaced("\"rows\": [", "\"rows\": {\"0\": 1}, \"old rows\": ["),
       "/p/Plant.tarvex: /rows: expected an array, found an object"},
      {"row", Replaced("{\"tag\"", "7, {\"tag\""), "/p/Plant.tarvex: /rows/0: expected an object, found a number"},
      {"air", Replaced("\"air\"", "\"site air\""), "/p/Plant.tarvex: /rows/0/air: missing; expected an object"},
      {"air kind", Replaced("\"density\", ", "\"site\", "),
       "/p/Plant.tarvex: /rows/0/air/kind: expected \"catalogue\", \"density\" or \"conditions\", found \"site\""},
      {"density", Replaced("\"density\": 1.15", "\"temperature\": 20"),
       "/p/Plant.tarvex: /rows/0/air/density: missing; expected a number"},
      {"flow unit", Replaced("\"flow\": 0", "\"flow\": 5"),
       "/p/Plant.tarvex: /units/flow: expected a unit index from 0 to 4, found 5"},
      {"pressure unit", Replaced("\"pressure\": 1}", "\"pressure\": 1.5}"),
       "/p/Plant.tarvex: /units/pressure: expected a whole number, found 1.5"},
      {"model", Replaced("\"model\": \"\"", "\"model\": false"),
       "/p/Plant.tarvex: /rows/0/model: expected a string, found a boolean"},
  };
  // The fault's name is streamed on failure, so the failing case can be seen among many.
  for (const auto& c : cases) EXPECT_EQ(ReadError(c.json), c.message) << c.fault;
}

// The members a later format added may be left out, but one that is there
// must hold a value the project can have.
std::string Repeated(const std::string& text, std::size_t times) {
  // Appends text times times; with é, two bytes in UTF-8, the result has times characters but
  // twice as many bytes.
  std::string repeated;
  for (std::size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// A row's texts of the longest length read; their characters are counted,
// not their bytes.
TEST(ProjectFile, ReadsRowTextsOfTheLongestLength) {
  // kMaxRowTextLength characters in twice as many bytes; a limit counted in bytes would refuse
  // this.
  const std::string longest = Repeated("é", kMaxRowTextLength);
  // The service value is replaced, and a location member is added after it, so both texts sit at
  // the limit.
  const TProject project =
      ParseProject(Replaced("\"Supply\"", "\"" + longest + "\", \"location\": \"" + longest + "\""), "Plant.tarvex");
  EXPECT_EQ(project.Rows[0].Service, longest);
  EXPECT_EQ(project.Rows[0].Location, longest);
}

// Each case breaks one member and expects its JSON Pointer and the rule it breaks. The row extras
// go in after "model" under format 1, while identity and settings cases raise the format to 2.
TEST(ProjectFile, RefusesABadValueOfTheIdentitySettingsOrRowExtrasNamingIt) {
  // Adds member to the one row, after its last member.
  const auto inRow = [](const std::string& member) {
    return Replaced("\"model\": \"\"", "\"model\": \"\", " + member);
  };
  const auto inSettings = [](const std::string& member) {
    // Sets the format to 2 and wraps member in a settings object.
    return Replaced("\"format\": 1,", "\"format\": 2, \"settings\": {" + member + "},");
  };
  const struct {
    const char* fault;
    std::string json;
    std::string message;
  } cases[] = {
      {"identity", Replaced("\"format\": 1,", "\"format\": 2, \"identity\": \"P-1\","),
       "/p/Plant.tarvex: /identity: expected an object, found a string"},
      {"revision date", Replaced("\"format\": 1,", "\"format\": 2, \"identity\": {\"revision_date\": 20261217},"),
       "/p/Plant.tarvex: /identity/revision_date: expected a string, found a number"},
      {"settings", Replaced("\"format\": 1,", "\"format\": 2, \"settings\": [],"),
       "/p/Plant.tarvex: /settings: expected an object, found an array"},
      {"supply", inSettings("\"supply\": 400"), "/p/Plant.tarvex: /settings/supply: expected a string, found a number"},
      {"distance 0", inSettings("\"sound_distance\": 0"),
       "/p/Plant.tarvex: /settings/sound_distance: expected a number from 0.01 to 10000, found 0"},
      {"distance text", inSettings("\"sound_distance\": \"1 m\""),
       "/p/Plant.tarvex: /settings/sound_distance: expected a number, found a string"},
      {"directivity", inSettings("\"directivity\": \"wall\""),
       "/p/Plant.tarvex: /settings/directivity: expected \"free-field\", \"hemisphere\", \"edge\" or \"corner\", "
       "found \"wall\""},
      {"FEI limit", inSettings("\"fei_limit\": -0.5"),
       "/p/Plant.tarvex: /settings/fei_limit: expected a number from 0 to 10, found -0.5"},
      {"quantity 0", inRow("\"quantity\": 0"),
       "/p/Plant.tarvex: /rows/0/quantity: expected a whole number from 1 to 2147483647, found 0"},
      {"quantity huge", inRow("\"quantity\": 3e9"),
       "/p/Plant.tarvex: /rows/0/quantity: expected a whole number from 1 to 2147483647, found 3e+09"},
      {"quantity part", inRow("\"quantity\": 2.5"),
       "/p/Plant.tarvex: /rows/0/quantity: expected a whole number, found 2.5"},
      {"location", inRow("\"location\": null"), "/p/Plant.tarvex: /rows/0/location: expected a string, found null"},
      // Texts of a row of any length once made every later step hold them.
      {"long tag", Replaced("\"SF-01\"", "\"" + std::string(201, 'T') + "\""),
       "/p/Plant.tarvex: /rows/0/tag: 201 characters, more than the 200 a tag, service or location may hold"},
      {"long location", inRow("\"location\": \"" + Repeated("é", 201) + "\""),
       "/p/Plant.tarvex: /rows/0/location: 201 characters, more than the 200 a tag, service or location may hold"},
      {"category", inRow("\"category\": \"E\""),
       "/p/Plant.tarvex: /rows/0/category: expected \"A\", \"B\", \"C\" or \"D\", found \"E\""},
      {"speed fraction 0", inSettings("\"max_speed_fraction\": 0"),
       "/p/Plant.tarvex: /settings/max_speed_fraction: expected a number from 0.01 to 10, found 0"},
      {"efficiency above 100", inSettings("\"min_efficiency\": 101"),
       "/p/Plant.tarvex: /settings/min_efficiency: expected a number from 0 to 100, found 101"},
      {"LwA text", inSettings("\"max_lwa\": \"85 dB\""),
       "/p/Plant.tarvex: /settings/max_lwa: expected a number, found a string"},
      {"ecodesign", inSettings("\"ecodesign_required\": 1"),
       "/p/Plant.tarvex: /settings/ecodesign_required: expected true or false, found a number"},
      {"best by", inSettings("\"best_by\": \"cheapest\""),
       "/p/Plant.tarvex: /settings/best_by: expected \"lowest-power\", \"highest-efficiency\", \"nearest-bep\", "
       "\"lowest-lwa\" or \"nominal-flow\", found \"cheapest\""},
      {"row rules", inRow("\"rules\": []"), "/p/Plant.tarvex: /rows/0/rules: expected an object, found an array"},
      {"row FEI", inRow("\"rules\": {\"min_fei\": -1}"),
       "/p/Plant.tarvex: /rows/0/rules/min_fei: expected a number from 0 to 10, found -1"},
      {"row best by", inRow("\"rules\": {\"best_by\": null}"),
       "/p/Plant.tarvex: /rows/0/rules/best_by: expected a string, found null"},
      {"fans 9", inRow("\"fans\": 9"), "/p/Plant.tarvex: /rows/0/fans: expected a whole number from 1 to 8, found 9"},
      {"spare", inRow("\"spare\": \"yes\""), "/p/Plant.tarvex: /rows/0/spare: expected true or false, found a string"},
      {"arrangement", inRow("\"arrangement\": \"stacked\""),
       "/p/Plant.tarvex: /rows/0/arrangement: expected \"parallel\" or \"series\", found \"stacked\""},
      {"offset", inRow("\"offset\": -5"), "/p/Plant.tarvex: /rows/0/offset: expected a number of 0 or more, found -5"},
      {"row profile", inRow("\"profile\": \"100:9000\""),
       "/p/Plant.tarvex: /rows/0/profile: Load profile: 9000 hours are more than a year's 8760"},
      {"profile", inSettings("\"profile\": \"100\""),
       "/p/Plant.tarvex: /settings/profile: Load profile: '100' is not percent:hours, as in 100:876"},
      {"price", inSettings("\"energy_price\": -0.1"),
       "/p/Plant.tarvex: /settings/energy_price: expected a number from 0 to 1000000, found -0.1"},
      {"region", inSettings("\"region\": \"Europe\""),
       "/p/Plant.tarvex: /settings/region: expected \"europe\" or \"north-america\", found \"Europe\""},
      {"SFP class 8", inSettings("\"sfp_limit_class\": 8"),
       "/p/Plant.tarvex: /settings/sfp_limit_class: expected a whole number from 0 to 7, found 8"},
      {"SFP class part", inSettings("\"sfp_limit_class\": 2.5"),
       "/p/Plant.tarvex: /settings/sfp_limit_class: expected a whole number, found 2.5"},
      {"paper", inSettings("\"paper\": \"a4\""),
       "/p/Plant.tarvex: /settings/paper: expected \"A4\" or \"Letter\", found \"a4\""},
  };
  // The range cases show the limits: a quantity of 3e9 is past 2147483647 and is printed as 3e+09,
  // a tag or location of 201 characters is past 200 whether in bytes or in é, and region and paper
  // names must match in case.
  for (const auto& c : cases) EXPECT_EQ(ReadError(c.json), c.message) << c.fault;
}

// The root object is one level, so a Nested value beside "format" at 99 levels makes 100 and
// reads, and at 100 makes 101 and is refused. Inside the rows, two levels are used already: 98
// reads but fails on the 7 at /rows/0, and 99 is refused at /rows/1.
TEST(ProjectFile, RefusesAFileNestedDeeperThanAHundredLevelsWithoutCrashing) {
  // The project's own members are four deep; an unused member "x" beside
  // "format" adds its levels to the root's one, an element beside the rows
  // to the root's and the rows' two.
  const auto inFormat = [](char open, std::size_t levels) {
    // Puts the unused member "x" right after "format".
    return Replaced("\"format\": 1,", "\"format\": 1, \"x\": " + Nested(open, levels) + ",");
  };
  const auto inRows = [](char open, std::size_t levels) {
    // Puts 7 and the nested value before the real row, so they become elements 0 and 1.
    return Replaced("{\"tag\"", "7, " + Nested(open, levels) + ", {\"tag\"");
  };
  const std::string tooDeep = ": nested deeper than 100 levels";
  const struct {
    const char* file;
    std::string json;
    std::string error;  // empty: the file reads
  } cases[] = {
      {"Plant.tarvex", inFormat('{', 99), ""},
      {"Plant.tarvex", inFormat('[', 99), ""},
      {"Plant.tarvex", inFormat('{', 100), ": /x/y/y/y/..." + tooDeep},
      {"Plant.tarvex", inFormat('[', 100), ": /x/0/0/0/..." + tooDeep},
      {"Plant.tarvex", Replaced("\"format\": 1,", "\"format\": 1, \"a/~b\": " + Nested('[', 100) + ","),
       ": /a~1~0b/0/0/0/..." + tooDeep},
      {"Plant.tarvex", inRows('[', 98), ": /rows/0: expected an object, found a number"},
      {"Plant.tarvex", inRows('{', 99), ": /rows/1/y/y/..." + tooDeep},
      {"Plant.tarvex", inFormat('{', 100'000), ": /x/y/y/y/..." + tooDeep},
      {"Plant.tarvex", inFormat('[', 100'000), ": /x/0/0/0/..." + tooDeep},
      {".Plant.tarvex.recovery", inFormat('[', 50'000), ": /x/0/0/0/..." + tooDeep},
  };
  // Each case goes through a real file, so the message begins with the full path. The
  // 100'000-level cases show that a deep file is refused instead of overflowing the stack.
  TempFolder folder;
  for (const auto& c : cases) {
    const std::string path = folder / c.file;
    WriteFile(path, c.json);
    try {
      ReadProject(path);
      // The size identifies the case, since the file names repeat.
      EXPECT_EQ(c.error, "") << c.json.size();
    } catch (const EProjectReadError& error) {
      EXPECT_EQ(std::string(error.what()), path + c.error) << c.json.size();
    }
  }
}

// 5, 5.0 and 1e300 all count as newer formats. The file has no name, and its "rows" is a string,
// so the newer-format error must come before those members are read.
TEST(ProjectFile, SaysANewerFormatIsNewerWithBothFormats) {
  for (const char* format : {"5", "5.0", "1e300"}) {
    try {
      ParseProject(R"({"format": )" + std::string(format) + R"(, "rows": "a newer layout"})", "/p/Plant.tarvex");
      ADD_FAILURE() << format;
    } catch (const EProjectFormatNewer& error) {
      // The format is printed in its shortest form: 5.0 as 5, and 1e300 as 1e+300.
      const std::string number = format == std::string("1e300") ? "1e+300" : "5";
      EXPECT_EQ(std::string(error.what()), "/p/Plant.tarvex was written by a newer Tarvex Schedule (project format " +
                                               number + "); this version reads format 4 and older.");
    }
  }
}

// Each file fails in a different way, and each message begins with the path and gives the reason.
TEST(ProjectFile, RefusesAFileItCannotReadNamingThePathAndTheReason) {
  TempFolder folder;
  WriteFile(folder / "locked.tarvex", kValid);
  ::chmod((folder / "locked.tarvex").c_str(), 0);
  std::filesystem::create_directory(folder / "folder.tarvex");
  WriteFile(folder / "huge.tarvex", " ");
  // 65 << 20 is 65 MiB, just past the 64 MB the reader takes, without writing that much data.
  std::filesystem::resize_file(folder / "huge.tarvex", 65 << 20);  // sparse: nothing is written
  WriteFile(folder / "damaged.tarvex", "{\"format\": 1, \"name\": 7}");
  const struct {
    std::string name, why;
  } cases[] = {
      {"missing.tarvex", ": cannot be read: there is no such file"},
      {"locked.tarvex", ": cannot be read: permission denied"},
      {"folder.tarvex", ": cannot be read: not a regular file"},
      {"huge.tarvex", ": cannot be read: it is larger than 64 MB, too large for a project"},
      {"damaged.tarvex", ": /name: expected a string, found a number"},
  };
  // Held over the whole loop, so the locked file is checked with its permissions in force.
  WithoutPermissionOverride obeyPermissions;
  for (const auto& c : cases) {
    try {
      ReadProject(folder / c.name);
      ADD_FAILURE() << c.name;
    } catch (const EProjectReadError& error) {
      EXPECT_EQ(std::string(error.what()), folder / c.name + c.why);
    }
  }
}

TEST(ProjectFile, ASaveThatFailsLeavesWhatWasThere) {
  TempFolder folder;
  const TProject project = SampleProject();
  // The folder of the file is missing: it is not made.
  EXPECT_THROW(WriteProject(project, folder / "gone/Plant.tarvex"), EFileWriteError);
  EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
  // A folder stands where the file would go.
  std::filesystem::create_directory(folder / "Plant.tarvex");
  EXPECT_THROW(WriteProject(project, folder / "Plant.tarvex"), EFileWriteError);
  // The folder in the file's place stays empty, so the failed save leaves nothing inside it.
  EXPECT_TRUE(std::filesystem::is_empty(folder / "Plant.tarvex"));
  // The project's folder cannot be written: the old project stays whole.
  const std::string path = folder / "old/Plant.tarvex";
  WriteFile(path, kValid);
  {
    // The folder is read-only only for this block, and the checks that follow run after it.
    ReadOnlyFolder readOnly(folder / "old");
    EXPECT_THROW(WriteProject(project, path), EFileWriteError);
  }
  EXPECT_EQ(ReadFile(path), kValid);
  // The folder still holds only the old file, so the failed save leaves no partial file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "old"), {}), 1);
}

// A leftover .~tarvex-saving- file of the same project is removed by the next save, while any
// other file that shares the name's start is kept.
TEST(ProjectFile, ASaveRemovesWhatASaveCutShortByACrashLeftBehind) {
  TempFolder folder;
  // Forty bytes of kValid stand for a save cut short.
  WriteFile(folder / "Plant.tarvex.~tarvex-saving-x1Y2z3", kValid.substr(0, 40));
  WriteFile(folder / "Plant.tarvex.notes", "kept");
  WriteProject(SampleProject(), folder / "Plant.tarvex");
  EXPECT_FALSE(std::filesystem::exists(folder / "Plant.tarvex.~tarvex-saving-x1Y2z3"));
  EXPECT_EQ(ReadFile(folder / "Plant.tarvex.notes"), "kept");
}

// A 70 MB project was saved without a word, then refused by every reader as
// larger than 64 MB. One larger than the reader takes is not written.
TEST(ProjectFile, AProjectLargerThanTheReaderTakesIsNotWritten) {
  TempFolder folder;
  WriteFile(folder / "Plant.tarvex", kValid);
  TProject project = SampleProject();
  // The name alone is kMaxProjectSize bytes, so the JSON is larger than the reader takes.
  project.Name.assign(kMaxProjectSize, 'x');
  try {
    WriteProject(project, folder / "Plant.tarvex");
    ADD_FAILURE() << "written";
  } catch (const EProjectTooLarge& error) {
    EXPECT_NE(std::string(error.what()).find("larger than 64 MB"), std::string::npos) << error.what();
  }
  // The old file is unchanged, so the size is checked before anything is written.
  EXPECT_EQ(ReadFile(folder / "Plant.tarvex"), kValid);
}

// The size a project is kept under, known row by row, is never below the
// size of the file written, nor far above it.
TEST(ProjectFile, TheSizeKnownRowByRowIsTheFilesAtLeast) {
  // Runs from no rows up to every row of the sample, including each row's quirks.
  for (std::size_t rows = 0; rows <= SampleProject().Rows.size(); ++rows) {
    TProject project = SampleProject();
    project.Rows.resize(rows);
    // The size without rows plus each row's own size must never fall below the real JSON size, and
    // exceed it by at most 8 bytes.
    std::size_t known = ProjectJsonBytesWithoutRows(project);
    for (const TScheduleRow& row : project.Rows) known += ProjectJsonBytesOfRow(row);
    const std::size_t written = ProjectJson(project).size();
    EXPECT_GE(known, written) << rows << " rows";
    EXPECT_LE(known, written + 8) << rows << " rows";
  }
}

// The save replaces the file the link points to: the link stays a link, and the target holds the
// new project.
TEST(ProjectFile, WritesThroughALinkToTheProject) {
  TempFolder folder;
  WriteFile(folder / "real/Plant.tarvex", kValid);
  std::filesystem::create_symlink(folder / "real/Plant.tarvex", folder / "Plant.tarvex");
  WriteProject(SampleProject(), folder / "Plant.tarvex");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "Plant.tarvex"));
  EXPECT_EQ(ReadProject(folder / "real/Plant.tarvex"), SampleProject());
}

TEST(ProjectFile, KeepsTheRecoveryCopyBesideTheProjectOrInTheDataFolder) {
  const struct {
    // A named project keeps a dot-prefixed .recovery copy in its own folder, even with a bare
    // relative path. A project without a path keeps untitled.tarvex.recovery in the data folder,
    // with or without a trailing slash.
    const char *project, *dataFolder, *recovery;
  } cases[] = {
      {"/home/ann/jobs/Plant.tarvex", "/home/ann/.local/share/Tarvex/", "/home/ann/jobs/.Plant.tarvex.recovery"},
      {"Plant.tarvex", "/data/", ".Plant.tarvex.recovery"},
      {"", "/home/ann/.local/share/Tarvex/", "/home/ann/.local/share/Tarvex/untitled.tarvex.recovery"},
      {"", "/data", "/data/untitled.tarvex.recovery"},
  };
  for (const auto& c : cases) EXPECT_EQ(RecoveryPath(c.project, c.dataFolder), c.recovery) << c.project;
}

// The sample reads as it stands, and written again it gives the same bytes.
TEST(ProjectFile, TheSampleProjectReadsAndIsWrittenAgainByteForByte) {
  // The path is built by joining string literals with the build's source folder.
  const std::string path = TARVEX_SOURCE_DIR "/examples/Plant.tarvex";
  const TProject project = ReadProject(path);
  EXPECT_EQ(project.Rows.size(), 12u);
  EXPECT_EQ(project.Identity.Number, "24-117");
  // Writing and parsing again gives an equal project.
  EXPECT_EQ(ParseProject(ProjectJson(project), path), project);
  // The file in the source tree must itself be in the writer's exact format, so an edit by hand
  // that changes its layout fails this check.
  EXPECT_EQ(ProjectJson(project), ReadProjectBytes(path));
}
