// Where the schedule window was and how its table and chart pane shared it:
// the section "Schedule" of the program's settings store.
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>

#include "app/FormPlacement.h"
#include "app/SettingsKey.h"
#include "platform/SettingsStore.h"
#include "schedule/window/ScheduleWindow.h"

namespace tarvex {

namespace {

constexpr std::string_view kPlacementSection = "Schedule";
constexpr std::string_view kChartHeight = "ChartHeight";

}  // namespace

// As the Fan Selector keeps it: the frame's position and the client's size.
TFormPlacement TScheduleWindow::Placement() const {
  const QRect frame = frameGeometry();
  const TWindowState state = isMaximized() ? wsMaximized : wsNormal;
  return {frame.x(), frame.y(), width(), height(), isVisible(), state};
}

void TScheduleWindow::RestorePlacement() {
  try {
    const SettingsStore store(GetSettingsKey());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const TFormPlacement placement = RestoreFormPlacement(store, kPlacementSection, Placement(),
                                                          {area.x(), area.y(), area.width(), area.height()}, false, true);
    move(placement.Left, placement.Top);
    resize(placement.Width, placement.Height);
    if (placement.WindowState == wsMaximized) setWindowState(Qt::WindowMaximized);
    const int chartHeight = store.ReadInteger(kPlacementSection, kChartHeight, 0);
    if (chartHeight > 0) splitter_->setSizes({placement.Height - chartHeight, chartHeight});
  } catch (const std::exception&) {
    // A store that cannot be read leaves the window where it would be anyway.
  }
}

void TScheduleWindow::SavePlacement() const {
  try {
    SettingsStore store(GetSettingsKey());
    store.WriteTogether([&] {
      SaveFormPlacement(store, kPlacementSection, Placement());
      store.WriteInteger(kPlacementSection, kChartHeight, splitter_->sizes().value(1));
    });
  } catch (const std::exception&) {
    // A store that cannot be written does not keep the user from closing.
  }
}

}  // namespace tarvex
