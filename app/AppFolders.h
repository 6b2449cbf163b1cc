#pragma once
// The application folders, worked out once at start-up from the running
// executable. Folder values end in "/".
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvex {

// The system's program files folder and its shared files folder.
inline constexpr std::string_view kProgramFilesFolder = "/opt/";
inline constexpr std::string_view kSystemCommonFilesFolder = "/opt/Common Files/";

// Start-up cannot go on: the user's documents folder is unknown.
class EDocumentsFolderError : public std::runtime_error {
 public:
  EDocumentsFolderError() : std::runtime_error("Could not find My Documents folder location.") {}
};

struct TAppFolders {
  std::string ProgramBaseName;     // the executable's file name without extension
  std::string ExeFolder;           // the executable's folder
  std::string ProgramFilesFolder;  // kProgramFilesFolder
  std::string DocumentsFolder;     // the user's documents folder
  std::string DataFolder;          // DocumentsFolder + "Brennix/" + ProgramBaseName + "/", or ExeFolder
  std::string MakerRoot;           // FindMakerRoot of ExeFolder
  std::string CommonFilesFolder;   // MakerRoot + "Common Files/": the catalogues
};

// The catalogues' folder of the executable in exeFolder: the maker's root
// (FindMakerRoot) + "Common Files/".
std::string CommonFilesFolderOf(std::string_view exeFolder);

// Works out the folders for the executable at exePath, in their order, and
// creates DataFolder with its parents; when that fails, DataFolder is
// ExeFolder. Raises EDocumentsFolderError when the user has no home.
TAppFolders FindAppFolders(std::string_view exePath);

}  // namespace tarvex
