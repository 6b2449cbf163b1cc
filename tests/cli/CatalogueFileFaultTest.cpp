// The CLI says why a catalogue file cannot be read, and tells a file that is
// no text from one whose data is faulty.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "cli/Cli.h"
#include "common/TextEncoding.h"
#include "tests/fan/TempCatalogue.h"
#include "tests/support/PermissionOverride.h"

using namespace tarvex;
using tarvex::test::kExampleCatalogue;
using tarvex::test::TempCatalogue;

namespace {

// Runs RunCli in the test process and keeps its exit code and both streams; the args are taken by
// value.
struct CliRun {
  int exit;
  std::string out, err;
};

CliRun RunTool(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int exit = RunCli(args, out, err);
  return {exit, out.str(), err.str()};
}

}  // namespace

TEST(CatalogueFileFault, TheMessageNamesWhyTheFileCannotBeRead) {
  const TempCatalogue example{kExampleCatalogue};
  const std::filesystem::path folder = std::filesystem::path(example.Path()).parent_path();
  // Sets up three paths beside the example: a FIFO, a symbolic link that names itself, and a copy
  // with every permission removed.
  const std::string fifo = folder / "fifo.tfn", loop = folder / "loop.tfn", locked = folder / "locked.tfn";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The relative target loop.tfn resolves to the link itself, so opening it loops.
  std::filesystem::create_symlink("loop.tfn", loop);
  std::filesystem::copy_file(example.Path(), locked);
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  // Stays in scope for the rest of the test, while the locked file is read.
  const test::WithoutPermissionOverride obeyPermissions;
  struct Case {
    std::string path;
    const char* text;
  };
  const Case cases[] = {
      {fifo, "File not found (not a regular file)"},
      {loop, "File not found (too many levels of symbolic links)"},
      {locked, "File read error (permission denied)"},
      {(folder / "missing.tfn").string(), "File not found\n"},
  };
  for (const auto& c : cases) {
    const CliRun select = RunTool({"select", c.path, "BX-315", "1", "480"});
    EXPECT_EQ(select.exit, 1) << c.path;
    // select writes the reason as one stderr line. The missing-file text already ends with a
    // newline, so nothing may follow File not found.
    EXPECT_EQ(select.err, c.path + ": " + c.text + (std::string(c.text).ends_with('\n') ? "" : "\n"));
    const CliRun check = RunTool({"check", c.path});
    EXPECT_EQ(check.exit, 1) << c.path;
    // check reports the same reason on stdout.
    EXPECT_NE(check.out.find(c.path + ": " + c.text), std::string::npos) << check.out;
  }
}

TEST(CatalogueFileFault, CheckReadsUtf16InEitherOrderAndReportsAFileThatIsNoText) {
  std::string bigEndian;
  for (const char c : Utf8ToUtf16Le(kExampleCatalogue)) bigEndian += c;
  // Swapping each byte pair turns the UTF-16LE text into UTF-16BE; the i + 1 < size guard stops at
  // an odd last byte.
  for (std::size_t i = 0; i + 1 < bigEndian.size(); i += 2) std::swap(bigEndian[i], bigEndian[i + 1]);
  const TempCatalogue utf16Be{bigEndian}, utf16LeWithoutMark{Utf8ToUtf16Le(kExampleCatalogue)};
  for (const auto* file : {&utf16Be, &utf16LeWithoutMark}) {
    // The worked example's only finding is its efficiency above 100 %, which
    // shows that its models were read.
    const CliRun run = RunTool({"check", file->Path()});
    EXPECT_EQ(run.exit, 0);
    EXPECT_EQ(run.out, file->Path() + " [BX-400]: warning: fan efficiency reaches 113 % at 2 m³/s (above 100 %)\n"
                       "No faults found, but warnings\n");
  }
  std::string junk;
  // 7919 is odd, so i * 7919 % 256 runs through all 256 byte values every 256 steps; the 4096
  // bytes hold 16 such runs.
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919) % 256);
  const TempCatalogue binary{junk};
  const CliRun run = RunTool({"check", binary.Path()});
  EXPECT_EQ(run.exit, 1);
  // A file that is no text is a fault with exit 1, and the message names the encodings tried.
  EXPECT_EQ(run.out, binary.Path() + ": not text in an encoding the reader knows (UTF-8, UTF-16 or Windows-1252)\n");
}
