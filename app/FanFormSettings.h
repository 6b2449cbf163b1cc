#pragma once
// The main window's own settings in section "Settings" of its settings key:
// the duty in base units, the selected catalogue and model, and the display
// units of the three numeric edits.
//
// Loading reads each value just before it is handed on, so that a value of
// the wrong type (ESettingsStoreError) stops the load there with what came
// before already applied. Saving likewise asks for each value just before it
// is written, so a value that cannot be had (an edit whose text is not a
// number) stops the save there.
#include <string>
#include <string_view>

namespace tarvex {

class SettingsStore;

inline constexpr std::string_view kSettingsSection = "Settings";

inline constexpr double kDefaultVolume = 1.0;     // m³/s
inline constexpr double kDefaultPStatic = 480.0;  // Pa
inline constexpr int kDefaultVolUnits = 0;        // m³/s
inline constexpr int kDefaultPStaticUnits = 1;    // Pa
inline constexpr int kDefaultSpeedUnits = 0;      // rpm

// What the window does with the loaded values, called in this order.
class TFanFormSettingsTarget {
 public:
  virtual ~TFanFormSettingsTarget() = default;
  virtual void SetVolume(double volume) = 0;
  virtual void SetPStatic(double pStatic) = 0;
  virtual void SetCatalogue(const std::string& name) = 0;
  virtual void SetModel(const std::string& name) = 0;
  virtual void SetVolUnits(int index) = 0;
  virtual void SetPStaticUnits(int index) = 0;
  virtual void SetSpeedUnits(int index) = 0;
};

// Where the window's values to save come from, asked in this order.
class TFanFormSettingsSource {
 public:
  virtual ~TFanFormSettingsSource() = default;
  virtual double Volume() const = 0;
  virtual double PStatic() const = 0;
  virtual std::string SelectedCatalogue() const = 0;
  virtual std::string SelectedModel() const = 0;
  virtual int VolUnits() const = 0;
  virtual int PStaticUnits() const = 0;
  virtual int SpeedUnits() const = 0;
};

// "Volume", "PStatic", "FanFileName", "FanName", "VolUnits", "PStaticUnits",
// "SpeedUnits" with their defaults. A saved duty value that is not a finite
// number gives the default.
void LoadFanFormSettings(const SettingsStore& store, TFanFormSettingsTarget& target);

void SaveFanFormSettings(SettingsStore& store, const TFanFormSettingsSource& source);

// "VolUnits", "PStaticUnits", "SpeedUnits" alone: the window seeded by a host
// keeps the saved duty and choice.
void SaveFanFormUnits(SettingsStore& store, const TFanFormSettingsSource& source);

}  // namespace tarvex
