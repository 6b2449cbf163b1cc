#include "app/AppFolders.h"

#include "platform/FileSystem.h"
#include "platform/MakerRoot.h"
#include "platform/UserFolders.h"

namespace tarvex {

TAppFolders FindAppFolders(std::string_view exePath) {
  TAppFolders folders;
  folders.ProgramFilesFolder = kProgramFilesFolder;
  folders.ProgramBaseName = ExtractBaseName(exePath);
  folders.ExeFolder = ExtractFilePath(exePath);
  const auto documents = DocumentsFolderOfUser();
  if (!documents) throw EDocumentsFolderError();
  folders.DocumentsFolder = *documents;
  folders.DataFolder = folders.DocumentsFolder + "Brennix/" + folders.ProgramBaseName + "/";
  if (!ForceDirectories(folders.DataFolder)) folders.DataFolder = folders.ExeFolder;
  folders.MakerRoot = FindMakerRoot(folders.ExeFolder, folders.ProgramFilesFolder);
  folders.CommonFilesFolder = folders.MakerRoot + "Common Files/";
  return folders;
}

}  // namespace tarvex
