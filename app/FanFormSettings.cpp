/*
 * Reads and writes the window's duty, catalogue and model choice, and the three edits' display
 * units under one section of a settings store, going through the target and source interfaces so
 * the store never touches the window. Saving everything reuses the units-only save, so both paths
 * write the units keys the same way.
 */
#include "app/FanFormSettings.h"

#include <cmath>

#include "platform/SettingsStore.h"

namespace tarvex {

namespace {

// Only the two duty values go through here: a stored value that reads as infinity or NaN gives the
// fallback, so for example a non-finite "PStatic" becomes 480 Pa. A read error is not caught and
// stops the load.
double ReadDuty(const SettingsStore& store, std::string_view name, double fallback) {
  const double value = store.ReadFloat(kSettingsSection, name, fallback);
  return std::isfinite(value) ? value : fallback;
}

}  // namespace

// Each value is read just before its setter is called, so a store error thrown midway leaves the
// earlier setters already applied.
void LoadFanFormSettings(const SettingsStore& store, TFanFormSettingsTarget& target) {
  const auto section = kSettingsSection;
  target.SetVolume(ReadDuty(store, "Volume", kDefaultVolume));
  target.SetPStatic(ReadDuty(store, "PStatic", kDefaultPStatic));
  target.SetCatalogue(store.ReadString(section, "FanFileName", ""));
  target.SetModel(store.ReadString(section, "FanName", ""));
  target.SetVolUnits(store.ReadInteger(section, "VolUnits", kDefaultVolUnits));
  target.SetPStaticUnits(store.ReadInteger(section, "PStaticUnits", kDefaultPStaticUnits));
  target.SetSpeedUnits(store.ReadInteger(section, "SpeedUnits", kDefaultSpeedUnits));
}

void SaveFanFormSettings(SettingsStore& store, const TFanFormSettingsSource& source) {
  const auto section = kSettingsSection;
  store.WriteFloat(section, "Volume", source.Volume());
  store.WriteFloat(section, "PStatic", source.PStatic());
  store.WriteString(section, "FanFileName", source.SelectedCatalogue());
  store.WriteString(section, "FanName", source.SelectedModel());
  // The units keys are written last, after the duty and the choice.
  SaveFanFormUnits(store, source);
}

void SaveFanFormUnits(SettingsStore& store, const TFanFormSettingsSource& source) {
  const auto section = kSettingsSection;
  store.WriteInteger(section, "VolUnits", source.VolUnits());
  store.WriteInteger(section, "PStaticUnits", source.PStaticUnits());
  store.WriteInteger(section, "SpeedUnits", source.SpeedUnits());
}

}  // namespace tarvex
