/*
 * Exercises SettingsStore through its public read and write calls; the store keeps sections of
 * named values under one registry path in a Windows registry export file. Each test gets a fixture
 * with a fresh TempFolder and a file path under Brennix, and Open builds a new store on that path,
 * so a reopen checks what reached disk rather than what one store holds in memory. Tests seed the
 * file with WriteFile, act on it, then inspect the raw text, the folder listing or a second store.
 * Cases that could run long or hang go into a child through RunWithin with a time limit.
 */
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "common/Format.h"
#include "common/TextEncoding.h"
#include "platform/RegistryFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WithinTime.h"

using namespace tarvex;
using tarvex::test::ReadFile;
using tarvex::test::ScopedEnv;
using tarvex::test::TempFolder;
using tarvex::test::WriteFile;
using namespace std::chrono_literals;
using tarvex::test::ChildResult;
using tarvex::test::RunWithin;

namespace {

// Key path the fixture's stores sit under; together with the HKEY_CURRENT_USER root it gives the
// headers in the expected file text, e.g. section Settings becomes
// [HKEY_CURRENT_USER\Software\Brennix\Tarvex\Settings].
constexpr const char* kStorePath = "Software\\Brennix\\Tarvex";
// First line of every export file the store writes; StoreFile puts it before seeded bodies so they
// parse as exports.
constexpr const char* kHeader = "Windows Registry Editor Version 5.00\r\n";

class SettingsStoreTest : public ::testing::Test {
 protected:
  // Each call builds a new store, so two results of Open share only the file on disk, which is
  // what the reopen checks rely on.
  SettingsStore Open() const { return SettingsStore(kStorePath, file); }
  // The store's file is whole: it parses without a fault.
  void ExpectWholeFile() const {
    // The file's text is printed on failure so a broken save can be seen.
    EXPECT_TRUE(ParseRegistryFile(ReadFile(file)).complete) << ReadFile(file);
  }
  // Sorted names in the settings folder, so a test can prove that a save leaves only the file and
  // its lock, with no temporaries or damaged copies.
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "Brennix"))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Declared before file so that it exists when file's initializer runs; members are built in
  // declaration order.
  TempFolder folder;
  // The Brennix folder is not created here; the first test relies on reads never creating it.
  std::string file = folder / "Brennix/registry.reg";
};

std::string StoreFile(const std::string& body) { return std::string(kHeader) + body; }

}  // namespace

TEST_F(SettingsStoreTest, AbsentValuesGiveTheDefaultsAndReadingCreatesNothing) {
  const SettingsStore store = Open();
  EXPECT_EQ(store.ReadString("Settings", "FanName", "dflt"), "dflt");
  EXPECT_EQ(store.ReadInteger("Settings", "VolUnits", 7), 7);
  EXPECT_TRUE(store.ReadBool("FanForm", "Visible", true));
  EXPECT_EQ(store.ReadFloat("Settings", "PStatic", 480.0), 480.0);
  EXPECT_FALSE(store.SectionExists("Settings"));
  // Reading an absent file must not create the folder; only a write does.
  EXPECT_FALSE(std::filesystem::exists(folder / "Brennix"));
}

