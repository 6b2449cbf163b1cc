// A schedule as CSV: written with the batch's columns and the schedule's
// own, in either dialect, read back as the same rows, read from what
// spreadsheets make, and refused with the row and the column of a fault.
#include "schedule/core/ScheduleCsv.h"

#include <gtest/gtest.h>

#include "common/NumberFormat.h"
#include "tests/schedule/core/DutyRow.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;

namespace {

using tarvex::test::Row;
using namespace std::string_literals;

TRowResult SolvedResult() {
  TRowResult result;
  result.Catalogue = "Aldermoor";
  result.Model = "ACB-450";
  result.Point.DutySpeed = 1380;
  result.Point.DutyPower = 0.59;
  result.Point.DutyEfficiency = 81.2;
  result.Point.DutySoundPower = 85.5;
  result.Point.DutyFlow = 1.05;
  result.Point.DutyPStatic = 529.2;
  result.Point.Computed = true;
  TSelectionFigures figures;
  figures.AirDensity = 1.15;
  figures.CatalogueDensity = 1.2;
  figures.FeiTotal = 1.12;
  figures.FeiStatic = 0.98;
  figures.MotorKw = 0.75;
  figures.SpeedFraction = 0.69;
  figures.BepFlowRatio = 1.05;
  figures.Warnings = {{"off-bep", "Flow is 105 %"}};
  figures.DutyFlowRatio = 1.05;
  result.Figures = figures;
  result.Ready = true;
  result.Status = "Ready";
  return result;
}

// Numbers in units other than the rows' may come back a rounding away.
void ExpectSameRows(const std::vector<TScheduleRow>& read, const std::vector<TScheduleRow>& rows) {
  ASSERT_EQ(read.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].Tag);
    TScheduleRow numbersAside = read[i];
    numbersAside.Flow = rows[i].Flow;
    numbersAside.Pressure = rows[i].Pressure;
    numbersAside.Offset = rows[i].Offset;
    EXPECT_EQ(numbersAside, rows[i]);
    EXPECT_DOUBLE_EQ(read[i].Flow, rows[i].Flow);
    EXPECT_DOUBLE_EQ(read[i].Pressure, rows[i].Pressure);
    EXPECT_DOUBLE_EQ(read[i].Offset, rows[i].Offset);
  }
}

// Rows read from a spreadsheet's units: each figure within its tolerance
// (flow, pressure, temperature, altitude), everything else exactly.
struct TTolerances {
  double Flow, Pressure, Temperature, Altitude;
};
void ExpectRowsNear(const std::vector<TScheduleRow>& read, const std::vector<TScheduleRow>& expected,
                    const TTolerances& near) {
  ASSERT_EQ(read.size(), expected.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    SCOPED_TRACE(expected[i].Tag);
    EXPECT_NEAR(read[i].Flow, expected[i].Flow, near.Flow);
    EXPECT_NEAR(read[i].Pressure, expected[i].Pressure, near.Pressure);
    EXPECT_NEAR(read[i].Air.Temperature, expected[i].Air.Temperature, near.Temperature);
    EXPECT_NEAR(read[i].Air.Altitude, expected[i].Air.Altitude, near.Altitude);
    TScheduleRow numbersAside = read[i];
    numbersAside.Flow = expected[i].Flow;
    numbersAside.Pressure = expected[i].Pressure;
    numbersAside.Air.Temperature = expected[i].Air.Temperature;
    numbersAside.Air.Altitude = expected[i].Air.Altitude;
    EXPECT_EQ(numbersAside, expected[i]);
  }
}

std::string CsvError(const std::string& text) {
  try {
    ReadScheduleCsv(text);
  } catch (const EScheduleCsvError& error) {
    return error.what();
  }
  return "(read)";
}

}  // namespace

