/*
 * Checks how the program's folders follow from the executable's path under a temporary home. The
 * checks cover the executable's base name and folder, the folder above the maker's folder, and a
 * per-program data folder under Documents that gets created. They also cover the maker root with
 * its Common Files folder, the fallback when the data folder cannot be made, and the error when
 * HOME is unset.
 */
#include "app/AppFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/FileSystem.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;
using tarvex::test::ScopedEnv;
using tarvex::test::WriteFile;

namespace {

// The fixture's home is the temporary home that every expected Documents path is built from.
class AppFoldersTest : public ::testing::Test, protected tarvex::test::TempHome {};

}  // namespace

TEST_F(AppFoldersTest, FoldersOfAnInstalledProgram) {
  const TAppFolders folders = FindAppFolders("/opt/Brennix/Tarvex/Tarvex");
  EXPECT_EQ(folders.ProgramBaseName, "Tarvex");
  EXPECT_EQ(folders.ExeFolder, "/opt/Brennix/Tarvex/");
  EXPECT_EQ(folders.ProgramFilesFolder, "/opt/");
  EXPECT_EQ(folders.DocumentsFolder, home / "Documents/");
  EXPECT_EQ(folders.DataFolder, home / "Documents/Brennix/Tarvex/");
  EXPECT_TRUE(DirectoryExists(folders.DataFolder));
  EXPECT_EQ(folders.MakerRoot, "/opt/Brennix/");
  EXPECT_EQ(folders.CommonFilesFolder, "/opt/Brennix/Common Files/");
}

// The base name drops the extension, and the data folder follows that name. The path holds neither
// marker folder, yet the maker root still comes out as for an installed program.
TEST_F(AppFoldersTest, RenamedExecutableAndAFolderWithoutTheMarks) {
  const TAppFolders folders = FindAppFolders("/usr/local/bin/Other.exe");
  EXPECT_EQ(folders.ProgramBaseName, "Other");
  EXPECT_EQ(folders.DataFolder, home / "Documents/Brennix/Other/");
  EXPECT_EQ(folders.MakerRoot, "/opt/Brennix/");
  EXPECT_EQ(folders.CommonFilesFolder, "/opt/Brennix/Common Files/");
}

// A lower-case marker folder is recognised too, and the maker root ends just after it.
TEST_F(AppFoldersTest, LowerCaseKvtFolder) {
  const TAppFolders folders = FindAppFolders("/srv/kvt/tools/Tarvex");
  EXPECT_EQ(folders.MakerRoot, "/srv/kvt/");
  EXPECT_EQ(folders.CommonFilesFolder, "/srv/kvt/Common Files/");
}

TEST_F(AppFoldersTest, DataFolderFallsBackToTheExecutableFolder) {
  // A plain file where the data folder's parent should be stops its creation, so the executable's
  // folder is used instead.
  WriteFile(home / "Documents/Brennix", "a file where the folder should be");
  EXPECT_EQ(FindAppFolders("/opt/Brennix/Tarvex/Tarvex").DataFolder, "/opt/Brennix/Tarvex/");
}

// Without HOME no Documents folder can be found, so the call throws instead of returning folders.
TEST_F(AppFoldersTest, NoHomeStopsTheStartUp) {
  ScopedEnv noHome("HOME", std::nullopt);
  try {
    FindAppFolders("/opt/Brennix/Tarvex/Tarvex");
    FAIL();
  } catch (const EDocumentsFolderError& error) {
    EXPECT_STREQ(error.what(), "Could not find My Documents folder location.");
  }
}