// Values at the edges: text with quotes, a backslash and a non-ASCII letter, the largest 32-bit
// integer, a negative integer and the smallest negative subnormal double.
TEST_F(SettingsStoreTest, EveryKindSurvivesASaveAndANewOpen) {
  {
    SettingsStore store = Open();
    store.WriteString("Settings", "FanFileName", "Acme \"Fans\" ü\\x");
    store.WriteInteger("FanForm", "Left", -50);
    store.WriteInteger("FanForm", "Width", 2147483647);
    store.WriteBool("FanForm", "Visible", true);
    store.WriteFloat("Settings", "Volume", 0.5);
    store.WriteFloat("Settings", "Tiny", -4.9e-324);
    EXPECT_EQ(store.ReadInteger("FanForm", "Left", 0), -50);  // the open store sees its own writes
  }
  const SettingsStore store = Open();
  EXPECT_EQ(store.ReadString("Settings", "FanFileName", ""), "Acme \"Fans\" ü\\x");
  EXPECT_EQ(store.ReadInteger("FanForm", "Left", 0), -50);
  EXPECT_EQ(store.ReadInteger("FanForm", "Width", 0), 2147483647);
  EXPECT_TRUE(store.ReadBool("FanForm", "Visible", false));
  // A bool is saved as the text 1, so ReadString also reads it.
  EXPECT_EQ(store.ReadString("FanForm", "Visible", ""), "1");
  EXPECT_EQ(store.ReadFloat("Settings", "Volume", 1.0), 0.5);
  EXPECT_EQ(store.ReadFloat("Settings", "Tiny", 1.0), -4.9e-324);
  // Section names match regardless of case: the value was written under Settings and is found
  // under settings.
  EXPECT_TRUE(store.SectionExists("settings"));
  ExpectWholeFile();
}

TEST_F(SettingsStoreTest, ValuesAreStoredWithTheirRegistryEncodings) {
  SettingsStore store = Open();
  store.WriteFloat("Settings", "Volume", 1.0);
  store.WriteInteger("Settings", "VolUnits", 3);
  store.WriteBool("FanForm", "Visible", false);
  // Exact layout: a CRLF blank line before each key header, keys in first-written order, a float
  // as hex bytes, an integer as dword and a bool as quoted text.
  EXPECT_EQ(ReadFile(file), StoreFile("\r\n[HKEY_CURRENT_USER\\Software\\Brennix\\Tarvex\\Settings]\r\n"
                                      "\"Volume\"=hex:00,00,00,00,00,00,f0,3f\r\n"
                                      "\"VolUnits\"=dword:00000003\r\n"
                                      "\r\n[HKEY_CURRENT_USER\\Software\\Brennix\\Tarvex\\FanForm]\r\n"
                                      "\"Visible\"=\"0\"\r\n"));
}

TEST_F(SettingsStoreTest, AnIntegerSavedAsAStringIsReadAndStaysAString) {
  WriteFile(file, StoreFile("[HKEY_CURRENT_USER\\Software\\Brennix\\Tarvex\\Settings]\r\n\"VolUnits\"=\"3\"\r\n"));
  SettingsStore store = Open();
  EXPECT_EQ(store.ReadInteger("Settings", "VolUnits", 0), 3);
  // A value already stored as text stays text when it is rewritten, so writing 4 gives the quoted
  // "4" rather than a dword.
  store.WriteInteger("Settings", "VolUnits", 4);
  EXPECT_NE(ReadFile(file).find("\"VolUnits\"=\"4\""), std::string::npos);
  EXPECT_EQ(Open().ReadInteger("Settings", "VolUnits", 0), 4);
}

TEST_F(SettingsStoreTest, IntegerTextThatIsNotAWholeNumberGivesTheDefault) {
  // Each text fails a whole-number parse: empty, letters, a fraction, a trailing space, and a
  // number beyond the 32-bit range; ReadBool falls back to its default the same way.
  for (const char* text : {"", "abc", "1.5", "3 ", "99999999999"}) {
    WriteFile(file, StoreFile(std::string("[HKEY_CURRENT_USER\\Software\\Brennix\\Tarvex\\FanForm]\r\n\"Top\"=\"") +
                              text + "\"\r\n"));
    EXPECT_EQ(Open().ReadInteger("FanForm", "Top", 12), 12) << text;
    EXPECT_TRUE(Open().ReadBool("FanForm", "Top", true)) << text;
  }
}