TEST(ScheduleCsv, WritesTheBatchColumnsThenTheScheduleOnesInTheProjectUnits) {
  TProject project;
  project.FlowUnits = 3;  // l/s
  project.Rows.push_back(Row("SF-01", 1.0, 480, {TAirKind::Density, 1.15}));
  project.Rows.back().Service = "Supply, level 1";
  project.Rows.back().Catalogue = "Aldermoor";
  project.Rows.back().Model = "ACB-450";
  project.Rows.push_back(Row("EF \"roof\"", 0.35, 250, {TAirKind::Conditions, 1.2, -12.5, 1650, 65}));
  project.Rows.back().Service = "Extract";
  project.Rows.back().Scope = "Keldor";
  TRowResult failed;
  failed.Status = "No model meets the duty";
  const std::string header =
      "\xEF\xBB\xBFtag,flow (l/s),pressure (Pa),model,speed (rpm),power (kW),efficiency (%),sound (dB),"
      "operating flow (l/s),operating pressure (Pa),"
      "fei total,fei static,motor (kW),speed fraction,bep flow ratio,warnings,"
      "lw 63 Hz (dB),lw 125 Hz (dB),lw 250 Hz (dB),lw 500 Hz (dB),lw 1 kHz (dB),lw 2 kHz (dB),lw 4 kHz (dB),"
      "lw 8 kHz (dB),lwa (dB(A)),lpa (dB(A)),sound estimated,motor drive,motor poles,motor class,motor load (%),"
      "electric input estimated (kW),ecodesign category,ecodesign efficiency (%),ecodesign target (%),ecodesign,"
      "fei verdict,annual energy (kWh/a),annual cost (EUR/a),status,"
      "service,quantity,location,air density (kg/m³),temperature (°C),altitude (m),humidity (%),scope,catalogue,"
      "choice,category,fans,arrangement,offset (Pa),load profile\r\n";
  const std::string failedRow =
      "\"EF \"\"roof\"\"\",350,250," + std::string(36, ',') +
      "No model meets the duty,Extract,1,,,-12.5,1650,65,Keldor,,best of scope,D,1,Parallel,0,\r\n";
  // Every digit on request; what the engineer typed always.
  EXPECT_EQ(ScheduleCsv(project, {SolvedResult(), failed}, TCsvPrecision::Full),
            header +
                "SF-01,1000,480,ACB-450,1380,0.59,81.2,85.5,1050,529.2,1.12,0.98,0.75,0.69,1.05,off-bep,"
                ",,,,,,,,,,,Direct,4,,,,D,,,outside scope,,,,Ready,\"Supply, level 1\",1,,1.15,,,,,Aldermoor,chosen,D,"
                "1,Parallel,0,\r\n" +
                failedRow);
  // Rounded for reading by default: power to three figures, pascals whole,
  // the speed fraction to three decimals.
  EXPECT_EQ(ScheduleCsv(project, {SolvedResult(), failed}),
            header +
                "SF-01,1000,480,ACB-450,1380,0.590,81.2,85.5,1050,529,1.12,0.98,0.75,0.690,1.05,off-bep,"
                ",,,,,,,,,,,Direct,4,,,,D,,,outside scope,,,,Ready,\"Supply, level 1\",1,,1.15,,,,,Aldermoor,chosen,D,"
                "1,Parallel,0,\r\n" +
                failedRow);
}

TEST(ScheduleCsv, WritesTheSemicolonDialectWithDecimalCommasInNumbersOnly) {
  TProject project;
  project.Rows.push_back(Row("1.5", 1.25, 480.5, {TAirKind::Conditions, 1.2, -12.5, 1650, 65}));
  project.Rows.back().Service = "Supply; level 1, north";
  const std::string text = ScheduleCsv(project, {SolvedResult()}, TCsvPrecision::Full, TCsvDialect::Semicolon);
  EXPECT_TRUE(text.starts_with("\xEF\xBB\xBFtag;flow (m³/s);pressure (Pa);model;speed (rpm);power (kW);")) << text;
  EXPECT_TRUE(text.find("\r\n1.5;1,25;480,5;ACB-450;1380;0,59;81,2;85,5;1,05;529,2;1,12;") != std::string::npos)
      << text;
  EXPECT_TRUE(text.ends_with(";Ready;\"Supply; level 1, north\";1;;;-12,5;1650;65;;Aldermoor;best of scope;D;1;Parallel;0;\r\n"))
      << text;
}

