// Who may read what ReplaceFileAtomically writes: the settings stay their
// owner's; a document is written as any program saves one, with the user's
// umask, and a replaced document keeps the permissions it had. A link at
// the path is replaced, never written through.
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/SpecialFiles.h"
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

// The names in a folder, to tell that a refused write left nothing behind.
std::vector<std::string> Names(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A write to path is refused with a message naming it, and what stands there
// (a FIFO, a device, a folder, a link to one of them) stays as it was, with no
// file of ours beside it.
void ExpectRefusedAndLeft(const TempFolder& folder, const std::string& path,
                          const std::function<void()>& write) {
  const auto before = std::filesystem::symlink_status(path).type();
  const std::vector<std::string> names = Names(folder);
  try {
    write();
    ADD_FAILURE() << "written over " << path;
  } catch (const EFileWriteError& error) {
    EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("not a regular file"), std::string::npos) << error.what();
  }
  EXPECT_EQ(std::filesystem::symlink_status(path).type(), before) << path;
  EXPECT_EQ(Names(folder), names);
}

void WriteWhole(const std::string& path) { ReplaceFileAtomically(path, "written", TFileAccess::Document); }

// A datasheet named by a FIFO replaced the FIFO and reported success.
TEST(AtomicFile, AFifoAFolderOrALinkToOneAtThePathIsRefusedAndLeft) {
  TempFolder folder;
  ASSERT_TRUE(test::MakeFifo(folder / "pipe"));
  std::filesystem::create_directory(folder / "folder.pdf");
  std::filesystem::create_symlink("pipe", folder / "linked.pdf");
  for (const char* name : {"pipe", "folder.pdf", "linked.pdf"}) {
    SCOPED_TRACE(name);
    ExpectRefusedAndLeft(folder, folder / name, [&] { WriteWhole(folder / name); });
  }
}

// Run as root, the datasheet replaced /dev/full and /dev/null; here a device
// of the kind of /dev/full, made in the test's folder.
TEST(AtomicFile, ADeviceAtThePathIsRefusedAndLeft) {
  if (!test::CanMakeDevices()) GTEST_SKIP() << "only root may make a device";
  TempFolder folder;
  ASSERT_TRUE(test::MakeFullDevice(folder / "full"));
  ExpectRefusedAndLeft(folder, folder / "full", [&] { WriteWhole(folder / "full"); });
}

// A FIFO put at the path while a writer wrote is found again at the commit.
TEST(AtomicFile, AFifoPutAtThePathDuringTheWriteIsLeftAtCommit) {
  TempFolder folder;
  const std::string pdf = folder / "Plant.pdf";
  TAtomicFileWriter writer(pdf, TFileAccess::Document);
  writer.Write("pages");
  ASSERT_TRUE(test::MakeFifo(pdf));
  EXPECT_THROW(writer.Commit(), EFileWriteError);
  EXPECT_EQ(std::filesystem::symlink_status(pdf).type(), std::filesystem::file_type::fifo);
}

// An export killed before its rename left its temporary file beside the PDF,
// and no later export removed it. A writer now removes those of killed
// writers, never a running writer's nor another file.
TEST(AtomicFile, AWriterRemovesTheTemporaryFilesOfKilledWriters) {
  TempFolder folder;
  const std::string pdf = folder / "Plant.pdf";
  WriteFile(pdf + ".~tarvex-saving-Ab12Cd", "the pages of a killed export");
  WriteFile(pdf + ".~tarvex-saving-notes", "the user's own file");
  TAtomicFileWriter running(pdf, TFileAccess::Document);
  EXPECT_FALSE(std::filesystem::exists(pdf + ".~tarvex-saving-Ab12Cd"));
  EXPECT_TRUE(std::filesystem::exists(pdf + ".~tarvex-saving-notes"));
  {
    TAtomicFileWriter next(pdf, TFileAccess::Document);
    EXPECT_EQ(Names(folder).size(), 3u) << "the user's file and the two running writers'";
  }
  running.Write("pages");
  running.Commit();
  EXPECT_EQ(ReadFile(pdf), "pages");
}

}  // namespace