TEST_F(SettingsStoreTest, ValuesOfAnotherTypeRaiseInvalidDataType) {
  // Each value is stored in a type its reader refuses: a float as text, only four hex bytes for a
  // float, a string as dword, an integer as plain hex, and a hex(b) value for a bool.
  WriteFile(file, StoreFile("[HKEY_CURRENT_USER\\Software\\Brennix\\Tarvex\\Settings]\r\n"
                            "\"Volume\"=\"1.5\"\r\n"
                            "\"PStatic\"=hex:00,00,00,00\r\n"
                            "\"FanName\"=dword:00000001\r\n"
                            "\"VolUnits\"=hex:03,00,00,00\r\n"
                            "\"SpeedUnits\"=hex(b):00,00,00,00,00,00,00,00\r\n"));
  const SettingsStore store = Open();
  // Passes only when read throws ESettingsStoreError with a message that names the value; a
  // returned value counts as a failure.
  const auto expectInvalid = [](const auto& read, const char* name) {
    try {
      read();
      ADD_FAILURE() << name;
    } catch (const ESettingsStoreError& error) {
      EXPECT_EQ(error.what(), "Invalid data type for '" + std::string(name) + "'");
    }
  };
  expectInvalid([&] { return store.ReadFloat("Settings", "Volume", 1.0); }, "Volume");
  expectInvalid([&] { return store.ReadFloat("Settings", "PStatic", 1.0); }, "PStatic");
  expectInvalid([&] { return store.ReadString("Settings", "FanName", ""); }, "FanName");
  expectInvalid([&] { return store.ReadInteger("Settings", "VolUnits", 0); }, "VolUnits");
  expectInvalid([&] { return store.ReadBool("Settings", "SpeedUnits", false); }, "SpeedUnits");
}

TEST_F(SettingsStoreTest, ExpandableStringsAreReadAsTheyStand) {
  // hex(2) values are expandable strings; the store returns their text unexpanded, and ReadInteger
  // parses that text.
  WriteFile(file, StoreFile("[HKEY_CURRENT_USER\\Software\\Brennix\\Tarvex\\Settings]\r\n"
                            "\"FanName\"=hex(2):24,00,58,00,00,00\r\n\"VolUnits\"=hex(2):32,00,00,00\r\n"));
  EXPECT_EQ(Open().ReadString("Settings", "FanName", ""), "$X");
  EXPECT_EQ(Open().ReadInteger("Settings", "VolUnits", 0), 2);
}

TEST_F(SettingsStoreTest, ReadsAFileExportedOnWindows) {
  // The PStatic hex line is continued: the trailing backslash and the indented next line join into
  // one eight-byte value.
  const std::string text =
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Brennix\\Tarvex\\Settings]\r\n"
      "\"PStatic\"=hex:00,00,00,00,00,00,\\\r\n  79,40\r\n"
      "\"FanFileName\"=\"Kühl\"\r\n";
  // A UTF-16LE byte-order mark followed by UTF-16LE text, as Windows exports are written; the
  // store reads it, and its next save rewrites the whole file as UTF-8 with the non-ASCII text
  // intact.
  WriteFile(file, "\xFF\xFE" + Utf8ToUtf16Le(text));
  SettingsStore store = Open();
  EXPECT_EQ(store.ReadFloat("Settings", "PStatic", 0.0), 400.0);
  EXPECT_EQ(store.ReadString("Settings", "FanFileName", ""), "Kühl");
  store.WriteInteger("Settings", "VolUnits", 1);
  const std::string saved = ReadFile(file);
  EXPECT_TRUE(IsValidUtf8(saved));
  EXPECT_NE(saved.find("\"FanFileName\"=\"Kühl\""), std::string::npos);
  EXPECT_EQ(Open().ReadFloat("Settings", "PStatic", 0.0), 400.0);
}

TEST_F(SettingsStoreTest, WritingKeepsTheOtherKeysOfTheFile) {
  WriteFile(file, StoreFile("[HKEY_CURRENT_USER\\Software\\Brennix]\r\n\"company\"=\"Brennix\"\r\n"
                            "[HKEY_CURRENT_USER\\Software\\Other]\r\n\"x\"=hex(7):41,00,00,00,00,00\r\n"));
  Open().WriteString("Settings", "FanName", "BX-400");
  const SettingsStore maker("Software\\", file);
  EXPECT_EQ(maker.ReadString("Brennix", "company", ""), "Brennix");
  EXPECT_NE(ReadFile(file).find("\"x\"=hex(7):41,00,00,00,00,00"), std::string::npos);
  // Only the settings file and its lock remain after the save.
  EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"registry.reg", "registry.reg.lock"}));
}

