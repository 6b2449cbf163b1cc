/*
 * Tests for reading and writing files in the Windows registry export format. They cover UTF-16 and
 * 8-bit input, every value type surviving a format-then-parse round trip, key and value lookup
 * without regard to case, and the exact text that gets written. Lines the parser cannot read are
 * kept verbatim and written back beside their neighbours, so a save loses nothing. Input that is
 * not an export only clears the complete flag and never makes parsing fail.
 */
#include "platform/RegistryFile.h"

#include <gtest/gtest.h>

#include "common/TextEncoding.h"

using namespace tarvex;

namespace {

constexpr const char* kKey = "HKEY_CURRENT_USER\\Software\\Brennix\\Tarvex\\Settings";

// A file exported by the Windows registry editor: UTF-16LE with BOM, CR LF,
// a binary value wrapped over two lines, an expandable string.
std::string WindowsExport() {
  const std::string text =
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Brennix]\r\n"
      "\"company\"=\"Brennix Lüftung\"\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Brennix\\Tarvex\\Settings]\r\n"
      "\"Volume\"=hex:00,00,00,00,00,00,\\\r\n  e0,3f\r\n"
      "\"VolUnits\"=dword:00000003\r\n"
      "\"FanFileName\"=\"C:\\\\Fans\\\\\\\"Acme\\\"\"\r\n"
      "\"Path\"=hex(2):25,00,54,00,4d,00,50,00,25,00,00,00\r\n";
  // The byte order mark is placed before the UTF-16LE bytes, as the registry editor writes it.
  return "\xFF\xFE" + Utf8ToUtf16Le(text);
}

// Reports a missing key or value as a non-fatal failure and returns a static default value
// instead, so the calling test goes on without reading through a null pointer.
const RegValue& ValueOf(const RegistryParse& parse, const char* key, const char* name) {
  const RegKey* found = parse.document.Find(key);
  EXPECT_NE(found, nullptr) << key;
  const RegValue* value = found ? found->Find(name) : nullptr;
  EXPECT_NE(value, nullptr) << name;
  static const RegValue kMissing;
  return value ? *value : kMissing;
}

}  // namespace

// The binary value wrapped with a trailing backslash is joined into a single 8-byte value, and the
// expandable string is returned without the final NUL that its hex bytes carry.
TEST(RegistryFile, ReadsAWindowsExportInUtf16) {
  const RegistryParse parse = ParseRegistryFile(WindowsExport());
  EXPECT_TRUE(parse.complete);
  EXPECT_EQ(ValueOf(parse, "HKEY_CURRENT_USER\\Software\\Brennix", "company").data, "Brennix Lüftung");
  EXPECT_EQ(ValueOf(parse, kKey, "Volume").type, rdBinary);
  EXPECT_EQ(ValueOf(parse, kKey, "Volume").data, std::string("\0\0\0\0\0\0\xe0\x3f", 8));
  EXPECT_EQ(ValueOf(parse, kKey, "VolUnits").DwordValue(), 3u);
  EXPECT_EQ(ValueOf(parse, kKey, "FanFileName").data, "C:\\Fans\\\"Acme\"");
  EXPECT_EQ(ValueOf(parse, kKey, "Path").type, rdExpandString);
  EXPECT_EQ(ValueOf(parse, kKey, "Path").data, "%TMP%");
}

TEST(RegistryFile, KeysAndNamesCompareWithoutRegardToCase) {
  const RegistryParse parse = ParseRegistryFile(WindowsExport());
  EXPECT_EQ(ValueOf(parse, "hkey_current_user\\software\\brennix\\tarvex\\SETTINGS", "volunits").DwordValue(), 3u);
}

// Includes an empty name, which is the key's default value, a type number with no named constant,
// and a dword whose data is only one byte; each must come back with its name, type and data
// unchanged.
TEST(RegistryFile, EveryTypeSurvivesAWriteAndARead) {
  RegistryDocument document;
  RegKey& key = document.Open(kKey);
  key.Set(RegValue::String("Text", "a \"quoted\" C:\\path, ü"));
  key.Set(RegValue::String("Lines", "one\r\ntwo"));
  key.Set(RegValue::String("", "default value"));
  key.Set(RegValue::Dword("Number", 0xFFFFFFFE));
  key.Set(RegValue::Binary("Real", std::string("\x01\x02\x00\xff", 4)));
  key.Set(RegValue::Binary("Empty", ""));
  key.Set({"Expand", rdExpandString, "$HOME/x"});
  key.Set({"Multi", 7, std::string("a\0\0\0\0\0", 6)});
  key.Set({"ShortDword", rdDword, "\x01"});
  // A key with no values still counts, so the parsed document holds two keys.
  document.Open("HKEY_CURRENT_USER\\Software\\Empty");

  const std::string text = FormatRegistryFile(document);
  // Checks that the two-line string is not written as a quoted string whose line break would split
  // the entry; it has to take another written form.
  EXPECT_EQ(text.find("\"Lines\"=\"one"), std::string::npos) << "a line break must not split the value";
  const RegistryParse parse = ParseRegistryFile(text);
  EXPECT_TRUE(parse.complete);
  ASSERT_EQ(parse.document.Keys().size(), 2u);
  const RegKey& read = parse.document.Keys()[0];
  const RegKey& written = document.Keys()[0];
  ASSERT_EQ(read.Values().size(), written.Values().size());
  for (std::size_t i = 0; i < written.Values().size(); ++i) {
    EXPECT_EQ(read.Values()[i].name, written.Values()[i].name);
    EXPECT_EQ(read.Values()[i].type, written.Values()[i].type) << written.Values()[i].name;
    EXPECT_EQ(read.Values()[i].data, written.Values()[i].data) << written.Values()[i].name;
  }
}

