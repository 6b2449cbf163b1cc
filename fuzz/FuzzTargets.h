#pragma once
// The bodies of the fuzz targets: one call runs one input. The libFuzzer
// programs (FuzzEntry.cpp) and the unit test that replays the stored inputs
// call the same functions. A body returns normally on any input the program
// must accept; a fault shows as a sanitizer report or a trap.
#include <array>
#include <cstddef>
#include <cstdint>

namespace tarvex {

// The bytes as a catalogue: every model selected, solved, browsed and reported, then one Find.
void FuzzCatalogueOnce(const std::uint8_t* data, std::size_t size);
// The bytes as a settings file; what is written back must read back the same.
void FuzzSettingsOnce(const std::uint8_t* data, std::size_t size);
// The bytes as typed number text: cleaned, split as a pair, read as numbers.
void FuzzNumberTextOnce(const std::uint8_t* data, std::size_t size);
// The bytes as a format string and its arguments.
void FuzzFormatOnce(const std::uint8_t* data, std::size_t size);
// The bytes as scale kinds, ranges and a series of points, drawn on a small chart.
void FuzzChartOnce(const std::uint8_t* data, std::size_t size);
// The bytes as a settings file from which the main window loads its placement and values.
void FuzzSettingsLoadOnce(const std::uint8_t* data, std::size_t size);
// The bytes as a project file; a project read must write and read back the same.
void FuzzProjectOnce(const std::uint8_t* data, std::size_t size);
// The bytes as a schedule's CSV; the rows imported must export and import again the same.
void FuzzScheduleCsvOnce(const std::uint8_t* data, std::size_t size);
// The bytes as clipboard text pasted into the schedule, every cell read as the columns read it.
void FuzzPasteOnce(const std::uint8_t* data, std::size_t size);
// The bytes as a load profile's text; a profile read must write and read back the same.
void FuzzLoadProfileOnce(const std::uint8_t* data, std::size_t size);
// The bytes as a rig file of test points; what reads builds a catalogue that parses.
void FuzzRigCsvOnce(const std::uint8_t* data, std::size_t size);

struct FuzzTarget {
  const char* Name;  // the libFuzzer program and its corpus folders
  void (*Once)(const std::uint8_t* data, std::size_t size);
};

inline constexpr std::array<FuzzTarget, 11> kFuzzTargets{{
    {"fuzz_catalogue", FuzzCatalogueOnce},
    {"fuzz_settings", FuzzSettingsOnce},
    {"fuzz_number_text", FuzzNumberTextOnce},
    {"fuzz_format", FuzzFormatOnce},
    {"fuzz_chart", FuzzChartOnce},
    {"fuzz_settings_load", FuzzSettingsLoadOnce},
    {"fuzz_project", FuzzProjectOnce},
    {"fuzz_schedule_csv", FuzzScheduleCsvOnce},
    {"fuzz_paste", FuzzPasteOnce},
    {"fuzz_load_profile", FuzzLoadProfileOnce},
    {"fuzz_rig_csv", FuzzRigCsvOnce},
}};

}  // namespace tarvex