TEST_F(SettingsStoreTest, TwoOpenStoresDoNotUndoEachOthersWrites) {
  SettingsStore first = Open();
  SettingsStore second = Open();
  first.WriteString("Settings", "FanName", "first");
  // second was opened before first wrote; its save must merge with the file on disk instead of
  // writing back an old copy, and first's later save must keep second's value.
  second.WriteString("Settings", "FanFileName", "second");
  first.WriteString("Settings", "FanName", "first again");
  const SettingsStore store = Open();
  EXPECT_EQ(store.ReadString("Settings", "FanName", ""), "first again");
  EXPECT_EQ(store.ReadString("Settings", "FanFileName", ""), "second");
}

TEST_F(SettingsStoreTest, AFileThatIsNoExportIsKeptAsideBeforeItIsReplaced) {
  WriteFile(file, "garbage");
  Open().WriteInteger("Settings", "VolUnits", 3);
  Open().WriteInteger("Settings", "VolUnits", 4);
  // The unreadable text is moved aside once, by the first save; the second save finds a whole file
  // and keeps nothing aside.
  EXPECT_EQ(ReadFile(folder / "Brennix/registry.reg.damaged"), "garbage");
  ExpectWholeFile();
  WriteFile(file, "more garbage");
  Open().WriteInteger("Settings", "VolUnits", 5);
  // The .damaged name is already taken, so the new copy gets a numeric suffix and the earlier copy
  // is not overwritten.
  EXPECT_EQ(ReadFile(folder / "Brennix/registry.reg.damaged.1"), "more garbage");
  EXPECT_EQ(Open().ReadInteger("Settings", "VolUnits", 0), 5);
}

TEST_F(SettingsStoreTest, LinesTheReaderCannotUseAreKeptInTheirKeyAtEverySave) {
  // A line the parser does not understand, a value with bad hex, and a comment line.
  const std::string stray[] = {"this line is not understood", "\"Broken\"=hex:zz", "; a note"};
  WriteFile(file, StoreFile("[HKEY_CURRENT_USER\\Software\\Brennix\\Tarvex\\Settings]\r\n\"FanName\"=\"BX-400\"\r\n" +
                            stray[0] + "\r\n" + stray[1] + "\r\n\r\n[HKEY_CURRENT_USER\\Software\\Other]\r\n" + stray[2] +
                            "\r\n"));
  SettingsStore store = Open();
  EXPECT_EQ(store.ReadString("Settings", "FanName", ""), "BX-400");
  store.WriteInteger("Settings", "VolUnits", 2);
  store.WriteString("Settings", "FanName", "BX-315");
  const std::string saved = ReadFile(file);
  // Stray lines stay after the value they followed, and a new value is appended after them at the
  // end of its key.
  EXPECT_NE(saved.find("\"FanName\"=\"BX-315\"\r\n" + stray[0] + "\r\n" + stray[1] + "\r\n\"VolUnits\"=dword:00000002"),
            std::string::npos)
      << saved;
  EXPECT_NE(saved.find("[HKEY_CURRENT_USER\\Software\\Other]\r\n" + stray[2] + "\r\n"), std::string::npos) << saved;
  EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"registry.reg", "registry.reg.lock"}));
}

