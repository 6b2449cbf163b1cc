#include "schedule/datasheet/DatasheetCommand.h"

#include <QFile>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "platform/AtomicFile.h"
#include "schedule/CommandLine.h"
#include "schedule/datasheet/Datasheet.h"
#include "schedule/core/ProjectFile.h"
#include "schedule/core/RowSolve.h"

namespace tarvex {

namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;

// The two paths name one file: the same path, a link to it, another spelling.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;  // a file that does not exist is no other's
  return std::filesystem::equivalent(a, b, error);
}

}  // namespace

std::optional<int> RunDatasheetCommand(const QStringList& arguments, const std::string& commonFilesFolder) {
  if (arguments.isEmpty() || arguments.first() != QLatin1String("--datasheet")) return std::nullopt;
  if (arguments.size() != 3) {
    std::cerr << ScheduleUsage();
    return kUsage;
  }
  // Paths as the file system names them; messages show them as given.
  const std::string projectPath = QFile::encodeName(arguments[1]).toStdString();
  const std::string pdfPath = QFile::encodeName(arguments[2]).toStdString();
  if (SameFile(projectPath, pdfPath)) {
    std::cerr << arguments[2].toStdString() << " is the project file itself: give the PDF a name of its own.\n";
    return kUsage;
  }
  TProject project;
  try {
    project = ReadProject(projectPath);
  } catch (const EProjectReadError& error) {
    std::cerr << error.what() << '\n';
    return kFailed;
  }
  const std::vector<TRowResult> results = SolveRows(project.Rows, commonFilesFolder, project.Settings);
  try {
    const int pages = *WriteDatasheet(project, results, {}, commonFilesFolder, pdfPath);
    std::cout << "Wrote " << arguments[2].toStdString() << " (" << pages << (pages == 1 ? " page)\n" : " pages)\n");
  } catch (const EFileWriteError& error) {
    std::cerr << error.what() << '\n';
    return kFailed;
  }
  // A script tells a schedule with unsolved rows by the exit status.
  const auto failed = std::count_if(results.begin(), results.end(), [](const TRowResult& r) { return !r.Ready; });
  if (failed == 0) return 0;
  std::cerr << failed << " of " << results.size() << (results.size() == 1 ? " row " : " rows ")
            << (failed == 1 ? "has" : "have") << " no Ready selection\n";
  return kFailed;
}

}  // namespace tarvex