// The catalogue column of a row that takes the best of its scope was left
// empty beside the model found for it. It names the catalogue that model came
// from, and the choice column says it is the best of the scope, so that the
// row read back looks for its best afresh, as it did before.
TEST(ScheduleCsv, FillsTheCatalogueOfARowThatTakesTheBestOfItsScope) {
  TProject project;
  project.Rows = {Row("SF-01", 1.0, 480), Row("SF-02", 1.0, 480)};
  project.Rows[1].Catalogue = "Aldermoor";
  project.Rows[1].Model = "ACB-450";
  const std::string text = ScheduleCsv(project, {SolvedResult(), SolvedResult()});
  const std::size_t second = text.find("\r\nSF-02");
  EXPECT_NE(text.find(",,Aldermoor,best of scope,D,"), std::string::npos) << text;
  EXPECT_LT(text.find(",,Aldermoor,best of scope,D,"), second) << text;
  EXPECT_NE(text.find(",,Aldermoor,chosen,D,", second), std::string::npos) << text;
  EXPECT_EQ(ReadScheduleCsv(text).Rows, project.Rows);
}

// A flow or pressure not given (a row pasted with its tag alone) is written
// as an empty field, never as a duty of 0.
TEST(ScheduleCsv, WritesADutyNotGivenAsAnEmptyField) {
  TProject project;
  project.Rows = {Row("Fan 1", kNotGiven, kNotGiven), Row("Fan 2", 0.5, kNotGiven), Row("Fan 3", kNotGiven, 250)};
  TRowResult unsolved;
  unsolved.Status = "No duty: enter the flow and static pressure";
  const std::string text = ScheduleCsv(project, {unsolved, unsolved, unsolved});
  for (const char* start : {"\r\nFan 1,,,,", "\r\nFan 2,0.5,,,", "\r\nFan 3,,250,,"})
    EXPECT_NE(text.find(start), std::string::npos) << start << "\n" << text;
}

// A row keeps a catalogue and model as its choice when it has both, unless
// the choice column says the fan is the best of its scope.
TEST(ScheduleCsv, ReadsAChoiceFromTheCatalogueModelAndChoiceColumns) {
  const struct {
    std::string fields;
    bool chosen;
  } cases[] = {
      {"A,1,480,Aldermoor,ACB-450,", true},  // a spreadsheet's choice, or a file from before the choice column
      {"A,1,480,Aldermoor,ACB-450,Chosen", true},
      {"A,1,480,Aldermoor,ACB-450,best of scope", false},
      {"A,1,480,Aldermoor,ACB-450, Best of Scope ", false},
      {"A,1,480,,ACB-450,chosen", false},  // a model alone is no choice
      {"A,1,480,Aldermoor,,chosen", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    const std::vector<TScheduleRow> rows = ReadScheduleCsv("tag,flow,pressure,catalogue,model,choice\n" + c.fields).Rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Catalogue, c.chosen ? "Aldermoor" : "");
    EXPECT_EQ(rows[0].Model, c.chosen ? "ACB-450" : "");
  }
}

