#pragma once
#include <string>
#include <string_view>

namespace tarvex {

// The folder under which the maker's programs and shared files are installed:
// exeFolder up to and including its first "BRENNIX", else its first "KVT"
// (both searched without regard to case), followed by "/"; else
// programFilesFolder followed by "Brennix/". The part of exeFolder is taken as
// written, the match included, so that on a case-sensitive file system it
// names the folder that is there.
std::string FindMakerRoot(std::string_view exeFolder, std::string_view programFilesFolder);

}  // namespace tarvex