TEST(RegistryFile, QuotedTextWithANulEndsThereAndSurvivesAWriteAndARead) {
  // The length 37 is given because the embedded NUL would otherwise end the literal at "ab".
  const RegistryParse parse = ParseRegistryFile(std::string("[HKEY_CURRENT_USER\\X]\n\"Name\"=\"ab\0cd\"\n", 37));
  EXPECT_EQ(ValueOf(parse, "HKEY_CURRENT_USER\\X", "Name").data, "ab");
  EXPECT_EQ(ParseRegistryFile(FormatRegistryFile(parse.document)).document, parse.document);
}

// Values are written in the order they were set, each line ends in CR LF, the dword uses eight
// lower-case hex digits (10 becomes 0000000a) and the short binary value stays on one line.
TEST(RegistryFile, WritesTheExportFormat) {
  RegistryDocument document;
  RegKey& key = document.Open(kKey);
  key.Set(RegValue::Dword("VolUnits", 10));
  key.Set(RegValue::Binary("Volume", std::string("\0\0\0\0\0\0\xf0\x3f", 8)));
  key.Set(RegValue::String("FanName", "BX-400"));
  EXPECT_EQ(FormatRegistryFile(document),
            "Windows Registry Editor Version 5.00\r\n\r\n"
            "[HKEY_CURRENT_USER\\Software\\Brennix\\Tarvex\\Settings]\r\n"
            "\"VolUnits\"=dword:0000000a\r\n"
            "\"Volume\"=hex:00,00,00,00,00,00,f0,3f\r\n"
            "\"FanName\"=\"BX-400\"\r\n");
}

// The byte 0xFC in this old 8-bit export is read as Windows-1252 and gives "Müller".
TEST(RegistryFile, ReadsAnOldEightBitExport) {
  const RegistryParse parse = ParseRegistryFile("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Brennix]\n\"addr1\"=\"M\xfcller\"\n");
  EXPECT_TRUE(parse.complete);
  EXPECT_EQ(ValueOf(parse, "HKEY_CURRENT_USER\\Software\\Brennix", "addr1").data, "Müller");
}

// Each bad line sits between two good values; after parsing, adding a value and saving, it must
// reappear unchanged between those same neighbours.
TEST(RegistryFile, UnreadableLinesSurviveASaveAsTheyWereInTheirKey) {
  const char* badLines[] = {
      "\"Open\"=\"no closing quote",   "\"Hex\"=hex:0g",     "\"Hex\"=hex:1,,2", "\"Hex\"=hex:123",
      "\"Dword\"=dword:123456789",     "\"Dword\"=dword:",   "\"Type\"=hex(zz):00", "\"Junk\"=\"a\" b",
      "no value line",                 "  stray text  ",   "\"Name\" \"x\"",   "\"Odd\"=hex(1):41",
      "; a comment",                   "\"Wrapped\"=hex:0g,\\\r\n  00",
  };
  for (const char* bad : badLines) {
    const std::string file = std::string("Windows Registry Editor Version 5.00\n[") + kKey + "]\n\"Before\"=\"1\"\n" +
                             bad + "\n\"After\"=dword:00000002\n[HKEY_CURRENT_USER\\Next]\n@=\"n\"\n";
    const RegistryParse parse = ParseRegistryFile(file);
    EXPECT_TRUE(parse.complete) << bad;
    RegistryDocument document = parse.document;
    // The added value goes into the same key, yet the saved text must still hold "Before", the bad
    // line and "After" side by side.
    document.Open(kKey).Set(RegValue::String("Added", "x"));
    const std::string saved = FormatRegistryFile(document);
    EXPECT_NE(saved.find("\"Before\"=\"1\"\r\n" + std::string(bad) + "\r\n\"After\"=dword:00000002\r\n"),
              std::string::npos)
        << bad << "\n" << saved;
    const RegistryParse again = ParseRegistryFile(saved);
    EXPECT_EQ(again.document, document) << bad;
    ASSERT_NE(again.document.Find(kKey), nullptr);
    EXPECT_NE(again.document.Find(kKey)->Find("Added"), nullptr) << bad;
  }
}

