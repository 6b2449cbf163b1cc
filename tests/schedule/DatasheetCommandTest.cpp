#include "schedule/DatasheetCommand.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "schedule/ProjectFile.h"
#include "tests/schedule/DatasheetFixture.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

struct TRun {
  int Exit = -1;
  std::string Out, Err;
};

// TarvexSchedule run as a script runs it: no display, a home of its own.
TRun RunSchedule(const QStringList& arguments, const TempFolder& home) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
    environment.insert(QString::fromLatin1(name), QString::fromStdString(home.Path()));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(TARVEX_SCHEDULE), arguments);
  TRun run;
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.Exit = process.exitCode();
  run.Out = process.readAllStandardOutput().toStdString();
  run.Err = process.readAllStandardError().toStdString();
  return run;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The headless command writes the project's datasheet and says so; a project
// that cannot be read, a PDF that cannot be written or a wrong number of
// arguments fail with a message on stderr and leave no PDF.
TEST(DatasheetCommand, WritesTheDatasheetOrSaysWhyNot) {
  TempFolder home;
  const std::string project = home / "Riverside.tarvex";
  WriteProject(SampleProject(), project);
  const std::string damaged = home / "Damaged.tarvex";
  std::ofstream(damaged) << "{\"format\": 1, \"rows\": [";

  struct TCase {
    const char* Name;
    QStringList Arguments;
    std::string Pdf;
    int Exit;
    std::string Message;  // on stdout for success, on stderr otherwise
  };
  const std::string pdf = home / "Riverside.pdf";
  const std::string unwritable = home / "missing/Riverside.pdf";
  const TCase cases[] = {
      {"written", {"--datasheet", Q(project), Q(pdf)}, pdf, 0, "Wrote " + pdf + " (5 pages)\n"},
      {"damaged project", {"--datasheet", Q(damaged), Q(home / "Damaged.pdf")}, home / "Damaged.pdf", 1,
       "Damaged.tarvex"},
      {"missing folder", {"--datasheet", Q(project), Q(unwritable)}, unwritable, 1, "Riverside.pdf"},
      {"one argument", {"--datasheet", Q(project)}, home / "Riverside.tarvex.pdf", 2,
       "Usage: TarvexSchedule --datasheet"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TRun run = RunSchedule(c.Arguments, home);
    EXPECT_EQ(run.Exit, c.Exit) << run.Err;
    if (c.Exit == 0) {
      EXPECT_EQ(run.Out, c.Message);
      QFile written(Q(c.Pdf));
      ASSERT_TRUE(written.open(QIODevice::ReadOnly));
      EXPECT_TRUE(written.read(5) == "%PDF-");
    } else {
      EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
      EXPECT_TRUE(run.Out.empty());
      EXPECT_FALSE(std::filesystem::exists(c.Pdf));
    }
  }
}

// Arguments that do not start with --datasheet are the window's.
TEST(DatasheetCommand, LeavesOtherArgumentsToTheWindow) {
  EXPECT_FALSE(RunDatasheetCommand({}, kCatalogues));
  EXPECT_FALSE(RunDatasheetCommand({QStringLiteral("Plant.tarvex")}, kCatalogues));
  EXPECT_FALSE(RunDatasheetCommand({QStringLiteral("Plant.tarvex"), QStringLiteral("--datasheet")}, kCatalogues));
}
