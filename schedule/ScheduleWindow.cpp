/*
 * The main window keeps the catalogue folder it is given; OpenProject here returns false for every
 * path.
 */
#include "schedule/ScheduleWindow.h"
// Placeholder, replaced by the implementation.
namespace tarvex {
TScheduleWindow::TScheduleWindow(std::string commonFilesFolder, QWidget* parent)
    : QMainWindow(parent), commonFilesFolder_(std::move(commonFilesFolder)) {}
TScheduleWindow::~TScheduleWindow() = default;
bool TScheduleWindow::OpenProject(const QString&) { return false; }
}  // namespace tarvex
