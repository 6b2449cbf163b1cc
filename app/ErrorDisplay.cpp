/*
 * Shows a text or a caught exception's message in one modal box titled with the application's
 * display name, blocking until the user presses OK.
 */
#include "app/ErrorDisplay.h"

#include <QApplication>
#include <QMessageBox>

namespace tarvex {

void ShowMessageBox(QWidget* parent, const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), QString::fromStdString(text),
                  QMessageBox::Ok, parent);
  box.exec();
}

void ShowException(QWidget* parent, const std::exception& error) { ShowMessageBox(parent, error.what()); }

}  // namespace tarvex
