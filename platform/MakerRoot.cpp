/*
 * Derives the install root from the executable's folder by a case-insensitive search for fixed
 * marks.
 */
#include "platform/MakerRoot.h"

#include "common/StringUtil.h"
#include "platform/FileSystem.h"

namespace tarvex {

std::string FindMakerRoot(std::string_view exeFolder, std::string_view programFilesFolder) {
  const std::string upper = UpperCase(exeFolder);  // same byte positions as exeFolder
  // "BRENNIX" is looked for in the whole path before "KVT" is: "/opt/kvt/Brennix/bin" gives
  // "/opt/kvt/Brennix/".
  for (const std::string_view mark : {std::string_view("BRENNIX"), std::string_view("KVT")}) {
    if (const auto pos = upper.find(mark); pos != std::string::npos)
      return std::string(exeFolder.substr(0, pos + mark.size())) + "/";
  }
  return IncludeTrailingSlash(programFilesFolder) + "Brennix/";
}

}  // namespace tarvex
