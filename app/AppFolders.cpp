/*
 * Derives the application folders from the executable's path in a fixed order, because DataFolder
 * needs ProgramBaseName and DocumentsFolder, and the maker root and catalogue folder need
 * ExeFolder.
 */
#include "app/AppFolders.h"

#include "platform/FileSystem.h"
#include "platform/MakerRoot.h"
#include "platform/UserFolders.h"

namespace tarvex {

std::string CommonFilesFolderOf(std::string_view exeFolder) {
  return FindMakerRoot(exeFolder, kProgramFilesFolder) + "Common Files/";
}

TAppFolders FindAppFolders(std::string_view exePath) {
  TAppFolders folders;
  folders.ProgramFilesFolder = kProgramFilesFolder;
  folders.ProgramBaseName = ExtractBaseName(exePath);
  folders.ExeFolder = ExtractFilePath(exePath);
  const auto documents = DocumentsFolderOfUser();
  if (!documents) throw EDocumentsFolderError();
  folders.DocumentsFolder = *documents;
  folders.DataFolder = folders.DocumentsFolder + "Brennix/" + folders.ProgramBaseName + "/";
  // When the documents subfolder cannot be created, DataFolder falls back to the executable's
  // folder instead of failing start-up.
  if (!ForceDirectories(folders.DataFolder)) folders.DataFolder = folders.ExeFolder;
  folders.MakerRoot = FindMakerRoot(folders.ExeFolder, folders.ProgramFilesFolder);
  folders.CommonFilesFolder = CommonFilesFolderOf(folders.ExeFolder);
  return folders;
}

}  // namespace tarvex
