// Who may read what ReplaceFileAtomically writes: the settings stay their
// owner's; a document is written as any program saves one, with the user's
// umask, and a replaced document keeps the permissions it had. A link at
// the path is replaced, never written through.
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/TempFolder.h"

namespace {

using namespace tarvex;
using tarvex::test::ReadFile;
using tarvex::test::TempFolder;
using tarvex::test::WriteFile;

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Sets the process's umask for a scope.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old_); }

 private:
  mode_t old_;
};

TEST(AtomicFile, ADocumentIsReadableAsTheUmaskAllowsNotOnlyByItsOwner) {
  TempFolder folder;
  const ScopedUmask mask(022);
  ReplaceFileAtomically(folder / "settings.reg", "a", TFileAccess::OwnerOnly);
  EXPECT_EQ(ModeOf(folder / "settings.reg"), 0600u);
  ReplaceFileAtomically(folder / "Plant.tarvex", "a", TFileAccess::Document);
  EXPECT_EQ(ModeOf(folder / "Plant.tarvex"), 0644u);
  {
    const ScopedUmask strict(077);
    ReplaceFileAtomically(folder / "Private.pdf", "a", TFileAccess::Document);
    EXPECT_EQ(ModeOf(folder / "Private.pdf"), 0600u);
  }
  ASSERT_EQ(::chmod((folder / "Plant.tarvex").c_str(), 0640), 0);
  ReplaceFileAtomically(folder / "Plant.tarvex", "b", TFileAccess::Document);
  EXPECT_EQ(ModeOf(folder / "Plant.tarvex"), 0640u);
}

// An export named by a link to a private file of the user's once came out
// with that file's permissions, read through the link.
TEST(AtomicFile, ALinkAtThePathIsReplacedNeverItsTarget) {
  TempFolder folder;
  const ScopedUmask mask(022);
  const std::string notes = folder / "notes.txt";
  const std::string csv = folder / "Schedule.csv";
  WriteFile(notes, "the user's notes");
  ASSERT_EQ(::chmod(notes.c_str(), 0600), 0);
  std::filesystem::create_symlink("notes.txt", csv);
  ReplaceFileAtomically(csv, "Tag,Flow\n", TFileAccess::Document);
  EXPECT_EQ(ReadFile(notes), "the user's notes");
  EXPECT_EQ(ModeOf(notes), 0600u);
  EXPECT_FALSE(std::filesystem::is_symlink(csv));
  EXPECT_EQ(ReadFile(csv), "Tag,Flow\n");
  EXPECT_EQ(ModeOf(csv), 0644u) << "a new document's permissions, not the linked file's";
}

// A writer streams into a temporary file of its own; only a commit puts it
// at the path. One dropped uncommitted leaves the older file and no
// temporary behind.
TEST(AtomicFile, AWriterReplacesThePathOnlyWhenCommitted) {
  TempFolder folder;
  const std::string pdf = folder / "Plant.pdf";
  WriteFile(pdf, "older");
  const auto files = [&] { return std::distance(std::filesystem::directory_iterator(folder.Path()), {}); };
  {
    TAtomicFileWriter writer(pdf, TFileAccess::Document);
    ASSERT_EQ(::write(writer.Descriptor(), "newer", 5), 5);
    EXPECT_EQ(files(), 2);
  }
  EXPECT_EQ(ReadFile(pdf), "older");
  EXPECT_EQ(files(), 1) << "the temporary file removed";

  TAtomicFileWriter writer(pdf, TFileAccess::Document);
  ASSERT_EQ(::write(writer.Descriptor(), "newer", 5), 5);
  writer.Commit();
  EXPECT_EQ(ReadFile(pdf), "newer");
  EXPECT_EQ(files(), 1);
}

}  // namespace
