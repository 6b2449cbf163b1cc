// Tarvex Schedule: a project of many fans, each selected through the Fan
// Selector, and their datasheets. "TarvexSchedule [PROJECT.tarvex]" opens the
// window (on the project, when one is named); "TarvexSchedule --datasheet
// PROJECT.tarvex OUT.pdf" writes the project's datasheet without a window.
#include <QApplication>

#include "app/AppEnvironment.h"
#include "app/ErrorDisplay.h"
#include "schedule/DatasheetCommand.h"
#include "schedule/ScheduleWindow.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarvex Schedule"));
  std::string commonFilesFolder;
  try {
    commonFilesFolder =
        tarvex::InitAppEnvironment(QCoreApplication::applicationFilePath().toStdString()).Folders.CommonFilesFolder;
  } catch (const std::exception& error) {
    tarvex::ShowException(nullptr, error);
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