TEST_F(SettingsStoreTest, EmptyHugeAndWrongEncodingFilesGiveDefaultsAndAreNotLost) {
  const std::string inputs[] = {
      "",
      std::string(SettingsStore::kMaxFileSize + 1, 'x'),
      std::string("\xFE\xFF\0W\0i\0n", 8),
      std::string("\x00\x01\x02\xff", 4),
  };
  // For each input, the first read falls back to the default, then a save replaces the file with a
  // whole one.
  for (const auto& input : inputs) {
    WriteFile(file, input);
    EXPECT_EQ(Open().ReadInteger("Settings", "VolUnits", 5), 5);
    Open().WriteInteger("Settings", "VolUnits", 6);
    EXPECT_EQ(Open().ReadInteger("Settings", "VolUnits", 5), 6);
    ExpectWholeFile();
    // An empty file has nothing to keep, so no damaged copy is expected.
    if (!input.empty()) {
      EXPECT_EQ(ReadFile(folder / "Brennix/registry.reg.damaged"), input);
    }
    // Removed so that the next input's copy takes the plain .damaged name rather than .damaged.1.
    std::filesystem::remove(folder / "Brennix/registry.reg.damaged");
  }
}

TEST_F(SettingsStoreTest, AFileThatCannotBeReplacedRaisesAndStaysAsItIs) {
  std::filesystem::create_directories(file);  // a folder where the file should be
  SettingsStore store = Open();
  EXPECT_EQ(store.ReadString("Settings", "FanName", "dflt"), "dflt");
  // Reads treat the unusable path as empty, but a write cannot replace a folder, so it throws and
  // the folder stays.
  EXPECT_THROW(store.WriteString("Settings", "FanName", "x"), ESettingsStoreError);
  EXPECT_TRUE(std::filesystem::is_directory(file));
}

// SettingsFileName uses XDG_CONFIG_HOME when it is set and HOME/.config otherwise, and gives an
// empty name when neither is set; a store on the empty name throws at its first write.
TEST(SettingsFileName, FollowsTheConfigurationFolder) {
  const tarvex::test::TempHome temp;
  const TempFolder& home = temp.home;
  EXPECT_EQ(SettingsFileName(), home / ".config/Brennix/registry.reg");
  // The trailing slash in the variable does not turn into a doubled slash in the result.
  ScopedEnv config("XDG_CONFIG_HOME", home / "cfg/");
  EXPECT_EQ(SettingsFileName(), home / "cfg/Brennix/registry.reg");
  ScopedEnv noConfig("XDG_CONFIG_HOME", std::nullopt);
  ScopedEnv noHome("HOME", std::nullopt);
  EXPECT_EQ(SettingsFileName(), "");
  EXPECT_THROW(SettingsStore(kStorePath, SettingsFileName()).WriteBool("FanForm", "Visible", true),
               ESettingsStoreError);
}

TEST_F(SettingsStoreTest, WritesTogetherAreSavedAtTheEndAndThoseBeforeAnErrorAreKept) {
  SettingsStore store = Open();
  store.WriteString("Settings", "FanName", "old");
  const std::string before = ReadFile(file);
  // WriteTogether runs the callback and saves once after it; writes made inside are visible to
  // reads at once but reach disk only at the end.
  store.WriteTogether([&] {
    store.WriteString("Settings", "FanName", "new");
    store.WriteInteger("Settings", "VolUnits", 3);
    EXPECT_EQ(store.ReadInteger("Settings", "VolUnits", 0), 3);  // the store sees what it is saving
    EXPECT_EQ(ReadFile(file), before);                            // the file is replaced once, at the end
  });
  EXPECT_EQ(Open().ReadString("Settings", "FanName", ""), "new");
  EXPECT_EQ(Open().ReadInteger("Settings", "VolUnits", 0), 3);
  // When the callback throws, the writes it made before the throw are still saved and the
  // exception passes on to the caller.
  EXPECT_THROW(store.WriteTogether([&] {
    store.WriteFloat("Settings", "Volume", 0.5);
    throw std::runtime_error("the next value cannot be had");
  }),
               std::runtime_error);
  EXPECT_EQ(Open().ReadFloat("Settings", "Volume", 1.0), 0.5);
  store.WriteInteger("Settings", "VolUnits", 4);  // the store saves again after an error
  EXPECT_EQ(Open().ReadInteger("Settings", "VolUnits", 0), 4);
}