// The unclosed key line and the lines after it stay together as one unread block, and none of them
// is given to the key that comes before.
TEST(RegistryFile, AKeyLineThatCannotBeReadKeepsItsValuesWithIt) {
  const std::string file = std::string("Windows Registry Editor Version 5.00\n[") + kKey +
                           "]\n\"a\"=\"1\"\n[unclosed key\n\"b\"=\"2\"\nstray\n";
  const RegistryParse parse = ParseRegistryFile(file);
  const RegKey* key = parse.document.Find(kKey);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->Find("b"), nullptr) << "a value of the unread key is not given to the key before it";
  RegistryDocument document = parse.document;
  document.Open(kKey).Set(RegValue::String("c", "3"));  // written before the unread key, so it stays in its own
  const std::string saved = FormatRegistryFile(document);
  EXPECT_NE(saved.find("\"c\"=\"3\"\r\n[unclosed key\r\n\"b\"=\"2\"\r\nstray\r\n"), std::string::npos) << saved;
  EXPECT_EQ(ParseRegistryFile(saved).document, document);
}

// The header line is not among the kept leading lines, but a comment and a value line placed
// before the first key are.
TEST(RegistryFile, StrayTextBeforeTheFirstKeyIsKept) {
  const RegistryParse parse =
      ParseRegistryFile("Windows Registry Editor Version 5.00\n; saved by hand\n\"Early\"=\"x\"\n[HKEY_CURRENT_USER\\K]\n");
  EXPECT_EQ(parse.document.LeadingLines(), (std::vector<std::string>{"; saved by hand", "\"Early\"=\"x\""}));
  EXPECT_EQ(ParseRegistryFile(FormatRegistryFile(parse.document)).document, parse.document);
}

// A deleted key "[-...]" together with its values, and a "=-" value deletion, are dropped without
// clearing the complete flag; only the default value "v" is left in the single key.
TEST(RegistryFile, DeletionsAndCommentsAreNotFaults) {
  const std::string file = std::string("Windows Registry Editor Version 5.00\n; comment\n[-") + kKey +
                           "]\n\"Gone\"=\"x\"\n[" + kKey + "]\n\"Old\"=-\n@=\"v\"\n";
  const RegistryParse parse = ParseRegistryFile(file);
  EXPECT_TRUE(parse.complete);
  ASSERT_EQ(parse.document.Keys().size(), 1u);
  ASSERT_EQ(parse.document.Keys()[0].Values().size(), 1u);
  EXPECT_EQ(parse.document.Keys()[0].Values()[0].data, "v");
}

// Only the empty input counts as complete; the other three are text without a header, a UTF-16BE
// fragment and an odd number of bytes after a UTF-16LE mark.
TEST(RegistryFile, FilesThatAreNotExportsAreIncompleteButNeverFail) {
  const std::string inputs[] = {
      "",
      "just text",
      std::string("\xFE\xFF\0W\0i\0n", 8),
      std::string("\xFF\xFE[\0", 4) + "\x01",
  };
  for (const auto& input : inputs) {
    const RegistryParse parse = ParseRegistryFile(input);
    EXPECT_EQ(parse.complete, input.empty()) << input;
  }
  // Pseudo-random bytes: whatever comes out, nothing breaks.
  std::uint32_t seed = 12345;
  // Two hundred rounds, each appending 200 characters after a valid header and key.
  for (int round = 0; round < 200; ++round) {
    std::string bytes = "Windows Registry Editor Version 5.00\n[k]\n";
    for (int i = 0; i < 200; ++i) {
      seed = seed * 1664525u + 1013904223u;
      // The top byte of the seed, 0 to 255, taken mod 24 always picks one of the 24 characters
      // before the literal's terminating NUL.
      bytes += "\"=[]\\,:hex(2)dword\r\n@ab0"[(seed >> 24) % 24];
    }
    (void)ParseRegistryFile(bytes);
  }
}

// The same key header comes again after an unread key line; the stray line following the second
// header must be saved right after the unread line, and reparsing the save must give the same
// document.
TEST(RegistryFile, KeptLinesOfAKeyWhoseSectionComesAgainAfterAnUnreadKeyLineStayInOrder) {
  const std::string file = std::string("Windows Registry Editor Version 5.00\n[") + kKey + "]\n[unread\n[" + kKey +
                           "]\nstray\n\"v\"=\"1\"\n";
  const RegistryParse parse = ParseRegistryFile(file);
  const std::string saved = FormatRegistryFile(parse.document);
  EXPECT_NE(saved.find("[unread\r\nstray\r\n"), std::string::npos) << saved;
  EXPECT_EQ(ParseRegistryFile(saved).document, parse.document) << saved;
}
