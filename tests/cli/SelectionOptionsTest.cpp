// The air at site and the figures of merit on the duty commands: the options
// reach the engine, the figures reach the text, JSON and CSV outputs, and
// values out of range are usage errors.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <string>

#include "common/Format.h"
#include "fan/FanEnergyIndex.h"
#include "tests/cli/CliRun.h"
#include "tests/fan/FigureCatalogue.h"
#include "tests/fan/TempCatalogue.h"

using namespace tarvex;
using tarvex::test::CliRun;
using tarvex::test::RunTool;
using tarvex::test::TempCatalogue;

namespace {

// BASE: a plausible fan, best efficiency at 1.2 m³/s, pressure peak at 0.9.
// BOGUS: claims 164 % at 1.2 m³/s.
constexpr std::string_view kFiguresCatalogue = R"([Catalog]
Maker=Fixture
Density=1.2
Kind=BCC

[BASE]
Model=400,1450,900,2100,400,400,1.2
Qa=0.6,0.9,1.2,1.5,1.8
Ps=700,720,650,520,330
Pw=0.75,0.95,1.05,1.15,1.2
Lw=80,81,82,83,85

[BOGUS]
Model=400,1450,900,2100,400,400,1.2
Qa=0.6,0.9,1.2,1.5,1.8
Ps=700,720,650,520,330
Pw=0.75,0.95,0.5,1.15,1.2
Lw=80,81,82,83,85
)";

// The number after "key": in a JSON text; NaN when it is null or missing.
double JsonNumber(const std::string& json, const std::string& key) {
  // Builds the pattern quote, key, quote, colon, so "speed" cannot match inside "speed_fraction";
  // only the first occurrence in the text is read, and for "speed" (5 characters) the value starts
  // 8 characters past the match.
  const auto at = json.find("\"" + key + "\":");
  // A missing or null value becomes NaN, and NaN compares unequal to everything, so an EXPECT_EQ
  // between two missing values fails rather than passing.
  if (at == std::string::npos || json.compare(at + key.size() + 3, 4, "null") == 0) return std::nan("");
  // std::stod reads the leading number and ignores the comma or brace after it; it throws
  // std::invalid_argument if the value is a string or object.
  return std::stod(json.substr(at + key.size() + 3));
}

// Each test gets its own temporary copy of kFiguresCatalogue, kept alive for the whole test by the
// fixture member.
class SiteAir : public ::testing::Test {
 protected:
  TempCatalogue file{kFiguresCatalogue};
  // Puts the catalogue path right after the command name, so {"select", "BASE", ...} runs as
  // {"select", path, "BASE", ...}; args must hold at least the command name.
  CliRun Run(std::vector<std::string> args) {
    args.insert(args.begin() + 1, file.Path());
    return RunTool(args);
  }
};

}  // namespace