TEST(ScheduleCsv, WritesEachRowsAnnualEnergyAndCostRoundedOrInFull) {
  TProject project;
  project.Settings.Price = {0.2, "CHF"};
  project.Rows = {Row("AHU-1", 1.0, 480), Row("AHU-2", 1.0, 480)};
  project.Rows[0].Quantity = 3;  // the figures are one set's, whatever the quantity
  TRowResult solved = SolvedResult();
  solved.System = TSystemSelection{};
  solved.System->Annual.Energy = 13540.4;
  const struct {
    TCsvPrecision precision;
    TCsvDialect dialect;
    std::string fields;
  } cases[] = {
      {TCsvPrecision::Reading, TCsvDialect::Comma, ",13540,2708,Ready,"},
      {TCsvPrecision::Full, TCsvDialect::Comma, ",13540.4,2708.08,Ready,"},
      {TCsvPrecision::Full, TCsvDialect::Semicolon, ";13540,4;2708,08;Ready;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    const std::string text = ScheduleCsv(project, {solved, SolvedResult()}, c.precision, c.dialect);
    EXPECT_NE(text.find("annual energy (kWh/a)"s + (c.dialect == TCsvDialect::Comma ? ',' : ';') +
                        "annual cost (CHF/a)"),
              std::string::npos)
        << text;
    const std::size_t second = text.find("\r\nAHU-2");
    EXPECT_NE(text.find(c.fields), std::string::npos) << text;
    EXPECT_LT(text.find(c.fields), second) << "the row without a set has no energy";
  }
}

TEST(ScheduleCsv, ReadsBackTheRowsItWroteInEitherDialect) {
  std::vector<TScheduleRow> rows = {
      Row("SF-01", 1.0, 480),
      Row("EF \"roof\", north", 0.1 + 0.2, 1.0 / 3.0, {TAirKind::Density, 1.0911}),
      Row("#3\nkitchen", 3.75, 625.5, {TAirKind::Conditions, 1.2, -12.5, 1650, 65}),
      Row("=Küche ☃", 1e-7, 1e-3),
      Row("-12,5", 1.204, 1.2e6),
      Row("@1.200", 1234.5, 0.5),
      Row("", 0.75, 300),  // no tag: typed, pasted and saved so, it is exported and read back so
      // A blank, tab or line break that keeps a spreadsheet from taking a
      // text for a formula was once dropped on reading.
      Row(" =1+1", 1, 480),
  };
  rows.back().Service = "\t=cmd|' /C calc'!A0";
  rows.back().Location = "\n @SUM(1)";
  rows[0].Service = "Supply, level \"1\"";
  rows[0].Catalogue = "Aldermoor";
  rows[0].Model = "ACB-450";
  rows[1].Scope = "Keldor";
  rows[1].Quantity = 3;
  rows[1].Location = "Roof, grid C4";
  rows[2].Category = TMeasurementCategory::A;
  rows[1].Set = {2, TArrangement::Parallel, true};
  rows[2].Set = {3, TArrangement::Series, false};
  rows[2].Offset = 100.5;
  rows[4].Offset = 1.0 / 3.0;
  rows[5].Profile = TLoadProfile{{100, 1000}, {37.5, 2000.25}};
  // The model found for a row without a choice is written, and not read back as one.
  const std::vector<TRowResult> results = {SolvedResult(), SolvedResult(), {}, {}, {}, {}, {}, {}};
  const struct {
    int flowUnits, pressureUnits;
  } units[] = {{0, 1}, {3, 5}, {4, 0}, {2, 7}};  // m³/s Pa, l/s InchWg, cfm kPa, m³/hr mHead
  for (const TCsvDialect dialect : {TCsvDialect::Comma, TCsvDialect::Semicolon})
    for (const auto& u : units) {
      SCOPED_TRACE(testing::Message() << int(dialect) << ": " << u.flowUnits << ' ' << u.pressureUnits);
      TProject project;
      project.Rows = rows;
      project.FlowUnits = u.flowUnits;
      project.PressureUnits = u.pressureUnits;
      for (const TCsvPrecision precision : {TCsvPrecision::Reading, TCsvPrecision::Full}) {
        const std::vector<TScheduleRow> read = ReadScheduleCsv(ScheduleCsv(project, results, precision, dialect)).Rows;
        ExpectSameRows(read, rows);
        if (u.flowUnits == 0 && u.pressureUnits == 1) {
          EXPECT_EQ(read, rows);  // in the rows' own units, exactly
        }
      }
    }
}

// The same three rows as three spreadsheets save them: Excel's "CSV UTF-8"
// (comma, byte-order mark, m³/h and Pa), a German Excel's CSV (semicolon,
// decimal comma, Windows-1252, m3/h and in wg), and tab-separated text in
// the German format (L/s, mm wg, F and ft), read by a German window. Unknown
// columns are ignored.
TEST(ScheduleCsv, ReadsTheDialectsOfSpreadsheets) {
  const double pascalsPerInchWg = 249.08891;
  TScheduleRow supply = Row("AHU-1", 1.25, 2 * pascalsPerInchWg);
  supply.Service = "Zuluft Büro";
  supply.Catalogue = "Aldermoor";
  supply.Model = "ACB-450";
  TScheduleRow extract = Row("EF-2, roof", 0.35, 1.5 * pascalsPerInchWg, {TAirKind::Density, 1.15});
  extract.Service = "Abluft";
  TScheduleRow kitchen = Row("KE-3", 0.25, 0.5 * pascalsPerInchWg, {TAirKind::Conditions, 1.2, 35, 1500, 40});
  kitchen.Service = "Küche";
  const std::vector<TScheduleRow> expected = {supply, extract, kitchen};
  for (const char* fixture :
       {"comma-utf8-bom.csv", "semicolon-decimal-comma-windows1252.csv", "tab-separated.tsv"}) {
    SCOPED_TRACE(fixture);
    const std::vector<TScheduleRow> rows =
        ReadScheduleCsv(test::ReadFile(std::string(TARVEX_SOURCE_DIR "/tests/data/schedule-csv/") + fixture),
                        {NumberFormatOf(TLanguage::German), {}})
            .Rows;
    ExpectRowsNear(rows, expected, {1e-12, 1e-4, 1e-9, 1e-4});
  }
}

TEST(ScheduleCsv, ReadsASpreadsheetsScheduleInItsUnitsAndOrder) {
  const std::string text =
      "\xEF\xBB\xBFService,TAG,Pressure (inchwg),Flow (L/S),Catalogue,Model,Scope,Temperature (°F),Altitude (ft),"
      "Notes,Speed (rpm),,\r\n"
      "# level 1\r\n"
      "Supply,AHU-1,2,1000,Aldermoor,ACB-450,,,,first,1380,,\r\n"
      ",,,,,,,,,,,,\r\n"
      "Extract,\"EF-2, roof\",1.5,350,,ACB-450,Keldor,95,3280.84,,,,\r\n"
      " Kitchen , KE-3 ,0.5 , 2500,,,,,\r\n";
  const std::vector<TScheduleRow> rows = ReadScheduleCsv(text).Rows;
  ASSERT_EQ(rows.size(), 3u);
  const double pascalsPerInchWg = 249.0889;
  TScheduleRow supply = Row("AHU-1", 1.0, 2 * pascalsPerInchWg);
  supply.Service = "Supply";
  supply.Catalogue = "Aldermoor";
  supply.Model = "ACB-450";
  TScheduleRow extract = Row("EF-2, roof", 0.35, 1.5 * pascalsPerInchWg, {TAirKind::Conditions, 1.2, 35, 1000, 0});
  extract.Service = "Extract";
  extract.Scope = "Keldor";  // a model without its catalogue is no choice
  TScheduleRow kitchen = Row("KE-3", 2.5, 0.5 * pascalsPerInchWg);
  kitchen.Service = "Kitchen";
  const std::vector<TScheduleRow> expected = {supply, extract, kitchen};
  ExpectRowsNear(rows, expected, {1e-12, 1e-3, 1e-9, 1e-3});
  // Flows in litres a second read to the last bits of a double.
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_DOUBLE_EQ(rows[i].Flow, expected[i].Flow);
}

// A comma-separated file's numbers take a decimal point; a semicolon-separated
// one's a decimal comma, grouped with points or spaces; a tab-separated one's
// are the window's language's.
TEST(ScheduleCsv, ReadsTheNumbersOfEachDialect) {
  const TScheduleCsvReading english, german{NumberFormatOf(TLanguage::German), {}};
  const struct {
    std::string text;
    const TScheduleCsvReading* reading;
    double flow;
  } cases[] = {
      {"tag,flow,pressure\nA,1.200,480\n", &english, 1.2},
      {"tag,flow,pressure\nA,1.5E3,480\n", &german, 1500},
      {"tag;flow;pressure\nA;1,200;480\n", &english, 1.2},
      {"tag;flow;pressure\nA;1.200;480\n", &english, 1200},
      {"tag;flow;pressure\nA;1.200,5;480\n", &english, 1200.5},
      {"tag;flow;pressure\nA;1 200,5;480\n", &english, 1200.5},
      {"tag;flow;pressure\nA;1\xA0" "200,5;480\n", &english, 1200.5},
      {"tag;flow;pressure\nA;1,5E+03;480\n", &english, 1500},
      {"tag\tflow\tpressure\nA\t1,250\t480\n", &english, 1250},
      {"tag\tflow\tpressure\nA\t0.75\t480\n", &english, 0.75},
      {"tag\tflow\tpressure\nA\t1.250,5\t480\n", &german, 1250.5},
      {"tag\tflow\tpressure\nA\t0,75\t480\n", &german, 0.75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<TScheduleRow> rows = ReadScheduleCsv(c.text, *c.reading).Rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].Flow, c.flow);
  }
}

