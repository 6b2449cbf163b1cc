#include "platform/MakerRoot.h"

#include "common/StringUtil.h"
#include "platform/FileSystem.h"

namespace tarvex {

std::string FindMakerRoot(std::string_view exeFolder, std::string_view programFilesFolder) {
  const std::string upper = UpperCase(exeFolder);  // same byte positions as exeFolder
  if (const auto pos = upper.find("BRENNIX"); pos != std::string::npos) {
    return std::string(exeFolder.substr(0, pos)) + "Brennix/";
  }
  if (const auto pos = upper.find("KVT"); pos != std::string::npos) {
    return std::string(exeFolder.substr(0, pos)) + "kvt/";
  }
  return IncludeTrailingSlash(programFilesFolder) + "Brennix/";
}

}  // namespace tarvex
