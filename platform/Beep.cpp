/*
 * Plays the desktop's warning sound through Qt.
 */
#include "platform/Beep.h"

#include <QApplication>

namespace tarvex {

void DefaultBeep() { QApplication::beep(); }

}  // namespace tarvex