TEST(ScheduleCsv, ReadsTheSetOffsetAndLoadProfileAsSpreadsheetsWriteThem) {
  const std::string header = "tag,flow,pressure (in wg),fans,arrangement,offset (in wg),load profile\n";
  const struct {
    std::string fields;
    TFanSet set;
    double offset;
    std::optional<TLoadProfile> profile;
  } cases[] = {
      {"A,1,2,,,,", {}, 0, std::nullopt},
      {"A,1,2, 2 + 1 ,SERIES,0.5,", {2, TArrangement::Series, true}, 0.5 * 249.0889, std::nullopt},
      {"A,1,2,8,parallel,,\"100:876, 50:2000\"", {8, TArrangement::Parallel, false}, 0,
       TLoadProfile{{100, 876}, {50, 2000}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    const std::vector<TScheduleRow> rows = ReadScheduleCsv(header + c.fields + "\n").Rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Set, c.set);
    EXPECT_NEAR(rows[0].Offset, c.offset, 1e-3);
    EXPECT_EQ(rows[0].Profile, c.profile);
  }
}

// The window's "Static pressure (Pa)" was once refused, and its "Qty" ignored
// without a word; the columns ignored are named.
TEST(ScheduleCsv, ReadsTheWindowsColumnTitlesAndNamesTheColumnsItIgnores) {
  const TScheduleCsvRead read = ReadScheduleCsv(
      "Tag\tQty\tFlow (m³/s)\tStatic pressure (Pa)\tSpeed (rpm)\tNotes\nAHU-1\t2\t1.6\t780\t1450\tnorth\n");
  ASSERT_EQ(read.Rows.size(), 1u);
  EXPECT_EQ(read.Rows[0].Quantity, 2);
  EXPECT_DOUBLE_EQ(read.Rows[0].Pressure, 780);
  EXPECT_EQ(read.Ignored, (std::vector<std::string>{"Speed (rpm)", "Notes"}));
  // Titles in the window's language come from the window.
  const TScheduleCsvReading german{NumberFormatOf(TLanguage::German),
                                   {{"Kennzeichen", "tag"}, {"Volumenstrom", "flow"}, {"statischer Druck", "pressure"}}};
  const TScheduleCsvRead translated =
      ReadScheduleCsv("Kennzeichen;Volumenstrom (m³/h);Statischer Druck (Pa)\nZU-1;3.600;250,5\n", german);
  ASSERT_EQ(translated.Rows.size(), 1u);
  EXPECT_EQ(translated.Rows[0].Tag, "ZU-1");
  EXPECT_DOUBLE_EQ(translated.Rows[0].Flow, 1.0);
  EXPECT_DOUBLE_EQ(translated.Rows[0].Pressure, 250.5);
  EXPECT_TRUE(translated.Ignored.empty());
}

// An Air column of the window's texts was dropped without a word; it is read
// in the file's number format, and refused beside the density's columns.
TEST(ScheduleCsv, ReadsAnAirColumnInTheWindowsTexts) {
  const std::vector<TScheduleRow> rows =
      ReadScheduleCsv("Tag;Flow;Pressure;Air\nA;1;480;\"35 °C; 1.500 m; 40 %\"\nB;1;480;1,15 kg/m³\nC;1;480;catalogue\n")
          .Rows;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Air, (TRowAir{TAirKind::Conditions, 1.2, 35, 1500, 40}));
  EXPECT_EQ(rows[1].Air.Kind, TAirKind::Density);
  EXPECT_DOUBLE_EQ(rows[1].Air.Density, 1.15);
  EXPECT_EQ(rows[2].Air, TRowAir{});
  EXPECT_EQ(CsvError("tag,flow,pressure,air\nA,1,480,\"35 °C; 1500 m\"\n"),
            "row 2, air: Air must be \"catalogue\", a density such as \"1.15 kg/m³\" or the site's conditions such as "
            "\"35 °C, 1500 m, 40 %\".");
  EXPECT_EQ(CsvError("tag,flow,pressure,air,temperature\nA,1,480,catalogue,20\n"),
            "row 2, air: give the air in its own column or as the air density or temperature, altitude and humidity, "
            "not both");
}

