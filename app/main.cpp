// Tarvex: the Fan Selector program. Works out the application environment,
// then shows the window until it is closed. No command line is read.
#include <QApplication>

#include "app/AppEnvironment.h"
#include "app/ErrorDisplay.h"
#include "app/FanForm.h"
#include "app/ProgramLanguage.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tarvex::InstallTranslations(app);
  std::string commonFilesFolder;
  try {
    commonFilesFolder =
        tarvex::InitAppEnvironment(QCoreApplication::applicationFilePath().toStdString()).Folders.CommonFilesFolder;
  } catch (const std::exception& error) {
    tarvex::ShowException(nullptr, error);
    return 1;
  }
  // The application's title. Not its display name: Linux desktops would add
  // that to the window's caption.
  QApplication::setApplicationName(QStringLiteral("Tarvex"));
  tarvex::TFanForm form(commonFilesFolder);
  // The window is the program's main window: when it is done, so is the program.
  QObject::connect(&form, &QDialog::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
  form.show();
  return QApplication::exec();
}
