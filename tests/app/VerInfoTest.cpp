/*
 * Tests reading a version-information block out of a file. Blocks are built either from
 * TVersionInfoValues by BuildVersionInfo or from a hand-made TVersionNode tree by
 * SerializeVersionNode. They are written into one file between filler bytes and loaded by
 * constructing TVerInfoRes on the path. The tests cover string lookup through the first
 * translation, flag names under the mask, and three kinds of failure: no block, a block that
 * cannot be read, and a block lacking a translation or a full fixed record. The last test reads
 * the block of the running executable itself.
 */
#include "app/VerInfo.h"

#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "platform/VersionInfoBlock.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;
using tarvex::test::TempFolder;
using tarvex::test::WriteFile;

namespace {

TVersionInfoValues ProgramValues() {
  TVersionInfoValues values;
  values.Fixed.FileVersionMS = 0x00010000;
  values.Fixed.FileVersionLS = 0x00050000;
  values.Fixed.FileFlagsMask = 0x3F;
  values.Strings = {{"ProductName", "Tarvex"}, {"FileVersion", "1.0.5.0"}, {"Comments", ""}};
  return values;
}

// A file holding the block between other bytes, as an executable does.
class VerInfoTest : public ::testing::Test {
 protected:
  std::string Store(const std::string& block) {
    // The block starts at byte 333 and is followed by 40 zero bytes, so the reader has to locate
    // it inside the file.
    WriteFile(file, std::string(333, '\x7f') + block + std::string(40, '\0'));
    return file;
  }
  std::string StoreBlock(const TVersionNode& root) { return Store(SerializeVersionNode(root)); }
  template <class Error>
  void ExpectError(const std::string& path, const char* message) {
    try {
      TVerInfoRes info(path);
      ADD_FAILURE() << message;
    } catch (const Error& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
  TempFolder folder;
  // Every Store call overwrites this one file, so each loop case replaces the previous block.
  std::string file = folder / "program";
};

TVersionNode Translation(std::string value) { return {"VarFileInfo", 1, {}, {{"Translation", 0, value, {}}}}; }

}  // namespace

// Each 32-bit word splits into its high and low 16-bit halves, read unsigned, so 0xFFFF0001 gives
// 65535.1.
TEST(VersionText, FourUnsignedParts) {
  EXPECT_EQ(VersionText(0x00010000, 0x00050000), "1.0.5.0");
  EXPECT_EQ(VersionText(0xFFFF0001, 0x00000000), "65535.1.0.0");
  EXPECT_EQ(VersionText(0x00020003, 0xFFFFFFFF), "2.3.65535.65535");
}

// Index 2 is FileVersion and 9 is the last key, so GetInfoString(10) is out of range.
TEST(VersionKeys, IndexesOfTheVersionStrings) {
  EXPECT_STREQ(VersionKeys[0], "CompanyName");
  EXPECT_STREQ(VersionKeys[7], "ProductName");
  EXPECT_STREQ(VersionKeys[9], "Comments");
}

TEST_F(VerInfoTest, GeneratedBlockReadsBack) {
  const TVerInfoRes info(Store(BuildVersionInfo(ProgramValues())));
  EXPECT_EQ(info.GetProductName(), "Tarvex");
  EXPECT_EQ(info.GetFileVersion(), "1.0.5.0");
  EXPECT_EQ(info.GetInfoString(2), "1.0.5.0");
  EXPECT_EQ(info.GetInfoString(9), "");   // present but empty
  EXPECT_EQ(info.GetInfoString(0), "");   // absent
  EXPECT_EQ(info.GetInfoString(10), "");  // no such key
  // Values that set no language or code page produce this translation.
  EXPECT_EQ(info.Translation.Language, 0x0409);
  EXPECT_EQ(info.Translation.CodePage, 0x04E4);
  EXPECT_TRUE(info.Flags.empty());
  EXPECT_EQ(info.InfoFile, file);
  EXPECT_EQ(static_cast<std::size_t>(info.InfoSize), info.InfoBlock.size());
  // The caption is the product name, a space, then the file version.
  EXPECT_EQ(VersionCaption(file), "Tarvex 1.0.5.0");
}

TEST_F(VerInfoTest, StringsAreTakenFromTheTableOfTheFirstTranslation) {
  TVersionInfoValues values = ProgramValues();
  values.Language = 0x0407;
  values.CodePage = 0x04B0;
  const std::string block = BuildVersionInfo(values);
  // The string table's key, made from the language and code page, appears in the block as 16-bit
  // characters.
  EXPECT_NE(block.find(std::string("0\0" "4\0" "0\0" "7\0" "0\0" "4\0" "B\0" "0\0", 16)), std::string::npos);
  EXPECT_EQ(TVerInfoRes(Store(block)).GetProductName(), "Tarvex");
  // A translation with no table of its own finds no strings: the caption begins with a blank.
  const TFixedFileInfo fixed = ProgramValues().Fixed;
  StoreBlock({"VS_VERSION_INFO", 0, fixed.Bytes(),
              {{"StringFileInfo", 1, {}, {{"040904E4", 1, {}, {VersionTextNode("ProductName", "Tarvex")}}}},
               Translation(std::string("\x07\x04\xb0\x04", 4))}});
  // There is no FileVersion string in this block, so the version comes from the fixed record.
  EXPECT_EQ(VersionCaption(file), " 1.0.5.0");
}

TEST_F(VerInfoTest, FlagsUnderTheirMaskInTheirOrder) {
  struct Case { std::uint32_t flags, mask; std::vector<std::string> names; };
  // Names follow a fixed order with Debug last, not bit order. 0x2B under mask 0x0F keeps 0x0B and
  // gives three names. 0x3F under 0x3F gives only four, so some bits have no name. A zero mask
  // gives none.
  const Case cases[] = {
      {0x0A, 0x3F, {"Pre-release", "Private build"}},
      {0x3F, 0x3F, {"Pre-release", "Private build", "Special build", "Debug"}},
      {0x2B, 0x0F, {"Pre-release", "Private build", "Debug"}},
      {0x3F, 0x00, {}},
  };
  for (const auto& c : cases) {
    TVersionInfoValues values = ProgramValues();
    values.Fixed.FileFlags = c.flags;
    values.Fixed.FileFlagsMask = c.mask;
    EXPECT_EQ(TVerInfoRes(Store(BuildVersionInfo(values))).Flags, c.names) << c.flags << " " << c.mask;
  }
}

TEST_F(VerInfoTest, FilesWithoutVersionInformation) {
  ExpectError<ENoVerInfoError>(folder / "missing", "No Version Info Available.");
  WriteFile(file, "");
  ExpectError<ENoVerInfoError>(file, "No Version Info Available.");
  WriteFile(file, "plain text without a block");
  ExpectError<ENoVerInfoError>(file, "No Version Info Available.");
  std::string block = BuildVersionInfo(ProgramValues());
  block[0] = block[1] = '\0';  // a block of size 0
  ExpectError<ENoVerInfoError>(Store(block), "No Version Info Available.");
}

TEST_F(VerInfoTest, BlocksThatCannotBeRead) {
  const std::string block = BuildVersionInfo(ProgramValues());
  WriteFile(file, std::string(10, 'x') + block.substr(0, block.size() - 8));  // cut off by the end of the file
  // A block that is found but malformed raises EVerInfoError, while a missing block raises
  // ENoVerInfoError.
  ExpectError<EVerInfoError>(file, "Cannot obtain version info.");
  std::string tooShort = block;
  tooShort[0] = 4;  // shorter than its own header
  tooShort[1] = 0;
  ExpectError<EVerInfoError>(Store(tooShort), "Cannot obtain version info.");
}

TEST_F(VerInfoTest, BlocksWithoutATranslation) {
  const std::string fixed = ProgramValues().Fixed.Bytes();
  // A root without children has no translation at all.
  StoreBlock({"VS_VERSION_INFO", 0, fixed, {}});
  ExpectError<EVerInfoError>(file, "No language info.");
  // A two-byte translation value is too short to hold both a language and a code page.
  StoreBlock({"VS_VERSION_INFO", 0, fixed, {Translation("\x09\x04")}});
  ExpectError<EVerInfoError>(file, "No language info.");
}

TEST_F(VerInfoTest, BlocksWithoutAFullFixedRecord) {
  const std::string translation("\x09\x04\xe4\x04", 4);
  // An empty fixed record and, below, one cut to 51 bytes both raise eNoFixeVerInfo.
  StoreBlock({"VS_VERSION_INFO", 0, {}, {Translation(translation)}});
  ExpectError<eNoFixeVerInfo>(file, "No fixed file info");
  StoreBlock({"VS_VERSION_INFO", 0, ProgramValues().Fixed.Bytes().substr(0, 51), {Translation(translation)}});
  ExpectError<eNoFixeVerInfo>(file, "No fixed file info");
}

TEST(ProgramVersionInfo, TheBuildStepPutsTheProgramsBlockIntoTheExecutable) {
  const TVerInfoRes info(ExecutablePath().value());
  EXPECT_EQ(VersionCaption(info.InfoFile), "Tarvex 1.0.5.0");
  // The string-table product version and the fixed record's product version are separate values,
  // and here they differ.
  EXPECT_EQ(info.GetInfoString(8), "1.0.0.0");
  EXPECT_EQ(VersionText(info.FixedInfo.ProductVersionMS, info.FixedInfo.ProductVersionLS), "1.0.5.0");
  EXPECT_EQ(info.GetInfoString(3), "app_tests");
  EXPECT_EQ(info.FixedInfo.FileFlagsMask, 0x3Fu);
  EXPECT_TRUE(info.Flags.empty());
}
