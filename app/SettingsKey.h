#pragma once
// The store path of this program's settings: "Software\Brennix\" followed by
// the executable's file name without extension.
#include <optional>
#include <string>
#include <string_view>

namespace tarvex {

// Of the executable at exePath; without one, of the running executable
// (named Tarvex when the system cannot tell its path).
std::string GetSettingsKey(std::optional<std::string_view> exePath = std::nullopt);

}  // namespace tarvex
