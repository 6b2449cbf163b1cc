/*
 * Builds this program's settings path from a fixed prefix and the base name of the given or
 * running executable.
 */
#include "app/SettingsKey.h"

#include "platform/FileSystem.h"

namespace tarvex {

std::string GetSettingsKey(std::optional<std::string_view> exePath) {
  const std::string path = exePath ? std::string(*exePath) : ExecutablePath().value_or("Tarvex");
  return "Software\\Brennix\\" + std::string(ExtractBaseName(path));
}

}  // namespace tarvex
