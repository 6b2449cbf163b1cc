#include "schedule/datasheet/DatasheetCommand.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "schedule/CommandLine.h"
#include "schedule/core/ProjectFile.h"
#include "tests/schedule/datasheet/DatasheetFixture.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

struct TRun {
  int Exit = -1;
  std::string Out, Err;
};

// TarvexSchedule run as a script runs it: no display and no platform chosen,
// a home of its own, in the system language given (English by default).
TRun RunSchedule(const QStringList& arguments, const TempFolder& home, const char* locale = "C") {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromLatin1(name));
  environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
  for (const char* name :
       {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR", "XDG_RUNTIME_DIR"})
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

bool Contains(const std::string& text, const std::string& part) {
  return part.empty() ? text.empty() : text.find(part) != std::string::npos;
}

}  // namespace

// Without a display the command writes the project's datasheet and says so,
// and its exit status tells whether every row has a Ready selection; a
// project that cannot be read, a PDF that cannot be written or a wrong
// command line fail with a message on stderr and leave no PDF. --help and an
// unknown option need no display either.
TEST(DatasheetCommand, WritesTheDatasheetOrSaysWhyNot) {
  TempFolder home;
  const std::string project = home / "Riverside.tarvex";
  WriteProject(SampleProject(), project);
  TProject readyProject = SampleProject();
  readyProject.Rows.pop_back();  // the fan beyond its speed range
  const std::string ready = home / "Ready.tarvex";
  WriteProject(readyProject, ready);
  const std::string damaged = home / "Damaged.tarvex";
  std::ofstream(damaged) << "{\"format\": 1, \"rows\": [";

  struct TCase {
    const char* Name;
    QStringList Arguments;
    std::string Pdf;  // the PDF the arguments name; empty: none
    bool Written;
    int Exit;
    std::string Out, Err;  // a part of stdout and of stderr; empty: nothing
  };
  const std::string pdf = home / "Riverside.pdf";
  const std::string readyPdf = home / "Ready.pdf";
  const std::string unwritable = home / "missing/Riverside.pdf";
  const TCase cases[] = {
      {"every row Ready", {"--datasheet", Q(ready), Q(readyPdf)}, readyPdf, true, 0,
       "Wrote " + readyPdf + " (7 pages)\n", ""},
      {"a row not Ready", {"--datasheet", Q(project), Q(pdf)}, pdf, true, 1, "Wrote " + pdf + " (8 pages)\n",
       "1 of 4 rows has no Ready selection\n"},
      {"damaged project", {"--datasheet", Q(damaged), Q(home / "Damaged.pdf")}, home / "Damaged.pdf", false, 1, "",
       "Damaged.tarvex"},
      {"missing folder", {"--datasheet", Q(project), Q(unwritable)}, unwritable, false, 1, "", "Riverside.pdf"},
      {"one argument", {"--datasheet", Q(project)}, home / "Riverside.tarvex.pdf", false, 2, "",
       "Usage: TarvexSchedule --datasheet"},
      {"an option for the PDF", {"--datasheet", Q(project), "-o"}, {}, false, 2, "", "unknown option '-o'"},
      {"help", {"--help"}, {}, false, 0, "Usage: TarvexSchedule --datasheet", ""},
      {"unknown option", {"--verbose", Q(project)}, {}, false, 2, "", "Usage: TarvexSchedule"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TRun run = RunSchedule(c.Arguments, home);
    EXPECT_EQ(run.Exit, c.Exit) << run.Err;
    EXPECT_TRUE(Contains(run.Out, c.Out)) << run.Out;
    EXPECT_TRUE(Contains(run.Err, c.Err)) << run.Err;
    if (c.Pdf.empty()) continue;
    QFile written(Q(c.Pdf));
    EXPECT_EQ(written.open(QIODevice::ReadOnly) && written.read(5) == "%PDF-", c.Written);
  }
}

// An output that is the project file, however it is named, is refused: the
// datasheet once replaced the project.
TEST(DatasheetCommand, RefusesToWriteOverTheProject) {
  TempFolder home;
  const std::string project = home / "Riverside.tarvex";
  WriteProject(SampleProject(), project);
  const std::string bytes = ReadFile(project);
  const std::string link = home / "Riverside.pdf";
  std::filesystem::create_symlink(project, link);
  for (const std::string& output : {project, home / "./Riverside.tarvex", link}) {
    SCOPED_TRACE(output);
    const TRun run = RunSchedule({"--datasheet", Q(project), Q(output)}, home);
    EXPECT_EQ(run.Exit, 2);
    EXPECT_TRUE(Contains(run.Err, output + " is the project file itself")) << run.Err;
    EXPECT_TRUE(run.Out.empty());
    EXPECT_EQ(ReadFile(project), bytes);
  }
}

namespace {

// A FIFO or a device named as the output was replaced by the PDF, with
// "Wrote" and exit 0. The command now fails naming it and leaves it.
void ExpectOutputRefused(const TempFolder& home, const std::string& output) {
  const std::string project = home / "Riverside.tarvex";
  WriteProject(SampleProject(), project);
  const auto type = std::filesystem::symlink_status(output).type();
  const TRun run = RunSchedule({"--datasheet", Q(project), Q(output)}, home);
  EXPECT_EQ(run.Exit, 1);
  EXPECT_TRUE(run.Out.empty()) << run.Out;
  EXPECT_TRUE(Contains(run.Err, output + ": it is not a regular file")) << run.Err;
  EXPECT_EQ(std::filesystem::symlink_status(output).type(), type);
}

}  // namespace

TEST(DatasheetCommand, RefusesAFifoAtTheOutput) {
  TempFolder home;
  ASSERT_TRUE(MakeFifo(home / "Riverside.pdf"));
  ExpectOutputRefused(home, home / "Riverside.pdf");
}

TEST(DatasheetCommand, RefusesADeviceAtTheOutput) {
  if (!CanMakeDevices()) GTEST_SKIP() << "only root may make a device";
  TempFolder home;
  ASSERT_TRUE(MakeFullDevice(home / "full"));
  ExpectOutputRefused(home, home / "full");
}

// Arguments that do not start with --datasheet are the window's.
TEST(DatasheetCommand, LeavesOtherArgumentsToTheWindow) {
  EXPECT_FALSE(RunDatasheetCommand({}, kCatalogues));
  EXPECT_FALSE(RunDatasheetCommand({QStringLiteral("Plant.tarvex")}, kCatalogues));
  EXPECT_FALSE(RunDatasheetCommand({QStringLiteral("Plant.tarvex"), QStringLiteral("--datasheet")}, kCatalogues));
}

// Qt's own options and their values are QApplication's: they neither make a
// usage error nor hide --datasheet, and -platform is the user's choice.
TEST(DatasheetCommand, QtOptionsAreLeftToQApplication) {
  struct TCase {
    std::vector<std::string> Arguments;
    TScheduleCommand Command;
    bool PlatformChosen;
  };
  const TCase cases[] = {
      {{"-style", "fusion", "Plant.tarvex"}, TScheduleCommand::Window, false},
      {{"-reverse", "-qwindowtitle", "-x", "Plant.tarvex"}, TScheduleCommand::Window, false},
      {{"--platform", "xcb", "--datasheet", "P.tarvex", "P.pdf"}, TScheduleCommand::Datasheet, true},
      {{"Plant.tarvex", "--datasheet"}, TScheduleCommand::Usage, false},
      {{"-"}, TScheduleCommand::Usage, false},
      {{"--datasheet", "-h"}, TScheduleCommand::Help, false},
  };
  for (const TCase& c : cases) {
    const TCommandLine line = ReadCommandLine(c.Arguments);
    EXPECT_EQ(line.Command, c.Command) << c.Arguments.front();
    EXPECT_EQ(line.PlatformChosen, c.PlatformChosen) << c.Arguments.front();
  }
}

// The datasheet speaks the system's language: its headings and labels are
// translated, and none of the English ones is left.
TEST(DatasheetCommand, WritesTheDatasheetInTheSystemLanguage) {
  if (!HavePopplerTools()) GTEST_SKIP() << "poppler-utils are not installed";
  struct TCase {
    const char* Locale;
    std::vector<std::string> Shown;
  };
  const TCase cases[] = {
      {"de_DE.UTF-8", {"Ventilatorliste", "Ventilator-Datenblatt", "Betriebspunkt (Auslegung)", "Wellenleistung"}},
      {"fr_FR.UTF-8", {"Liste des ventilateurs", "Fiche technique du ventilateur", "Point de fonctionnement",
                       "Puissance sur l’arbre"}},
  };
  TempFolder home;
  const std::string project = home / "Riverside.tarvex";
  WriteProject(SampleProject(), project);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Locale);
    const std::string pdf = home / (std::string(c.Locale) + ".pdf");
    ASSERT_NE(RunSchedule({"--datasheet", Q(project), Q(pdf)}, home, c.Locale).Exit, -1);
    const auto text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Q(pdf), QStringLiteral("-")});
    ASSERT_TRUE(text);
    const std::string shown = text->toStdString();
    for (const std::string& label : c.Shown) EXPECT_TRUE(Contains(shown, label)) << label;
    for (const char* english : {"Fan schedule", "Fan datasheet", "Shaft power", "Warnings"})
      EXPECT_FALSE(Contains(shown, english)) << english;
    // Figures with the decimal comma: written with a point, a German or French
    // engineer reads the catalogue's density 1.200 as one thousand two hundred.
    EXPECT_TRUE(Contains(shown, "1,200 kg/m³"));
    EXPECT_FALSE(Contains(shown, "1.200 kg/m³"));
  }
}
