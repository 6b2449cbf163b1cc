/*
 * Tests for the file search helpers: MatchesMask's wildcard matching without regard to case,
 * FindFiles listing matching files flat or recursively while reporting each folder it searches to
 * a callback, and ResolveFileInFolder mapping a bare file name to the one file it names in a
 * folder. The fixture builds a small catalogue folder that most tests share.
 */
#include "platform/FileSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/TempFolder.h"

using namespace tarvex;
using tarvex::test::TempFolder;
using tarvex::test::WriteFile;

namespace {

// Takes the list by value and sorts the copy, so tests compare lists without depending on the
// order FindFiles returns them in.
std::vector<std::string> Sorted(std::vector<std::string> list) {
  std::sort(list.begin(), list.end());
  return list;
}

// a.tfn, B.TFN, .hidden.tfn, notes.txt, a folder x.tfn/ holding inner.tfn,
// sub/d.Tfn and a hidden folder .cache/e.tfn.
class CatalogueFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a.tfn", "B.TFN", ".hidden.tfn", "notes.txt", "x.tfn/inner.tfn", "sub/d.Tfn",
                             ".cache/e.tfn"}) {
      // Each entry holds the same one-line section header; the content is never checked, only
      // names and folder layout matter.
      WriteFile(folder / name, "[Header]\n");
    }
  }
  TempFolder folder;
};

}  // namespace

TEST(MatchesMask, StarAndQuestionMarkWithoutRegardToCase) {
  struct Case { const char* name; const char* mask; bool matches; };
  // "*" must also match the empty name and a leading-dot name such as ".tfn"; "abcbd" against
  // "a*bd" needs the star to skip past the first "b".
  const Case cases[] = {
      {"a.tfn", "*.tfn", true},     {"FOO.TFN", "*.tfn", true},  {"x.tfn.bak", "*.tfn", false},
      {"tfn", "*.tfn", false},      {".tfn", "*.tfn", true},     {"ab.c", "a?.c", true},
      {"a.c", "a?.c", false},       {"abc", "*", true},          {"", "*", true},
      {"a.b.tfn", "*.*.tfn", true}, {"aXbXc", "a*b*c", true},    {"abcbd", "a*bd", true},
      {"Acme Fans.tfn", "*.TFN", true}, {"Lüfter.tfn", "*.tfn", true},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
}

TEST_F(CatalogueFolder, FlatSearchListsMatchingFilesOnlyWithoutRegardToCase) {
  // The list starts with "kept" to show FindFiles appends to it rather than clearing it.
  std::vector<std::string> list{"kept"};
  std::vector<std::string> searched;
  FindFiles(folder.Path(), "*.tfn", list, [&](const std::string& f) { searched.push_back(f); });
  // The folder "x.tfn" matches the mask but is not listed, and the hidden file ".hidden.tfn" is
  // listed.
  EXPECT_EQ(Sorted(list), Sorted({"kept", folder / ".hidden.tfn", folder / "B.TFN", folder / "a.tfn"}));
  EXPECT_EQ(searched, std::vector<std::string>{folder.Path()});
}

TEST_F(CatalogueFolder, RecursiveSearchEntersFoldersButNotHiddenOnes) {
  std::vector<std::string> list;
  int folders = 0;
  FindFiles(folder.Path(), "*.TFN", list, [&](const std::string&) { ++folders; }, true);
  EXPECT_EQ(Sorted(list), Sorted({folder / ".hidden.tfn", folder / "B.TFN", folder / "a.tfn",
                                  folder / "x.tfn/inner.tfn", folder / "sub/d.Tfn"}));
  // Three folders are searched: the root, "x.tfn" and "sub"; the hidden ".cache" is not entered,
  // so its "e.tfn" is missing from the list.
  EXPECT_EQ(folders, 3);
}

TEST(FindFiles, FolderWithoutSlashIsJoinedWithOne) {
  TempFolder folder;
  WriteFile(folder / "one.tfn", "");
  std::vector<std::string> list;
  // Drops the last character of Path(), which the expected "one.tfn" path shows to be the trailing
  // slash.
  FindFiles(folder.Path().substr(0, folder.Path().size() - 1), "*.tfn", list);
  EXPECT_EQ(list, std::vector<std::string>{folder / "one.tfn"});
}

TEST(FindFiles, MissingOrEmptyFolderAddsNothing) {
  std::vector<std::string> list;
  int calls = 0;
  const auto count = [&](const std::string&) { ++calls; };
  FindFiles("/nonexistent/tarvex/", "*.tfn", list, count, true);
  EXPECT_TRUE(list.empty());
  FindFiles("", "*.tfn", list, count, true);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(calls, 1);  // the missing folder is searched, the empty name is not
}

TEST_F(CatalogueFolder, ResolveFindsTheFileWithoutRegardToCase) {
  EXPECT_EQ(ResolveFileInFolder(folder.Path(), "a.tfn"), folder / "a.tfn");
  EXPECT_EQ(ResolveFileInFolder(folder.Path(), "b.tfn"), folder / "B.TFN");
  EXPECT_EQ(ResolveFileInFolder(folder.Path(), "A.TFN"), folder / "a.tfn");
}

TEST_F(CatalogueFolder, ResolveRefusesFoldersMissingFilesAndNamesWithPaths) {
  // A folder name, a missing file, a name with a path part, the dot names and the empty name must
  // each give no result.
  for (const char* name : {"x.tfn", "missing.tfn", "sub/d.Tfn", "../a.tfn", "..", ".", ""}) {
    EXPECT_FALSE(ResolveFileInFolder(folder.Path(), name).has_value()) << name;
  }
}

// With "B.TFN" and "b.TFN" both present, "b.tfn" has no exact match and resolves to "B.TFN", which
// sorts first because 'B' (0x42) comes before 'b' (0x62).
TEST_F(CatalogueFolder, ResolvePrefersTheExactNameThenTheFirstByName) {
  WriteFile(folder / "A.tfn", "");
  WriteFile(folder / "b.TFN", "");
  EXPECT_EQ(ResolveFileInFolder(folder.Path(), "A.tfn"), folder / "A.tfn");
  EXPECT_EQ(ResolveFileInFolder(folder.Path(), "b.tfn"), folder / "B.TFN");
}
