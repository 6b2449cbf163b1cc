#pragma once
// The application environment: the values worked out once at start-up,
// before the main window exists, and read-only afterwards.
#include <string_view>

#include "app/AppFolders.h"
#include "app/MakerInfo.h"

namespace tarvex {

struct TAppEnvironment {
  TMakerInfo MakerInfo;
  unsigned MessagePoolId = 0;
  TAppFolders Folders;
};

// The start-up steps in their order: reads the maker record, fixes the
// number format of the C library to "." (call it after the GUI framework has
// set up its locale, which would undo that), registers "QV_MESSAGE_POOL" and
// works out the folders for the executable at exePath. Raises
// EDocumentsFolderError; the environment then stays unset.
const TAppEnvironment& InitAppEnvironment(std::string_view exePath);

// The environment set by InitAppEnvironment; an empty one before it.
const TAppEnvironment& AppEnvironment();

}  // namespace tarvex
