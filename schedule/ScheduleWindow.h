#pragma once
// Tarvex Schedule's main window: the schedule table of a project, its menus,
// toolbar and status bar, the chart pane of the selected row.
#include <QMainWindow>
#include <string>

namespace tarvex {

class TScheduleWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The catalogues are read from commonFilesFolder (ends in "/").
  explicit TScheduleWindow(std::string commonFilesFolder, QWidget* parent = nullptr);
  ~TScheduleWindow() override;

  // Opens a project file; false (after saying why) when it cannot be read.
  bool OpenProject(const QString& path);

 private:
  std::string commonFilesFolder_;
};

}  // namespace tarvex
