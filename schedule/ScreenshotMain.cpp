// tarvex-schedule-screenshot PROJECT PNG: renders the Tarvex Schedule window
// on a project, with its first row selected, into the image file PNG. Meant
// to run without a display (QT_QPA_PLATFORM=offscreen) and with a fresh home.
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "schedule/window/ScheduleWindow.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fputs("usage: tarvex-schedule-screenshot PROJECT PNG\n", stderr);
    return 2;
  }
  QApplication::setApplicationName(QStringLiteral("Tarvex Schedule"));
  tarvex::TScheduleWindow window(TARVEX_COMMON_FILES_DIR "/");
  window.resize(2060, 760);
  window.show();
  if (!window.OpenProject(QString::fromLocal8Bit(argv[1]))) return 1;
  QApplication::processEvents();
  return window.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