TEST_F(SettingsStoreTest, AHugeFileOpensAndSavesInTimeLinearInItsSize) {
  // 120 000 keys of one value and a key of 40 000 values: 5.4 MB, 7.2 MB as saved.
  constexpr int kKeys = 120000, kValues = 40000;
  std::string text = kHeader;
  // One section header per key, values in hex through %x and LF line endings; the reads below show
  // that such a file is parsed.
  for (int k = 0; k < kKeys; ++k) text += Format("[HKEY_CURRENT_USER\\K%.6d]\n\"v\"=dword:%x\n", k, k);
  text += "[HKEY_CURRENT_USER\\Many]\n";
  for (int v = 0; v < kValues; ++v) text += Format("\"v%.5d\"=dword:%x\n", v, v);
  // Kept under the size limit so the file is parsed rather than set aside as damaged.
  ASSERT_LE(text.size(), SettingsStore::kMaxFileSize);
  WriteFile(file, text);
  const auto openAndSave = [&] {
    // An empty store path makes each section a top-level key, such as K119999.
    SettingsStore store("", file);
    // Reading V39999 finds v39999, so value names also match regardless of case.
    if (store.ReadInteger("K119999", "v", 0) != kKeys - 1 || store.ReadInteger("Many", "V39999", 0) != kValues - 1)
      return false;
    store.WriteTogether([&] {
      // Thirteen writes to keys spread across the file, saved once at the end.
      for (int i = 0; i < 13; ++i) store.WriteInteger(Format("K%.6d", i * 1000), "v", -i);
    });
    const SettingsStore again("", file);
    return again.ReadInteger("K012000", "v", 0) == -12 && again.ReadInteger("K119998", "v", 0) == kKeys - 2;
  };
  // The work runs in a child with a time limit, so a save or parse that takes too long fails the
  // test instead of stalling the suite.
  EXPECT_EQ(RunWithin(120s, openAndSave), ChildResult::crPassed);
}

TEST_F(SettingsStoreTest, AFifoAsTheSettingsFileNeitherHangsNorIsReplaced) {
  std::filesystem::create_directories(folder / "Brennix");
  // Opening a FIFO for reading would block until a writer appears; running in a child with a limit
  // turns such a hang into a failure.
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  const auto openAndSave = [&] {
    SettingsStore store = Open();
    if (store.ReadInteger("Settings", "VolUnits", 7) != 7) return false;
    try {
      store.WriteInteger("Settings", "VolUnits", 1);
    } catch (const ESettingsStoreError& error) {
      // The refusal must name its cause; a different error or a finished write fails the check.
      return std::string(error.what()).find("not a regular file") != std::string::npos;
    }
    return false;
  };
  EXPECT_EQ(RunWithin(30s, openAndSave), ChildResult::crPassed);
  // The FIFO is still in place, so the save did not rename a new file over it.
  EXPECT_TRUE(std::filesystem::is_fifo(file));
}

TEST_F(SettingsStoreTest, ASymlinkedFileIsWrittenThroughTheLinkInItsTargetsFolder) {
  const std::string target = folder / "dotfiles/tarvex.reg";
  WriteFile(target, StoreFile("[HKEY_CURRENT_USER\\Software\\Brennix\\Tarvex\\Settings]\r\n\"FanName\"=\"BX-400\"\r\n"));
  std::filesystem::create_directories(folder / "Brennix");
  // Relative link targets resolve against the link's own folder: registry.reg leads to
  // ../dotfiles/link.reg, which leads to tarvex.reg.
  std::filesystem::create_symlink("../dotfiles/link.reg", file);
  std::filesystem::create_symlink("tarvex.reg", folder / "dotfiles/link.reg");  // a chain of two links
  // The save must follow both links and write to the final target, leaving both links as links.
  Open().WriteInteger("Settings", "VolUnits", 2);
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "dotfiles/link.reg"));
  const SettingsStore store = Open();
  EXPECT_EQ(store.ReadString("Settings", "FanName", ""), "BX-400");
  EXPECT_EQ(store.ReadInteger("Settings", "VolUnits", 0), 2);
  EXPECT_EQ(SettingsStore(kStorePath, target).ReadInteger("Settings", "VolUnits", 0), 2);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "dotfiles"))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  // The lock file is made beside the final target, not beside the first link.
  EXPECT_EQ(names, (std::vector<std::string>{"link.reg", "tarvex.reg", "tarvex.reg.lock"}));
}

