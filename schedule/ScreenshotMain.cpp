// tarvex-schedule-screenshot [--catalogues FOLDER] PROJECT PNG: renders the
// Tarvex Schedule window on a project, with its first row selected, into the
// image file PNG. The window takes its catalogues from FOLDER, else from the
// build's catalogue folder. Meant to run without a display
// (QT_QPA_PLATFORM=offscreen) and with a fresh home.
#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <cstdio>

#include "platform/FileSystem.h"
#include "schedule/window/ScheduleWindow.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QStringList args = QApplication::arguments();
  args.removeFirst();
  std::string catalogues = TARVEX_COMMON_FILES_DIR "/";
  if (args.size() == 4 && args[0] == QStringLiteral("--catalogues")) {
    catalogues = tarvex::IncludeTrailingSlash(args[1].toStdString());
    args.remove(0, 2);
  }
  if (args.size() != 2) {
    std::fputs("usage: tarvex-schedule-screenshot [--catalogues FOLDER] PROJECT PNG\n", stderr);
    return 2;
  }
  QApplication::setApplicationName(QStringLiteral("Tarvex Schedule"));
  tarvex::TScheduleWindow window(catalogues);
  window.resize(2060, 760);
  window.show();
  if (!window.OpenProject(args[0])) return 1;
  QApplication::processEvents();
  return window.grab().save(args[1]) ? 0 : 1;
}
