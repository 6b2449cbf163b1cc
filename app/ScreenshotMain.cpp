// tarvex-screenshot PNG: renders the Fan Selector window, as a first run on
// the build's sample catalogues shows it, into the image file PNG. Meant to
// run without a display (QT_QPA_PLATFORM=offscreen) and with a fresh home.
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "app/AppEnvironment.h"
#include "app/FanForm.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: tarvex-screenshot PNG\n", stderr);
    return 2;
  }
  QApplication::setApplicationDisplayName(QStringLiteral("Tarvex"));
  tarvex::TFanForm form(TARVEX_COMMON_FILES_DIR "/");
  form.show();
  QApplication::processEvents();
  return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