// A profile written "100:52" came back from a spreadsheet as the time of day
// 100:52:00 and was refused. The semicolon dialect writes "100%:52;50%:20,5",
// which no spreadsheet takes for a time, and reads it back.
TEST(ScheduleCsv, ProfileWrittenForASpreadsheetIsNoTimeOfDayAndReadsBack) {
  TProject project;
  project.Rows = {Row("AHU-1", 1, 480)};
  project.Rows[0].Profile = TLoadProfile{{100, 52}, {50, 20.5}};
  const std::string semicolon = ScheduleCsv(project, {SolvedResult()}, TCsvPrecision::Reading, TCsvDialect::Semicolon);
  EXPECT_NE(semicolon.find(";\"100%:52;50%:20,5\"\r\n"), std::string::npos) << semicolon;
  EXPECT_EQ(ReadScheduleCsv(semicolon).Rows, project.Rows);
  const std::string comma = ScheduleCsv(project, {SolvedResult()});
  EXPECT_NE(comma.find(",\"100:52,50:20.5\"\r\n"), std::string::npos) << comma;
}

TEST(ScheduleCsv, ReadsTheBatchCommandsScheduleWithoutUnits) {
  const std::vector<TScheduleRow> rows = ReadScheduleCsv("tag,flow,pressure\nAHU-1,1.6,780\n").Rows;
  EXPECT_EQ(rows, (std::vector<TScheduleRow>{Row("AHU-1", 1.6, 780)}));
}

