#pragma once
// The region a project is designed for, and so the verdicts its outputs show:
// Europe judges by EU ecodesign, the motor's IE class and the specific fan
// power; North America by the FEI of the energy codes. Every verdict is
// computed whatever the region; the region only picks those shown.
#include <optional>
#include <string>
#include <string_view>

namespace tarvex {

enum class TRegion { Europe, NorthAmerica };

// "europe" or "north-america", as project files and tarvex-cli name them.
const char* RegionName(TRegion region);
std::optional<TRegion> RegionFromName(std::string_view name);

// "Europe" or "North America", for the user.
const char* RegionTitle(TRegion region);

// The region of a locale name ("en_US", "de-DE", "fr_CA.UTF-8"): North
// America for the United States and Canada, Europe for any other country or
// language; none for the C and POSIX locales, which name no place.
std::optional<TRegion> RegionForLocale(std::string_view localeName);

}  // namespace tarvex
