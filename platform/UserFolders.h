#pragma once
// The per-user folders of the desktop, found by the XDG rules.
#include <optional>
#include <string>

namespace tarvex {

// The user's home folder ($HOME) ending in "/", or nothing when it is unset
// or empty.
std::optional<std::string> HomeFolder();

// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute
// path, else $HOME/.config; ending in "/". Nothing without a home.
std::optional<std::string> ConfigFolder();

// The user's documents folder, ending in "/": the XDG_DOCUMENTS_DIR entry of
// user-dirs.dirs in the configuration folder, else the environment variable
// XDG_DOCUMENTS_DIR when it is an absolute path, else $HOME/Documents/.
// Nothing without a home.
std::optional<std::string> DocumentsFolderOfUser();

}  // namespace tarvex
