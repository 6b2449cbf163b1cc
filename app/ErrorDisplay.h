#pragma once
// The application's standard error display: a modal message box with one OK
// button. Handlers run their work through RunGuarded, so an error shows its
// message and the program goes on.
#include <exception>
#include <string>
#include <utility>

class QWidget;

namespace tarvex {

// Shows text in a modal message box with one OK button and returns when the
// user has read it.
void ShowMessageBox(QWidget* parent, const std::string& text);

// Shows the message of error in the standard way.
void ShowException(QWidget* parent, const std::exception& error);

// Runs work; an error it raises is shown and goes no further. True when work
// ran to its end.
template <class Work>
bool RunGuarded(QWidget* parent, Work&& work) {
  try {
    std::forward<Work>(work)();
    return true;
  } catch (const std::exception& error) {
    ShowException(parent, error);
    return false;
  }
}

}  // namespace tarvex
