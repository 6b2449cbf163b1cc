#include "app/FormPlacement.h"

#include <algorithm>

#include "platform/SettingsStore.h"

namespace tarvex {

namespace {

// A saved edge beyond the screen's far side less 100 pixels comes back to
// 200 pixels before that side; one before its near side goes to that side.
int ClampEdge(int edge, int screenStart, int screenSize) {
  if (edge < screenStart) edge = screenStart;
  if (edge > screenStart + screenSize - 100) edge = screenStart + screenSize - 200;
  return edge;
}

}  // namespace

TFormPlacement RestoreFormPlacement(const SettingsStore& store, std::string_view section,
                                    const TFormPlacement& current, const TScreenRect& screen,
                                    bool restoreVisible, bool restoreSize) {
  TFormPlacement placement = current;
  placement.Left = store.ReadInteger(section, "Left", current.Left);
  placement.Top = store.ReadInteger(section, "Top", current.Top);
  if (restoreSize) {
    // A saved size larger than the screen's area comes back as that area.
    placement.Width = std::min(store.ReadInteger(section, "Width", current.Width), screen.Width);
    placement.Height = std::min(store.ReadInteger(section, "Height", current.Height), screen.Height);
  }
  if (restoreVisible) placement.Visible = store.ReadBool(section, "Visible", false);
  placement.Left = ClampEdge(placement.Left, screen.Left, screen.Width);
  placement.Top = ClampEdge(placement.Top, screen.Top, screen.Height);
  const int state = store.ReadInteger(section, "WinState", current.WindowState);
  if (state >= wsNormal && state <= wsMaximized) placement.WindowState = static_cast<TWindowState>(state);
  return placement;
}

void SaveFormPlacement(SettingsStore& store, std::string_view section, const TFormPlacement& placement) {
  store.WriteInteger(section, "Left", placement.Left);
  store.WriteInteger(section, "Top", placement.Top);
  store.WriteInteger(section, "Width", placement.Width);
  store.WriteInteger(section, "Height", placement.Height);
  store.WriteBool(section, "Visible", placement.Visible);
  store.WriteInteger(section, "WinState", placement.WindowState);
}

}  // namespace tarvex