// The fan is solved at the pressure referred to catalogue density and reported at site density:
// 600 Pa at 1.0 kg/m³ is 720 Pa at 1.2, so speed, efficiency and sound match the 720 Pa run
// exactly.
TEST_F(SiteAir, SelectSolvesTheReferredPressureAndReportsAtSiteDensity) {
  const CliRun site = Run({"select", "BASE", "1.3", "600", "--json", "--density", "1.0"});
  const CliRun referred = Run({"select", "BASE", "1.3", "720", "--json"});  // 600 Pa · 1.2 / 1.0
  ASSERT_EQ(site.exit, 0) << site.err;
  EXPECT_EQ(JsonNumber(site.out, "speed"), JsonNumber(referred.out, "speed"));
  EXPECT_NEAR(JsonNumber(site.out, "p_static"), 600, 1e-9);
  // Power and total pressure scale with density, so the site figures are the referred ones times
  // 1.0/1.2.
  EXPECT_NEAR(JsonNumber(site.out, "power"), JsonNumber(referred.out, "power") / 1.2, 1e-12);
  EXPECT_NEAR(JsonNumber(site.out, "p_total"), JsonNumber(referred.out, "p_total") / 1.2, 1e-9);
  EXPECT_EQ(JsonNumber(site.out, "efficiency"), JsonNumber(referred.out, "efficiency"));
  EXPECT_EQ(JsonNumber(site.out, "sound"), JsonNumber(referred.out, "sound"));
  EXPECT_EQ(JsonNumber(site.out, "air_density"), 1.0);
  EXPECT_EQ(JsonNumber(site.out, "catalogue_density"), 1.2);
  EXPECT_EQ(JsonNumber(referred.out, "air_density"), 1.2);
  // The --density=1.0 spelling must give byte-identical output to the two-argument form.
  EXPECT_EQ(Run({"select", "BASE", "1.3", "600", "--json", "--density=1.0"}).out, site.out);

  // Text output writes the static pressure with no decimals and both densities with four.
  const CliRun text = Run({"select", "BASE", "1.3", "600", "--density", "1.0"});
  EXPECT_NE(text.out.find("Static Pressure\t600\tPa\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("\nAir Density\t1.0000\tkg/m³\nCatalogue Density\t1.2000\tkg/m³\n"), std::string::npos)
      << text.out;
}

// Dry air at 20 °C is expected near 1.2041 kg/m³; 1500 m altitude and 60 % humidity must bring it
// below 1.03, and power falls with it.
TEST_F(SiteAir, TemperatureAltitudeAndHumidityGiveTheDensity) {
  const CliRun dry = Run({"browse", "BASE", "--json", "--temperature", "20"});
  EXPECT_NEAR(JsonNumber(dry.out, "air_density"), 1.2041, 1e-4) << dry.out;
  const CliRun high = Run({"browse", "BASE", "--json", "--temperature", "20", "--altitude", "1500", "--humidity", "60"});
  EXPECT_LT(JsonNumber(high.out, "air_density"), 1.03);
  EXPECT_LT(JsonNumber(high.out, "power"), JsonNumber(dry.out, "power"));
}

// find and rank search at the referred 720 Pa as select does, and rank also reports the site
// density it was given.
TEST_F(SiteAir, FindRankAndBatchSearchAtTheReferredPressure) {
  const CliRun site = Run({"find", "1.3", "600", "--json", "--density", "1.0"});
  const CliRun referred = Run({"find", "1.3", "720", "--json"});
  EXPECT_EQ(JsonNumber(site.out, "speed"), JsonNumber(referred.out, "speed"));
  EXPECT_NEAR(JsonNumber(site.out, "p_static"), 600, 1e-9);
  const CliRun rank = Run({"rank", "1.3", "600", "--json", "--density", "1.0"});
  EXPECT_EQ(JsonNumber(rank.out, "speed"), JsonNumber(referred.out, "speed"));
  EXPECT_EQ(JsonNumber(rank.out, "air_density"), 1.0);

  // A one-row duty schedule with the header batch reads; the file is named duty.csv.
  TempCatalogue schedule("tag,flow,pressure\nA,1.3,600\n", "duty.csv");
  const CliRun batch = Run({"batch", schedule.Path(), "--density", "1.0"});
  // The batch CSV row repeats tag, flow and pressure, then the chosen model and the speed; the
  // expected speed is cast to int, which truncates toward zero.
  EXPECT_NE(batch.out.find("A,1.3,600,BASE," + std::to_string(static_cast<int>(JsonNumber(referred.out, "speed")))),
            std::string::npos)
      << batch.out;
}

// BOGUS has a shaft power of 0.5 kW at 1.2 m³/s where BASE has 1.05, which the tool reports as 164
// % efficiency and still exits 0, with the warning as a text line.
TEST_F(SiteAir, FiguresAndWarningsInTextJsonAndCsv) {
  const CliRun bogus = Run({"select", "BOGUS", "1.2", "650"});
  ASSERT_EQ(bogus.exit, 0) << bogus.err;
  for (const char* line : {"\nFEI Total\t", "\nFEI Static\t", "\nMotor\t", "\tkW\n", "\nSpeed Fraction\t",
                           "\nBEP Flow Ratio\t",
                           "\nWarning\tefficiency-over-100\tCatalogue data give an efficiency of 164 %, above 100 %\n"})
    EXPECT_NE(bogus.out.find(line), std::string::npos) << line << "\n" << bogus.out;

  // --min-fei 5 sets the limit below which the low-fei warning is raised, so the warning is
  // expected as the first entry of "warnings"; --motor-margin 50 raises the motor sizing.
  const CliRun json = Run({"select", "BASE", "1.2", "650", "--json", "--min-fei", "5", "--motor-margin", "50"});
  EXPECT_NE(json.out.find("\"warnings\":[{\"code\":\"low-fei\",\"text\":\"FEI "), std::string::npos) << json.out;
  // Each index on its own pressure and its own reference fan.
  for (const auto& [key, pressure, basis] : {std::tuple("fei_total", "p_total", tarvex::TFeiBasis::Total),
                                             std::tuple("fei_static", "p_static", tarvex::TFeiBasis::Static)})
    EXPECT_EQ(JsonNumber(json.out, key),
              tarvex::FanEnergyIndex(JsonNumber(json.out, "flow"), JsonNumber(json.out, pressure),
                                     JsonNumber(json.out, "air_density"), JsonNumber(json.out, "power"), basis))
        << key;
  // Both indexes are compared with EXPECT_EQ against FanEnergyIndex recomputed from the JSON
  // figures, so the JSON numbers must read back closely enough to reproduce each index exactly.
  const double power = JsonNumber(json.out, "power");
  const double motor = JsonNumber(json.out, "motor_kw");
  // With a 50 % margin the motor must cover at least 1.5 times the shaft power.
  EXPECT_GE(motor, 1.5 * power);
  // With no --motor-margin, 1.1 times about 1.05 kW is about 1.16 kW, and the motor reported is
  // exactly 1.5 kW.
  EXPECT_EQ(JsonNumber(Run({"select", "BASE", "1.2", "650", "--json"}).out, "motor_kw"), 1.5);  // 1.1 · ~1.05 kW
  // The duty flow 1.2 m³/s equals the flow in BASE's Model line, so the ratio is near 1.
  EXPECT_NEAR(JsonNumber(json.out, "bep_flow_ratio"), 1, 0.05);
  // 2100 is the fourth value of BASE's Model line.
  EXPECT_NEAR(JsonNumber(json.out, "speed_fraction"), JsonNumber(json.out, "speed") / 2100, 1e-12);

  // A report that shows its status alone shows no figures, and JSON none either.
  EXPECT_EQ(Run({"select", "BASE", "5", "600"}).out, "[Fixture]  BASE\nSpeed range error\n");
  // 5 m³/s lies far past BASE's last Qa point of 1.8, so the solve fails; JSON still writes every
  // key, as null, and an empty warnings array.
  const std::string failed = Run({"select", "BASE", "5", "600", "--json"}).out;
  for (const char* key : {"\"speed\":null", "\"power\":null", "\"speed_fraction\":null", "\"motor_kw\":null",
                          "\"air_density\":null", "\"warnings\":[]"})
    EXPECT_NE(failed.find(key), std::string::npos) << key << '\n' << failed;

  // rank runs over both fans, so BOGUS's warning code shows in its text too.
  const CliRun rank = Run({"rank", "1.2", "650"});
  EXPECT_NE(rank.out.find("efficiency-over-100"), std::string::npos) << rank.out;
  TempCatalogue schedule("tag,flow,pressure\nA,1.2,650\n", "duty.csv");
  // In batch CSV the warning codes take a column just before the row status.
  const CliRun batch = Run({"batch", schedule.Path(), "--min-fei", "5"});
  EXPECT_NE(batch.out.find(",low-fei,Ready\n"), std::string::npos) << batch.out;
}

// Every case must exit 2, print the given text on stderr and write nothing on stdout; some texts
// are only the start of the message.
TEST_F(SiteAir, BadOptionValuesAreUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* text;
  };
  // Cases cover out-of-range values, a non-number, a missing value, conflicting options and
  // options given to a command they do not apply to.
  const Case cases[] = {
      {{"select", "BASE", "1", "500", "--density", "-1"}, "--density must lie between 0.01 and 100 kg/m³, not -1"},
      {{"select", "BASE", "1", "500", "--density", "0"}, "--density must lie between 0.01 and 100 kg/m³, not 0"},
      {{"select", "BASE", "1", "500", "--density", "1e300"}, "--density must lie between 0.01 and 100 kg/m³"},
      {{"find", "1", "500", "--motor-margin", "1e308"}, "--motor-margin must lie between 0 and 1000 %"},
      {{"rank", "1", "500", "--min-fei", "11"}, "--min-fei must lie between 0 and 10, not 11"},
      {{"browse", "BASE", "--min-fei", "-0.5"}, "--min-fei must lie between 0 and 10"},
      {{"select", "BASE", "1", "500", "--temperature", "20", "--humidity", "150"}, "Relative humidity (%) must lie"},
      {{"browse", "BASE", "--temperature", "20", "--altitude", "20000"}, "Altitude (m) must lie"},
      {{"find", "1", "500", "--density", "1.1", "--temperature", "20"}, "not both"},
      {{"find", "1", "500", "--humidity", "50"}, "--altitude and --humidity need --temperature"},
      {{"rank", "1", "500", "--density", "heavy"}, "--density 'heavy' is not a number"},
      {{"select", "BASE", "1", "500", "--motor-margin", "-5"}, "--motor-margin must lie between 0 and 1000 %, not -5"},
      {{"select", "BASE", "1", "500", "--min-fei"}, "--min-fei needs a value"},
      {{"models", "--density", "1.1"}, "--density does not apply to models"},
      {{"batch", "duty.csv", "--json"}, "--json does not apply to batch"},
  };
  for (const auto& c : cases) {
    const CliRun run = Run(c.args);
    EXPECT_EQ(run.exit, 2) << c.text;
    EXPECT_NE(run.err.find(c.text), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

namespace {

// The submittal figures: the options reach them, JSON carries them, and
// search filters on the ecodesign verdict.
TEST_F(SiteAir, SoundMotorAndVerdictsInJsonAndText) {
  // The default run must mark sound and the ecodesign verdict as estimated and report a 2-pole
  // direct drive, category D.
  const CliRun json = Run({"select", "BASE", "1.2", "650", "--json"});
  ASSERT_EQ(json.exit, 0) << json.err;
  for (const char* key : {"\"sound_octaves\":[", "\"sound_estimated\":true", "\"motor\":{\"drive\":\"Direct\",\"poles\":2",
                          "\"ecodesign\":{\"category\":\"D\"", "\"verdict\":\"meets\"", "\"estimated\":true"})
    EXPECT_NE(json.out.find(key), std::string::npos) << key << '\n' << json.out;
  // LwA is the same figure as the older "sound" key.
  const double lwa = JsonNumber(json.out, "lwa");
  EXPECT_EQ(lwa, JsonNumber(json.out, "sound"));
  // LpA = LwA + 10·log10(Q / (4π r²)), with the default directivity Q = 2 and distance r = 1.5 m.
  EXPECT_NEAR(JsonNumber(json.out, "lpa"), lwa + 10 * std::log10(2 / (4 * M_PI * 1.5 * 1.5)), 1e-9);
  // With no --min-fei the FEI verdict is "meets" exactly when the total FEI is at least 1.
  EXPECT_EQ(JsonNumber(json.out, "fei_total") >= 1, json.out.find("\"fei_verdict\":\"meets\"") != std::string::npos);

  // Q = 8 at 3 m gives 8/(4π·9), the same ratio as 2/(4π·2.25), so LpA is unchanged; the lowercase
  // "a" is reported as "A", and an FEI limit of 10 turns the verdict to fails.
  const CliRun moved = Run({"select", "BASE", "1.2", "650", "--json", "--distance", "3", "--directivity", "8",
                            "--category", "a", "--min-fei", "10"});
  ASSERT_EQ(moved.exit, 0) << moved.err;
  EXPECT_NEAR(JsonNumber(moved.out, "lpa"), JsonNumber(json.out, "lpa"), 1e-9);  // 4× Q at 2× the distance
  EXPECT_NE(moved.out.find("\"category\":\"A\""), std::string::npos) << moved.out;
  EXPECT_NE(moved.out.find("\"fei_verdict\":\"fails\""), std::string::npos) << moved.out;

  const CliRun text = Run({"select", "BASE", "1.2", "650"});
  for (const char* line : {"\nMotor Poles\t2\t3000 rpm at 50 Hz, direct drive\n", "\nOctave Bands\t", "\nLpA\t",
                           "\nEcodesign\tmeets (estimated)\tcategory D: "})
    EXPECT_NE(text.out.find(line), std::string::npos) << line << '\n' << text.out;

  // A directivity of 3, category E and a zero distance are each rejected with exit 2.
  for (const auto& bad : {std::vector<std::string>{"--directivity", "3"}, {"--category", "E"}, {"--distance", "0"}}) {
    std::vector<std::string> args = {"select", "BASE", "1.2", "650"};
    args.insert(args.end(), bad.begin(), bad.end());
    EXPECT_EQ(Run(args).exit, 2) << bad[0];
  }
}

// --region picks the verdicts of the text; JSON holds them all, the specific
// fan power the motor's estimated input over the flow.
TEST_F(SiteAir, RegionPicksTheVerdictsOfTheTextAndJsonHoldsThemAll) {
  // The specific fan power is the estimated electric input in W over the 1.2 m³/s flow.
  const CliRun json = Run({"select", "BASE", "1.2", "650", "--json", "--region", "north-america"});
  ASSERT_EQ(json.exit, 0) << json.err;
  EXPECT_NEAR(JsonNumber(json.out, "sfp"), JsonNumber(json.out, "electric_input_kw") * 1000 / 1.2, 1e-6);
  for (const char* key : {"\"fei_required\":true", "\"sfp_class\":", "\"ecodesign\":{", "\"fei_verdict\":"})
    EXPECT_NE(json.out.find(key), std::string::npos) << key << '\n' << json.out;

  struct Case {
    std::vector<std::string> options;
    std::vector<std::string> shown, hidden;
  };
  // With no --region the text shows Ecodesign and the FEI verdict but not SFP; europe adds SFP and
  // motor class and drops the FEI verdict; north-america keeps only the FEI verdict.
  const Case cases[] = {
      {{}, {"\nEcodesign\t", "\nFEI Verdict\tmeets\t\n"}, {"\nSFP\t"}},
      {{"--region", "europe"}, {"\nEcodesign\t", "\nMotor Class\t", "\nSFP\t"}, {"\nFEI Verdict"}},
      {{"--region", "north-america"}, {"\nFEI Verdict\tmeets\t\n"}, {"\nEcodesign\t", "\nSFP\t"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"select", "BASE", "1.2", "650"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun text = Run(args);
    ASSERT_EQ(text.exit, 0) << text.err;
    for (const std::string& line : c.shown) EXPECT_NE(text.out.find(line), std::string::npos) << line << text.out;
    for (const std::string& line : c.hidden) EXPECT_EQ(text.out.find(line), std::string::npos) << line << text.out;
  }
  const CliRun europe = Run({"select", "BASE", "1.2", "650", "--region", "europe"});
  // The expected SFP line uses the JSON SFP rounded to whole W/(m³/s) and the class as an integer.
  const std::string sfp = Format("\nSFP\t%0.0f W/(m³/s), SFP %d (estimated)\tEN 16798-3:2017\n",
                                 JsonNumber(json.out, "sfp"), static_cast<int>(JsonNumber(json.out, "sfp_class")));
  EXPECT_NE(europe.out.find(sfp), std::string::npos) << sfp << europe.out;

  // A fan on a motor below 1 hp needs no FEI in North America.
  const CliRun small = Run({"select", "BASE", "0.6", "300", "--json"});
  ASSERT_EQ(small.exit, 0) << small.err;
  ASSERT_LT(JsonNumber(small.out, "motor_kw"), 0.75) << small.out;
  EXPECT_NE(small.out.find("\"fei_required\":false"), std::string::npos) << small.out;
  EXPECT_NE(Run({"select", "BASE", "0.6", "300", "--region", "north-america"})
                .out.find("\nFEI Verdict\tnot required\tmotor below 1 hp\n"),
            std::string::npos);

  // Region names are exact: "asia" is unknown and "Europe" fails on its case.
  EXPECT_EQ(Run({"select", "BASE", "1.2", "650", "--region", "asia"}).exit, 2);
  EXPECT_EQ(Run({"select", "BASE", "1.2", "650", "--json", "--region", "Europe"}).exit, 2);
  // rank rejects --region because its text has no verdicts.
  EXPECT_EQ(RunTool({"rank", file.Path(), "1.2", "650", "--region", "europe"}).exit, 2);  // its text has no verdicts
}

// search takes the duty before the catalogue path; without the filter its CSV lists LOSSY.
TEST(CliSearch, EcodesignPassLeavesOutTheFansThatFail) {
  // LOSSY needs twice BASE's power: about 35 % at its best point, below the minimum.
  TempCatalogue catalogue(tarvex::test::kSelectionCatalogue);

  const CliRun all = RunTool({"search", "1.2", "650", catalogue.Path(), "--csv"});
  EXPECT_NE(all.out.find("LOSSY"), std::string::npos) << all.out;
  // With --ecodesign-pass and --all, the left-out fan is listed with the reason it was dropped.
  const CliRun passing = RunTool({"search", "1.2", "650", catalogue.Path(), "--ecodesign-pass", "--all"});
  EXPECT_NE(passing.out.find("ecodesign fails (--ecodesign-pass)"), std::string::npos) << passing.out;
  // For select, asking for a pass on a failing fan is a usage error, exit 2.
  EXPECT_EQ(RunTool({"select", catalogue.Path(), "LOSSY", "1.2", "650", "--ecodesign-pass"}).exit, 2);
}

}  // namespace
