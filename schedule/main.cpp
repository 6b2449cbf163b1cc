// Tarvex Schedule: a project of many fans, each selected through the Fan
// Selector, and their datasheets. "TarvexSchedule [PROJECT.tarvex]" opens the
// window (on the project, when one is named); "TarvexSchedule --datasheet
// PROJECT.tarvex OUT.pdf" writes the project's datasheet without a window,
// so it also runs where there is no display.
#include <QApplication>

#include <iostream>

#include "app/AppEnvironment.h"
#include "app/ErrorDisplay.h"
#include "app/ProgramLanguage.h"
#include "schedule/CommandLine.h"
#include "schedule/datasheet/DatasheetCommand.h"
#include "schedule/window/ScheduleWindow.h"

int main(int argc, char* argv[]) {
  const tarvex::TCommandLine line = tarvex::ReadCommandLine({argv + 1, argv + argc});
  switch (line.Command) {
    case tarvex::TScheduleCommand::Help:
      std::cout << tarvex::ScheduleUsage();
      return 0;
    case tarvex::TScheduleCommand::Usage:
      std::cerr << "TarvexSchedule: unknown option '" << line.Unknown << "'\n" << tarvex::ScheduleUsage();
      return 2;
    case tarvex::TScheduleCommand::Datasheet:
      // No window: a platform the user did not choose would want a display.
      if (!line.PlatformChosen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
      break;
    case tarvex::TScheduleCommand::Window:
      break;
  }
  const bool headless = line.Command == tarvex::TScheduleCommand::Datasheet;

  QApplication app(argc, argv);
  tarvex::InstallTranslations(app);
  QApplication::setApplicationName(QStringLiteral("Tarvex Schedule"));
  std::string commonFilesFolder;
  try {
    commonFilesFolder =
        tarvex::InitAppEnvironment(QCoreApplication::applicationFilePath().toStdString()).Folders.CommonFilesFolder;
  } catch (const std::exception& error) {
    if (headless) std::cerr << error.what() << '\n';
    else tarvex::ShowException(nullptr, error);
    return 1;
  }
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  if (const auto exitCode = tarvex::RunDatasheetCommand(arguments, commonFilesFolder)) return *exitCode;
  tarvex::TScheduleWindow window(commonFilesFolder);
  window.show();
  if (arguments.isEmpty()) window.OfferUntitledRecovery();
  else window.OpenProject(arguments.first());
  return QApplication::exec();
}
