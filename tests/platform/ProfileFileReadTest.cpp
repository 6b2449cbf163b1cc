// Reading catalogue (profile) files: line ends, text encodings and the
// parsed-file cache.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/TextEncoding.h"
#include "platform/ProfileFile.h"
#include "platform/TextDecode.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;
using tarvex::test::ReadFile;
using tarvex::test::TempFolder;
using tarvex::test::WriteFile;

namespace {

constexpr std::string_view kCatalogue = "[Catalog]\r\nMaker=Kühl & Söhne\r\n[BX-315]\r\nQa=1,2\r\n";

std::string SwapBytePairs(std::string bytes) {
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
  return bytes;
}

}  // namespace

// Each of CR LF, LF and CR ends a line, in any mix, a CR CR or LF LF leaves
// an empty line between, and a last line needs no end.
TEST(ProfileFile, EveryLineEndEndsALine) {
  const std::string_view texts[] = {
      "[S]\nA=1\nB=2\n[T]\nC=3",           "[S]\r\nA=1\r\nB=2\r\n[T]\r\nC=3\r\n", "[S]\rA=1\rB=2\r[T]\rC=3\r",
      "[S]\r\rA=1\n\nB=2\r\n\r\n[T]\rC=3", "[S]\n\rA=1\r\r\nB=2\n\r\n[T]\r\n\nC=3\n\r"};
  for (const std::string_view text : texts) {
    SCOPED_TRACE(::testing::PrintToString(std::string(text)));
    const TProfileFile file = TProfileFile::Parse(text);
    ASSERT_EQ(file.Sections().size(), 2u);
    const TProfileSection& s = file.Sections()[0];
    ASSERT_EQ(s.Entries.size(), 2u);
    EXPECT_EQ(s.Entries[0].Key, "A");
    EXPECT_EQ(s.Entries[0].Value, "1");
    EXPECT_EQ(s.Entries[1].Value, "2");
    EXPECT_EQ(file.Read("T", "C"), "3");
  }
  // A lone CR ends a line too, whatever follows it on the same LF line.
  EXPECT_EQ(TProfileFile::Parse("[S]\nA=1\r2=\n").Read("S", "A"), "1");
  EXPECT_TRUE(TProfileFile::Parse("").Sections().empty());
}

TEST(TextDecode, Utf16InEitherOrderWithOrWithoutAMarkIsRead) {
  const std::string le = Utf8ToUtf16Le(kCatalogue), be = SwapBytePairs(le);
  struct Case {
    std::string bytes;
    TTextEncoding encoding;
  };
  const Case cases[] = {
      {"\xFF\xFE" + le, TTextEncoding::teUtf16Le}, {le, TTextEncoding::teUtf16Le},
      {"\xFE\xFF" + be, TTextEncoding::teUtf16Be}, {be, TTextEncoding::teUtf16Be},
      {std::string(kCatalogue), TTextEncoding::teUtf8},
  };
  for (const auto& c : cases) {
    const TDecodedText decoded = DecodeText(c.bytes);
    EXPECT_EQ(decoded.Encoding, c.encoding) << c.bytes;
    EXPECT_EQ(decoded.Text, kCatalogue);
    const TProfileFile file = TProfileFile::Parse(c.bytes);
    EXPECT_EQ(file.ReadString("Catalog", "Maker", ""), "Kühl & Söhne");
    EXPECT_EQ(file.SectionNames(), (std::vector<std::string>{"Catalog", "BX-315"}));
  }
}

TEST(TextDecode, EightBitTextAndStrayZeroBytesAreNotTakenForUtf16) {
  struct Case {
    std::string bytes;
    TTextEncoding encoding;
  };
  const Case cases[] = {
      {"Maker=M\xfcller\r\n", TTextEncoding::teWindows1252},
      {std::string("[Catalog]\r\n\0\0\0\0\0\0\r\nMaker=A\0B\r\n", 26), TTextEncoding::teNotText},
      {std::string("\x01\x02\x03\xff\x00\x7f", 6), TTextEncoding::teNotText},
      {"tabs\tand\fpage\x1a", TTextEncoding::teUtf8},
      {"", TTextEncoding::teUtf8},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeText(c.bytes).Encoding, c.encoding) << c.bytes;
  EXPECT_EQ(DecodeText("M\xfcller").Text, "Müller");
}

// The checks pass eight ASCII bytes at a time; a byte that is no text, or a
// broken UTF-8 sequence, is found wherever it lies in or between those words.
TEST(TextDecode, AByteAnywhereInALongTextDecidesItsEncoding) {
  const std::string ascii(40, 'a');
  for (std::size_t at = 0; at < ascii.size(); ++at) {
    SCOPED_TRACE(at);
    const struct {
      std::string_view Put;
      TTextEncoding Encoding;
    } cases[] = {
        {std::string_view("\0", 1), TTextEncoding::teNotText}, {"\x1f", TTextEncoding::teNotText},
        {"\t", TTextEncoding::teUtf8},  {"\r", TTextEncoding::teUtf8},  {"\x1a", TTextEncoding::teUtf8},
        {"\xc3\xbc", TTextEncoding::teUtf8},  // ü
        {"\xfc", TTextEncoding::teWindows1252},  // ü in Windows-1252: no UTF-8
        {"\xc3", TTextEncoding::teWindows1252},  // a sequence cut short
    };
    for (const auto& c : cases) {
      std::string text = ascii;
      text.replace(at, c.Put.size(), c.Put);
      EXPECT_EQ(DecodeText(text).Encoding, c.Encoding) << static_cast<int>(static_cast<unsigned char>(c.Put[0]));
    }
  }
}

TEST(ProfileFileCache, AFileRewrittenWithItsOldSizeAndModificationTimeIsReadAgain) {
  const TempFolder folder;
  const std::string path = folder / "Acme.tfn";
  WriteFile(path, "[Catalog]\nMaker=Old\n");
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  EXPECT_EQ(TProfileFile::Open(path)->ReadString("Catalog", "Maker", ""), "Old");
  WriteFile(path, "[Catalog]\nMaker=New\n");  // same size, written in place
  const timespec times[] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  EXPECT_EQ(TProfileFile::Open(path)->ReadString("Catalog", "Maker", ""), "New");

  // Another file of the same size and times put in its place.
  const std::string other = folder / "other.tfn";
  WriteFile(other, "[Catalog]\nMaker=Oth\n");
  ASSERT_EQ(::utimensat(AT_FDCWD, other.c_str(), times, 0), 0);
  std::filesystem::rename(other, path);
  EXPECT_EQ(TProfileFile::Open(path)->ReadString("Catalog", "Maker", ""), "Oth");
  EXPECT_EQ(ReadFile(path), "[Catalog]\nMaker=Oth\n");
}