TEST(ScheduleCsv, RefusesAFaultNamingItsRowAndColumn) {
  const struct {
    std::string text, message;
  } cases[] = {
      {"", "no header row: the first row names the columns, at least tag, flow and pressure"},
      {"# only a comment\n\n", "no header row: the first row names the columns, at least tag, flow and pressure"},
      {"flow,pressure\n1,480\n",
       "row 1: the header has no 'tag' column; a schedule needs at least tag, flow and pressure"},
      {"tag,flow (furlongs/s),pressure\n",
       "row 1, flow (furlongs/s): 'furlongs/s' is not a unit of flow (m³/s, m³/min, m³/hr, l/s, cfm)"},
      {"tag,flow,pressure,humidity (g/kg)\n", "row 1, humidity (g/kg): 'g/kg' is not a unit of humidity (%)"},
      {"tag,flow,pressure,Flow (l/s)\n", "row 1, Flow (l/s): a second column of flow"},
      {"# north\ntag,flow,pressure\nA,1,480\nB,abc,480\n", "row 4, flow: 'abc' is not a number"},
      {"tag,flow,pressure\nA,,480\n", "row 2, flow: empty; a number is needed"},
      {"tag,flow,pressure\nA,1\n", "row 2, pressure: empty; a number is needed"},
      {"tag,flow,pressure\nA,1,1e999\n", "row 2, pressure: '1e999' is out of range"},
      {"tag,flow,pressure (kPa)\nA,1,1e306\n", "row 2, pressure: '1e306' is out of range"},
      {"tag,flow,pressure,altitude (m)\nA,1,480,high\n", "row 2, altitude: 'high' is not a number"},
      {"tag,flow,pressure\nA,1,480,note\n", "row 2: 4 fields, more than the 3 columns of the header"},
      {"tag,flow,pressure,quantity\nA,1,480,0\n", "row 2, quantity: '0' is not a whole number of at least 1"},
      {"tag,flow,pressure,quantity\nA,1,480,2.5\n", "row 2, quantity: '2.5' is not a whole number of at least 1"},
      {"tag,flow,pressure,category\nA,1,480,E\n", "row 2, category: 'E' is none of A, B, C, D"},
      {"tag,flow,pressure,choice\nA,1,480,maybe\n", "row 2, choice: 'maybe' is neither \"chosen\" nor \"best of scope\""},
      {"tag,flow,pressure\n\"A,1,480\nB,1,480\n", "row 2: a quote is left open"},
      {"tag,flow,pressure,air density,temperature\nA,1,480,1.1,30\n",
       "row 2, air density: give the air density or the temperature, altitude and humidity, not both"},
      // One stray Windows-1252 byte in UTF-8 once made the whole file Windows-1252 ("BÃ¼ro").
      {"tag,service,flow,pressure\nA,B\xC3\xBCro,1,480\nB,K\xFC" "che,1,480\n",
       "line 3: the byte FC (hexadecimal) is not UTF-8, as the rest of the file is; save the schedule as UTF-8 "
       "throughout"},
      {std::string("tag,flow,pressure\nA\0,1,480\n", 27),
       "row 2: a NUL byte, which no text holds; save the schedule as CSV"},
      // What the editor refuses.
      {"tag,flow,pressure,location\nA,1,480,\"" + std::string(201, 'L') + "\"\n",
       "row 2, location: 201 characters, more than the 200 a tag, service or location may hold"},
      {"tag,flow (l/s),pressure\nA,-350,480\n", "row 2, flow: '-350' is not a flow from 1e-09 to 10000 m³/s"},
      {"tag;flow;pressure\nA;1;0,0\n", "row 2, pressure: '0,0' is not a pressure from 0.001 to 10000000 Pa"},
      {"tag,flow,pressure,air density\nA,1,480,0\n",
       "row 2, air density: Air density (kg/m³) must be a positive number, not 0"},
      {"tag,flow,pressure,temperature (°F)\nA,1,480,2000\n",
       "row 2, temperature: Temperature (°C) must lie between -100 and 1000"},
      {"tag,flow,pressure,temperature,altitude (ft)\nA,1,480,20,40000\n",
       "row 2, altitude: Altitude (m) must lie between -500 and 11000"},
      {"tag,flow,pressure,temperature,humidity\nA,1,480,20,101\n",
       "row 2, humidity: Relative humidity (%) must lie between 0 and 100"},
      {"tag,flow,pressure,temperature,altitude,humidity\nA,1,480,99,11000,100\n",
       "row 2, humidity: Air at 99 °C and 11000 m cannot hold 100 % relative humidity"},
      // An altitude or humidity alone is no air at 20 °C.
      {"tag,flow,pressure,temperature,altitude,humidity\nA,1,480,30,,\nB,1,480\nC,1,480,,1500,50\n",
       "row 4, altitude: give the temperature too; the air's density needs it with the altitude and humidity"},
      {"tag,flow,pressure,humidity\nA,1,480,50\n",
       "row 2, humidity: give the temperature too; the air's density needs it with the altitude and humidity"},
      // A set, offset or load profile the solve cannot use.
      {"tag,flow,pressure,fans\nA,1,480,9\n",
       "row 2, fans: '9' is not a count of fans from 1 to 8, with \"+1\" for a spare"},
      {"tag,flow,pressure,fans\nA,1,480,2+2\n",
       "row 2, fans: '2+2' is not a count of fans from 1 to 8, with \"+1\" for a spare"},
      {"tag,flow,pressure,arrangement\nA,1,480,diagonal\n",
       "row 2, arrangement: 'diagonal' is neither Parallel nor Series"},
      {"tag,flow,pressure,offset\nA,1,480,481\n",
       "row 2, offset: System offset must be a number from 0 to the duty pressure, 480 Pa"},
      {"tag,flow,pressure,offset (kPa)\nA,1,480,-0.1\n",
       "row 2, offset: System offset must be a number from 0 to the duty pressure, 480 Pa"},
      {"tag,flow,pressure,offset\nA,1,480,low\n", "row 2, offset: 'low' is not a number"},
      {"tag,flow,pressure,offset (furlongs)\n",
       "row 1, offset (furlongs): 'furlongs' is not a unit of offset (kPa, Pa, Psi, Bar, Atm, InchWg, InchHg, mHead)"},
      {"tag,flow,pressure,load profile\nA,1,480,\"100:876,75\"\n",
       "row 2, load profile: Load profile: '75' is not percent:hours, as in 100:876"},
      {"tag,flow,pressure,load profile\nA,1,480,100:9000\n",
       "row 2, load profile: Load profile: 9000 hours are more than a year's 8760"},
      // Numbers the dialect does not write so.
      {"tag,flow (m3/h),pressure\nA,\"1,200\",480\n",
       "row 2, flow: '1,200' is not a number with a decimal point and no thousands separator"},
      {"tag,flow (m3/h),pressure\nA,\"1,200.5\",480\n",
       "row 2, flow: '1,200.5' is not a number with a decimal point and no thousands separator"},
      {"tag;flow (m3/h);pressure\nA;1.5;480\n",
       "row 2, flow: '1.5' is not a number with a decimal comma and points or spaces between groups of three "
       "digits"},
      {"tag;flow (m3/h);pressure\nA;0.125;480\n",
       "row 2, flow: '0.125' is not a number with a decimal comma and points or spaces between groups of three "
       "digits"},
      {"tag\tflow (m3/h)\tpressure\nA\t3600,5\t480\n",
       "row 2, flow: '3600,5' is not a number with a decimal point and commas between groups of three digits"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvError(c.text), c.message) << c.text;
}
