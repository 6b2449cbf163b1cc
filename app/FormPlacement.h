#pragma once
// The position, size and state of a window, saved in a section of the
// settings store named after the window's object name ("FanForm").
#include <string_view>

namespace tarvex {

class SettingsStore;

enum TWindowState { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };

// Outer bounds in screen pixels as the windowing system reports them.
struct TFormPlacement {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = false;
  TWindowState WindowState = wsNormal;
};

// The primary screen's area in which windows are placed.
struct TScreenRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// The saved placement of the window whose current placement is current,
// read from section of store: "Left", "Top", with restoreSize "Width" and
// "Height", with restoreVisible "Visible" (default false), and "WinState";
// each absent value keeps the current one, and a state outside 0..2 too.
// The left edge is kept on the screen: before its left side it goes to that
// side, beyond its width − 100 it goes to width − 200; the top edge likewise
// with the height. Width and height are limited to the screen's.
TFormPlacement RestoreFormPlacement(const SettingsStore& store, std::string_view section,
                                    const TFormPlacement& current, const TScreenRect& screen,
                                    bool restoreVisible, bool restoreSize);

// Writes all six values in section of store.
void SaveFormPlacement(SettingsStore& store, std::string_view section, const TFormPlacement& placement);

}  // namespace tarvex
