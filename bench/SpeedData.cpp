// tarvex-bench-data FOLDER: writes the data of the whole-process speed
// measurements (tools/bench-speed.sh) into FOLDER: catalogues/ with 20
// generated catalogues of 1,000 models each, and project.tarvex, a project of
// 500 rows whose rows each take the best model of every catalogue.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "schedule/core/ProjectFile.h"
#include "tests/fan/GeneratedCatalogue.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: tarvex-bench-data FOLDER\n", stderr);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::filesystem::path catalogues = folder / "catalogues";
  std::filesystem::create_directories(catalogues);
  for (int i = 1; i <= 20; ++i) {
    std::ofstream file(catalogues / (std::string(i < 10 ? "C0" : "C") + std::to_string(i) + ".tfn"));
    tarvex::test::WriteGeneratedCatalogue(file, 1000);
    if (!file) return 1;
  }
  tarvex::TProject project;
  project.Name = "Speed";
  for (int i = 0; i < 500; ++i) {
    tarvex::TScheduleRow row;
    row.Tag = "F-" + std::to_string(i + 1);
    row.Flow = 0.5 + 0.1 * (i % 25);
    row.Pressure = 200 + 25 * (i % 23);
    project.Rows.push_back(row);
  }
  tarvex::WriteProject(project, (folder / "project.tarvex").string());  // raises when it cannot be written
  return 0;
}
