// Who may read what ReplaceFileAtomically writes: the settings stay their
// owner's; a document is written as any program saves one, with the user's
// umask, and a replaced document keeps the permissions it had.
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/TempFolder.h"

namespace {

using namespace tarvex;
using tarvex::test::TempFolder;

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

}  // namespace
