#pragma once
// A folder made read-only for the life of the object. A process running as
// root would still write into it through the capability that overrides file
// permissions, so the calling thread also lowers that capability meanwhile:
// the folder then refuses writes whoever runs the test.
#include <sys/stat.h>

#include <optional>
#include <string>
#include <utility>

#include "tests/support/PermissionOverride.h"

namespace tarvex::test {

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string path) : path_((::chmod(path.c_str(), 0555), std::move(path))) {}
  ~ReadOnlyFolder() {
    noOverride_.reset();
    ::chmod(path_.c_str(), 0700);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

 private:
  std::string path_;
  std::optional<WithoutPermissionOverride> noOverride_{std::in_place};
};

}  // namespace tarvex::test
