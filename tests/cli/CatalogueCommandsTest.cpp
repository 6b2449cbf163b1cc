// catalogue build and catalogue info as a maker runs them: rig files with the
// faults a rig produces, a catalogue written whole or not at all, and the
// product information of every shipped model.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/cli/CliRun.h"
#include "tests/fan/TempCatalogue.h"

namespace tarvex::test {
namespace {

// Reads in binary mode so the bytes, line endings included, are compared exactly.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first line of the deviation table after its heading.
std::string FirstListedDeviation(const std::string& out) {
  // Returns an empty string when there is no table, so the caller's prefix check fails instead of
  // reading out of range.
  const std::size_t heading = out.find("Row\tModel\t");
  if (heading == std::string::npos) return "";
  // Takes the line after the heading; if no newline follows, substr runs to the end of the output.
  const std::size_t start = out.find('\n', heading) + 1;
  return out.substr(start, out.find('\n', start) - start);
}

TEST(CatalogueBuildCommand, TheExampleRigFileBuildsACatalogueThatChecksClean) {
  const TempCatalogue folder("", "unused");
  // The built catalogue goes into the temporary folder that holds the unused file.
  const std::string built = std::filesystem::path(folder.Path()).parent_path() / "VX.tfn";
  // Builds from the example rig file, with maker, kind and drive given as options.
  const CliRun run = RunTool({"catalogue", "build", std::string(TARVEX_SOURCE_DIR) + "/examples/rig-tests.csv", "-o",
                              built, "--maker", "Example Fans", "--kind", "Axial", "--drive", "Direct"});
  EXPECT_EQ(run.exit, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("3 models from 42 test points"), std::string::npos) << run.out;
  // The tolerance line is followed by none: no test point deviates beyond it.
  EXPECT_NE(run.out.find("beyond the tolerances, the largest first (tolerance: pressure 2.5 %, power 3 %):\nnone"),
            std::string::npos);
  // A second command reads the written catalogue back and must find no fault.
  const CliRun check = RunTool({"check", built});
  EXPECT_EQ(check.exit, 0) << check.out;
  // The --maker value is written as the Maker key.
  EXPECT_NE(FileText(built).find("Maker=Example Fans\n"), std::string::npos);
}

// One rig fault: its fixture file, the text expected, and whether the build still writes a
// catalogue.
struct TRigFault {
  const char* Name;
  const char* Fixture;
  const char* Expected;  // the first deviation listed, or the start of the error
  bool Written;          // the catalogue is written (the file reads; the checks fail)
};

// Printed by its name: gtest would otherwise print the bytes of the struct,
// padding included, which valgrind reports as uninitialised.
void PrintTo(const TRigFault& fault, std::ostream* out) { *out << fault.Name; }

class RigFaultFixtures : public testing::TestWithParam<TRigFault> {};

TEST_P(RigFaultFixtures, FailTheBuildAndNameTheRow) {
  // A catalogue with known text already stands at the output path, so a refused build can be seen
  // to leave it untouched.
  const TempCatalogue previous("[Catalog]\nMaker=Before\n");
  const CliRun run = RunTool({"catalogue", "build", TestData(GetParam().Fixture), "-o", previous.Path()});
  // Every fault exits 1, whether or not the catalogue is written.
  EXPECT_EQ(run.exit, 1);
  if (GetParam().Written) {
    // rfind at position 0 is a prefix test: the table must list the named row, model and speed
    // first.
    EXPECT_EQ(FirstListedDeviation(run.out).rfind(GetParam().Expected, 0), 0u) << run.out;
    EXPECT_NE(run.out.find("disagree with the other speeds by the fan laws"), std::string::npos) << run.out;
  } else {
    // A refused build names the file, the row and the column on stderr.
    EXPECT_NE(run.err.find(GetParam().Expected), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Nothing was written."), std::string::npos);
    EXPECT_EQ(FileText(previous.Path()), "[Catalog]\nMaker=Before\n");
  }
}

// The last argument names each instance by its Name field.
INSTANTIATE_TEST_SUITE_P(
    Table, RigFaultFixtures,
    testing::Values(TRigFault{"PressureAndPowerSwapped", "rig-swapped-columns.csv", "11\tKX-400\t1450\t", true},
                    TRigFault{"PointWrittenAtTheWrongSpeed", "rig-wrong-speed.csv", "11\tKX-400\t1950\t", true},
                    TRigFault{"DensityInGramsPerCubicMetre", "rig-density-g-per-m3.csv",
                              "rig-density-g-per-m3.csv: row 5, column density: 1195 is not between 0.3 and 3 kg/m³ "
                              "(a density in g/m³ is a thousand times larger)",
                              false}),
    [](const testing::TestParamInfo<TRigFault>& info) { return std::string(info.param.Name); });

TEST(CatalogueBuildCommand, UsageFaults) {
  const std::string rig = std::string(TARVEX_SOURCE_DIR) + "/examples/rig-tests.csv";
  // A missing rig file is a read fault with exit 1. The other cases in this test are usage errors
  // with exit 2.
  const CliRun missing = RunTool({"catalogue", "build", rig + ".missing", "-o", "x.tfn"});
  EXPECT_EQ(missing.exit, 1);
  EXPECT_NE(missing.err.find("rig-tests.csv.missing: cannot be read (not found)"), std::string::npos) << missing.err;
  // catalogue without build or info is refused, and the first stderr line lists the subcommands.
  const CliRun group = RunTool({"catalogue", rig});
  EXPECT_EQ(group.exit, 2);
  EXPECT_EQ(group.err.rfind("tarvex-cli: catalogue is followed by one of: build, info\n", 0), 0u) << group.err;
  // Each argument list must be refused with exit 2; args.back() labels the case that fails.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"catalogue", "build", rig},
        {"catalogue", "build", rig, "-o", rig},
        {"catalogue", "build", rig, "-o", "x.tfn", "--kind", "Tangential"},
        {"catalogue", "build", rig, "-o", "x.tfn", "--density", "1200"},
        {"catalogue", "build", rig, "-o", "x.tfn", "--maker", "A\nB"},
        {"catalogue", "build", rig, "-o", "x.tfn", "--speeds", "50"},
        {"catalogue", "info", rig, "--speeds", "0"},
        {"catalogue", "build", rig, "-o", "x.tfn", "--review", "x.tfn"},
        {"catalogue", "build", rig, "-o", "x.tfn", "--review", rig},
        {"catalogue", "info", rig, "--pdf", "x.pdf", "--csv"},
        {"catalogue", "info", rig, "--json", "--csv"}}) {
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.exit, 2) << args.back() << run.err;
  }
}

