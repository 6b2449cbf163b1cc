/*
 * Tests for finding the maker root folder from the executable's folder, for the path join and
 * split helpers, for folder creation and for the user's Documents and config folders. The user
 * folder tests give each case a temporary home folder and set environment variables for the length
 * of a scope, so that each source of a folder can be checked in turn.
 */
#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "platform/MakerRoot.h"
#include "platform/UserFolders.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;
using tarvex::test::ScopedEnv;
using tarvex::test::TempFolder;
using tarvex::test::WriteFile;

TEST(FindMakerRoot, MarksAreFoundInAnyCaseAndKeptAsWritten) {
  struct Case { const char* exeFolder; const char* makerRoot; };
  // The root is cut just after the marked folder and keeps its spelling as written; with no mark,
  // the second argument is returned as the root.
  const Case cases[] = {
      {"/opt/Brennix/Tarvex/", "/opt/Brennix/"},
      {"/home/ann/tools/brennix/Tarvex/", "/home/ann/tools/brennix/"},
      {"/home/ann/BRENNIX/Tarvex/", "/home/ann/BRENNIX/"},
      {"/srv/kvt/tools/", "/srv/kvt/"},
      {"/srv/KVT/tools/", "/srv/KVT/"},
      {"/data/kvt/Brennix/bin/", "/data/kvt/Brennix/"},    // both marks: BRENNIX wins
      {"/data/MyBrennixTools/bin/", "/data/MyBrennix/"},  // a plain substring search
      {"/usr/local/bin/", "/opt/Brennix/"},
      {"/home/ann/Tarvex/", "/opt/Brennix/"},
  };
  for (const auto& c : cases) EXPECT_EQ(FindMakerRoot(c.exeFolder, "/opt/"), c.makerRoot) << c.exeFolder;
}

TEST(FindMakerRoot, AnInstallFolderSpelledInLowerCaseFindsItsCatalogues) {
  const TempFolder install;
  WriteFile(install / "brennix/Common Files/Acme.tfn", "[Catalog]\n");
  // The install folder's name is in lower case, yet the root found from it must reach the
  // catalogue written beneath it.
  const std::string commonFiles = FindMakerRoot(install / "brennix/Tarvex/", "/opt/") + "Common Files/";
  EXPECT_TRUE(FileExists(commonFiles + "Acme.tfn")) << commonFiles;
}

TEST(PathHelpers, JoinAndSplit) {
  EXPECT_EQ(IncludeTrailingSlash("/a"), "/a/");
  EXPECT_EQ(IncludeTrailingSlash("/a/"), "/a/");
  // An empty path stays empty rather than becoming the root "/".
  EXPECT_EQ(IncludeTrailingSlash(""), "");
  EXPECT_EQ(JoinPath("/a", "b.tfn"), "/a/b.tfn");
  // The slash at the start of the second part is not doubled.
  EXPECT_EQ(JoinPath("/a/", "/b.tfn"), "/a/b.tfn");
  EXPECT_EQ(ExtractFileName("/a/b/Tarvex"), "Tarvex");
  EXPECT_EQ(ExtractFilePath("/a/b/Tarvex"), "/a/b/");
  EXPECT_EQ(ExtractBaseName("/a/b/Acme.old.tfn"), "Acme.old");
  // Only a dot in the file name is an extension; the dot in the parent folder "/a.b/" is ignored.
  EXPECT_EQ(ExtractBaseName("/a.b/Tarvex"), "Tarvex");
}

TEST(ForceDirectories, CreatesParentsAndFailsWhereAFileStands) {
  TempFolder temp;
  EXPECT_TRUE(ForceDirectories(temp / "Brennix/Tarvex/"));
  EXPECT_TRUE(DirectoryExists(temp / "Brennix/Tarvex"));
  // Creating folders that already exist still reports success.
  EXPECT_TRUE(ForceDirectories(temp / "Brennix/Tarvex/"));
  WriteFile(temp / "file", "");
  // Fails where a regular file stands in place of a folder along the path.
  EXPECT_FALSE(ForceDirectories(temp / "file/sub/"));
  EXPECT_FALSE(ForceDirectories(""));
  EXPECT_TRUE(FileExists(temp / "file"));
  // FileExists is false for a folder, although DirectoryExists reported that same path as present.
  EXPECT_FALSE(FileExists(temp / "Brennix"));
}

TEST(ExecutablePath, NamesThisTestProgram) {
  const auto path = ExecutablePath();
  ASSERT_TRUE(path.has_value());
  // Depends on the test binary being built with the name "platform_tests".
  EXPECT_EQ(ExtractFileName(*path), "platform_tests");
}

// Mixes in TempHome, whose home member the tests use as the user's home folder.
class UserFolders : public ::testing::Test, protected tarvex::test::TempHome {};

TEST_F(UserFolders, DocumentsDefaultToTheHomeDocumentsFolder) {
  EXPECT_EQ(DocumentsFolderOfUser(), home / "Documents/");
  EXPECT_EQ(ConfigFolder(), home / ".config/");
}

// The environment variable counts only while there is no user-dirs.dirs entry; once the file names
// the folder it overrides it, "$HOME" is expanded to the home folder, and a trailing slash is
// always added.
TEST_F(UserFolders, UserDirsEntryComesFirstThenTheEnvironment) {
  ScopedEnv documents("XDG_DOCUMENTS_DIR", "/srv/docs");
  EXPECT_EQ(DocumentsFolderOfUser(), "/srv/docs/");
  WriteFile(home / ".config/user-dirs.dirs", "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  EXPECT_EQ(DocumentsFolderOfUser(), home / "Dokumente/");
  WriteFile(home / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/mnt/papers\"\n");
  EXPECT_EQ(DocumentsFolderOfUser(), "/mnt/papers/");
}

// Relative paths from the file or the environment are ignored, so both folders fall back to their
// defaults under home.
TEST_F(UserFolders, RelativeOrMalformedEntriesAreIgnored) {
  ScopedEnv documents("XDG_DOCUMENTS_DIR", "relative/docs");
  WriteFile(home / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=relative\n");
  EXPECT_EQ(DocumentsFolderOfUser(), home / "Documents/");
  ScopedEnv config("XDG_CONFIG_HOME", "relative/config");
  EXPECT_EQ(ConfigFolder(), home / ".config/");
}

TEST_F(UserFolders, ConfigHomeFromTheEnvironment) {
  ScopedEnv config("XDG_CONFIG_HOME", home / "cfg");
  EXPECT_EQ(ConfigFolder(), home / "cfg/");
}

// HOME that is unset and HOME that is set to an empty string both give no folders at all.
TEST_F(UserFolders, NoHomeGivesNoFolders) {
  ScopedEnv noHome("HOME", std::nullopt);
  EXPECT_FALSE(DocumentsFolderOfUser().has_value());
  EXPECT_FALSE(ConfigFolder().has_value());
  ScopedEnv emptyHome("HOME", "");
  EXPECT_FALSE(DocumentsFolderOfUser().has_value());
}
