/*
 * Finds the user's home, configuration and documents folders from environment variables and the
 * user-dirs.dirs file, each returned with a trailing slash. DocumentsFolderOfUser builds on
 * HomeFolder and ConfigFolder, and no folder is returned when HOME is unset or empty.
 */
#include "platform/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

#include "common/StringUtil.h"
#include "platform/FileSystem.h"

namespace tarvex {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable reads as the empty string, so callers treat unset and empty alike.
  return value ? value : "";
}

bool IsAbsolute(std::string_view path) { return !path.empty() && path.front() == '/'; }

// The value of `XDG_DOCUMENTS_DIR="..."` in user-dirs.dirs, with a leading
// "$HOME" replaced; nothing when the file or the entry is missing or the
// value is neither absolute nor relative to the home.
std::optional<std::string> DocumentsFromUserDirs(const std::string& configFolder, const std::string& home) {
  std::ifstream file(configFolder + "user-dirs.dirs");
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
  // The first line carrying the key decides, since every branch below returns, and later lines
  // with the key are not read. A missing file reads no lines and gives nothing.
  for (std::string line; std::getline(file, line);) {
    std::string_view text = TrimBlanks(line);
    if (!text.starts_with(kKey)) continue;
    text.remove_prefix(kKey.size());
    // The value must be quoted, as in XDG_DOCUMENTS_DIR="$HOME/Documents"; an unquoted value gives
    // nothing rather than falling through to a later line.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
    text = text.substr(1, text.size() - 2);
    if (text.starts_with("$HOME")) return JoinPath(home, text.substr(5));
    if (IsAbsolute(text)) return std::string(text);
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> HomeFolder() {
  const std::string home = Environment("HOME");
  if (home.empty()) return std::nullopt;
  return IncludeTrailingSlash(home);
}

std::optional<std::string> ConfigFolder() {
  const std::string configHome = Environment("XDG_CONFIG_HOME");
  // A relative or empty XDG_CONFIG_HOME is passed over in favour of $HOME/.config/.
  if (IsAbsolute(configHome)) return IncludeTrailingSlash(configHome);
  const auto home = HomeFolder();
  if (!home) return std::nullopt;
  return *home + ".config/";
}

std::optional<std::string> DocumentsFolderOfUser() {
  const auto home = HomeFolder();
  if (!home) return std::nullopt;
  if (const auto config = ConfigFolder()) {
    if (auto documents = DocumentsFromUserDirs(*config, *home)) return IncludeTrailingSlash(*documents);
  }
  const std::string fromEnvironment = Environment("XDG_DOCUMENTS_DIR");
  if (IsAbsolute(fromEnvironment)) return IncludeTrailingSlash(fromEnvironment);
  return *home + "Documents/";
}

}  // namespace tarvex
