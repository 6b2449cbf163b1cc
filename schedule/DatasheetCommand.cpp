/*
 * Runs the --datasheet command without a window. It reads the project, solves its rows and writes
 * the project datasheet PDF, reporting on stdout and stderr and returning the exit status.
 */
#include "schedule/DatasheetCommand.h"

#include <QFile>

#include <iostream>

#include "platform/AtomicFile.h"
#include "schedule/Datasheet.h"
#include "schedule/ProjectFile.h"
#include "schedule/RowSolve.h"

namespace tarvex {

namespace {
constexpr int kFailed = 1;
constexpr int kUsage = 2;
}  // namespace

std::optional<int> RunDatasheetCommand(const QStringList& arguments, const std::string& commonFilesFolder) {
  // Nothing means the arguments are not this command, and the caller carries on as usual.
  if (arguments.isEmpty() || arguments.first() != QLatin1String("--datasheet")) return std::nullopt;
  // Only the flag, the project path and the PDF path are accepted.
  if (arguments.size() != 3) {
    std::cerr << "Usage: TarvexSchedule --datasheet PROJECT.tarvex OUT.pdf\n";
    return kUsage;
  }
  // Paths as the file system names them; messages show them as given.
  const std::string projectPath = QFile::encodeName(arguments[1]).toStdString();
  // encodeName gives the file system's byte form of each path.
  const std::string pdfPath = QFile::encodeName(arguments[2]).toStdString();
  TProject project;
  try {
    project = ReadProject(projectPath);
  } catch (const EProjectReadError& error) {
    std::cerr << error.what() << '\n';
    return kFailed;
  }
  try {
    // An empty row list asks WriteDatasheet for the whole project's datasheet.
    const int pages = WriteDatasheet(project, SolveRows(project.Rows, commonFilesFolder), {}, commonFilesFolder, pdfPath);
    std::cout << "Wrote " << arguments[2].toStdString() << " (" << pages << (pages == 1 ? " page)\n" : " pages)\n");
  } catch (const EFileWriteError& error) {
    std::cerr << error.what() << '\n';
    return kFailed;
  }
  return 0;
}

}  // namespace tarvex