TEST_F(SettingsStoreTest, ADanglingLinkGetsItsTargetAndALinkLoopIsRefused) {
  std::filesystem::create_directories(folder / "Brennix");
  std::filesystem::create_symlink(folder / "elsewhere.reg", file);
  // The link points to a file that does not exist; the save creates the target it names.
  Open().WriteInteger("Settings", "VolUnits", 2);
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  EXPECT_EQ(SettingsStore(kStorePath, folder / "elsewhere.reg").ReadInteger("Settings", "VolUnits", 0), 2);

  std::filesystem::remove(file);
  // A link to itself never resolves to a file, so reads fall back to their defaults and a write
  // throws.
  std::filesystem::create_symlink("registry.reg", file);
  SettingsStore loop = Open();
  EXPECT_EQ(loop.ReadInteger("Settings", "VolUnits", 7), 7);
  EXPECT_THROW(loop.WriteInteger("Settings", "VolUnits", 1), ESettingsStoreError);
  EXPECT_TRUE(std::filesystem::is_symlink(file));
}

TEST_F(SettingsStoreTest, UserFilesBesideTheSettingsSurviveASaveAndOnlyStaleTemporariesGo) {
  Open().WriteInteger("Settings", "VolUnits", 1);
  const std::vector<std::string> userFiles = {"registry.reg.backup", "registry.reg.old123", "registry.reg.a1B2c3"};
  for (const auto& name : userFiles) WriteFile(folder / ("Brennix/" + name), name);
  // Both names follow the store's temporary pattern; one is left unlocked, as a killed writer
  // leaves it, and the other is held by flock like a live writer's.
  const std::string stale = folder / "Brennix/registry.reg.~tarvex-saving-Ab12Cd";
  const std::string held = folder / "Brennix/registry.reg.~tarvex-saving-Ef34Gh";
  WriteFile(stale, "left by a killed writer");
  WriteFile(held, "being written");
  const int holder = ::open(held.c_str(), O_RDONLY);  // a live writer holds its temporary file locked
  // Taken as an exclusive lock so that the next save treats the file as in use.
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  Open().WriteInteger("Settings", "VolUnits", 2);
  for (const auto& name : userFiles) EXPECT_EQ(ReadFile(folder / ("Brennix/" + name)), name);
  // Removed because nobody holds its lock, while files outside the temporary pattern are
  // untouched.
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(held));
  ::close(holder);
  Open().WriteInteger("Settings", "VolUnits", 3);
  // Once the lock is released, the next save clears it too.
  EXPECT_FALSE(std::filesystem::exists(held));
}

TEST_F(SettingsStoreTest, ASaveThatWouldMakeTheFileTooLargeToReadIsRefused) {
  SettingsStore store = Open();
  store.WriteString("Settings", "FanName", "BX-400");
  const std::string saved = ReadFile(file);
  // A value of kMaxFileSize characters, plus the header and the other text, passes the limit, so
  // the save is refused and the file is left as it was.
  EXPECT_THROW(store.WriteString("Settings", "Huge", std::string(SettingsStore::kMaxFileSize, 'x')),
               ESettingsStoreError);
  EXPECT_EQ(ReadFile(file), saved);
  EXPECT_EQ(Open().ReadString("Settings", "FanName", ""), "BX-400");
}
