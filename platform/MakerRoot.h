#pragma once
#include <string>
#include <string_view>

namespace tarvex {

// The folder under which the maker's programs and shared files are installed:
// the part of exeFolder before the first "BRENNIX" followed by "Brennix/",
// else the part before the first "KVT" followed by "kvt/" (both searched
// without regard to case, the part taken as written so that it stays a real
// path), else programFilesFolder followed by "Brennix/".
std::string FindMakerRoot(std::string_view exeFolder, std::string_view programFilesFolder);

}  // namespace tarvex