// Every shipped model's product information gives every field, or says why
// the verdict cannot be given; its part-load curves are at the inherent
// speed, 72.5 % and 45 % of it, ten points each (one curve at a fixed speed).
TEST(CatalogueInfoCommand, EveryShippedModelGivesEveryFieldOrSaysWhyNot) {
  // Only the .tfn files in the shipped catalogue folder are read, and each must give JSON with
  // exit 0.
  for (const auto& entry : std::filesystem::directory_iterator(TARVEX_CATALOGUES)) {
    if (entry.path().extension() != ".tfn") continue;
    const CliRun run = RunTool({"catalogue", "info", "--json", "--category", "A", entry.path().string()});
    ASSERT_EQ(run.exit, 0) << run.err;
    for (const auto& model : nlohmann::json::parse(run.out)) {
      SCOPED_TRACE(model["model"].get<std::string>());
      // A model outside the scope gives its reason instead, and its fields are then not required.
      if (model["outside_scope_reason"].is_null()) {
        for (const auto& [key, value] : model["product_information"].items()) EXPECT_FALSE(value.is_null()) << key;
        EXPECT_FALSE(model["margin"].is_null());
      }
      const auto& curves = model["part_load"];
      // Fixed-speed models give one curve; all other models give three.
      ASSERT_EQ(curves.size(), model["fixed_speed"].get<bool>() ? 1u : 3u);
      // The first curve is at a 100 % share and at the speed of the product information.
      EXPECT_EQ(curves[0]["share"], 100);
      EXPECT_EQ(curves[0]["speed"], model["product_information"]["speed"]);
      for (const auto& curve : curves) EXPECT_EQ(curve["points"].size(), 10u);
    }
  }
}

TEST(CatalogueInfoCommand, TextMarksTheEstimatesAndCsvHasARowAPoint) {
  const std::string catalogue = std::string(TARVEX_CATALOGUES) + "/Keldor.tfn";
  // --speeds 100,50 asks for curves at those shares of the inherent speed; the 50 % curve is at
  // 1460 rpm.
  const CliRun text = RunTool({"catalogue", "info", catalogue, "KAX-400", "--speeds", "100,50"});
  ASSERT_EQ(text.exit, 0) << text.err;
  EXPECT_NE(text.out.find("Electric input Pe at BEP\t"), std::string::npos);
  // Estimated figures carry estimated after their unit.
  EXPECT_NE(text.out.find(" kW\testimated\n"), std::string::npos);
  EXPECT_NE(text.out.find("Curve\t50 % of the inherent speed, 1460 rpm\n"
                          "Volume flow (m³/s)\tPressure (Pa)\tElectric power (kW, estimated)\tSpeed (rpm)\t"
                          "Efficiency (%, estimated)\n"),
            std::string::npos)
      << text.out;
  const CliRun csv = RunTool({"catalogue", "info", "--csv", catalogue, "KAX-400"});
  ASSERT_EQ(csv.exit, 0);
  // One header line plus one line for each of 10 points on 3 curves makes 31 newlines.
  EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 1 + 3 * 10);
  // An unknown model is a data fault with exit 1, not a usage error.
  const CliRun missing = RunTool({"catalogue", "info", catalogue, "KAX-999"});
  EXPECT_EQ(missing.exit, 1);
  EXPECT_NE(missing.err.find("no model KAX-999"), std::string::npos);
}

}  // namespace
}  // namespace tarvex::test
