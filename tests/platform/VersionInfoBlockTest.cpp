/*
 * Checks the version-info block code: TVersionNode trees are serialized to bytes and parsed back,
 * nodes are looked up by path, a block is found by its signature in a file's bytes, and a dotted
 * version is packed into two 32-bit words. The parse tests feed cut and altered bytes to show that
 * a bad length or a missing zero yields nothing or a partial tree.
 */
#include <gtest/gtest.h>

#include "platform/VersionInfo.h"
#include "platform/VersionInfoBlock.h"

using namespace tarvex;

TEST(VersionInfoBlock, NodesSurviveSerializingAndParsing) {
  // Covers an empty text, a one-byte binary value and a non-ASCII text two levels down.
  const TVersionNode root{"Root", 0, std::string("\x01\x02\x03", 3),
                          {VersionTextNode("Name", "Tarvex"), VersionTextNode("Empty", ""),
                           {"Odd", 0, std::string("\xff", 1), {VersionTextNode("Deep", "ü")}}}};
  const std::string bytes = SerializeVersionNode(root);
  EXPECT_EQ(bytes.size() % 2, 0u);
  const auto parsed = ParseVersionNode(bytes);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->Key, "Root");
  EXPECT_EQ(parsed->Value, root.Value);
  ASSERT_EQ(parsed->Children.size(), 3u);
  EXPECT_EQ(VersionNodeText(parsed->Children[0]), "Tarvex");
  EXPECT_EQ(VersionNodeText(parsed->Children[1]), "");
  EXPECT_EQ(parsed->Children[2].Value, "\xff");
  // Paths start with a backslash and match regardless of case; a bare backslash names the root
  // itself.
  EXPECT_EQ(VersionNodeText(*FindVersionNode(*parsed, "\\odd\\DEEP")), "ü");
  EXPECT_EQ(FindVersionNode(*parsed, "\\"), &*parsed);
  EXPECT_EQ(FindVersionNode(*parsed, "\\Odd\\Missing"), nullptr);
}

TEST(VersionInfoBlock, TruncatedOrMalformedBlocksNeverReadBeyondTheirBytes) {
  const std::string bytes =
      SerializeVersionNode({"Root", 0, "abcd", {VersionTextNode("A", "1"), VersionTextNode("B", "2")}});
  // Every proper prefix of the bytes must fail to parse, because the length it states runs past
  // the end.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    std::string cut = bytes.substr(0, size);
    const auto parsed = ParseVersionNode(cut);  // the length no longer fits: nothing
    EXPECT_FALSE(parsed.has_value()) << size;
  }
  std::string broken = bytes;
  broken[bytes.size() - 2] = 'x';  // the last child's value loses its zero: text up to the end
  EXPECT_TRUE(ParseVersionNode(broken).has_value());
  // Two bytes inside the first child are zeroed; the parser must still return a root and keep
  // fewer than both children.
  std::string zeroLengthChild = bytes;
  zeroLengthChild[20] = zeroLengthChild[21] = '\0';
  const auto parsed = ParseVersionNode(zeroLengthChild);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_LT(parsed->Children.size(), 2u);
}

TEST(VersionInfoBlock, FoundByItsSignatureAnywhereInAFile) {
  const std::string block = BuildVersionInfo({});
  const std::string file = std::string(1001, '\x90') + block + "tail";
  EXPECT_EQ(FindVersionBlock(file), 1001u);
  EXPECT_EQ(FindVersionBlock(block.substr(6)), std::nullopt);  // no room for the header before it
  EXPECT_EQ(FindVersionBlock("no block here"), std::nullopt);
}

TEST(ParseVersionWords, FourPartsOfSixteenBits) {
  EXPECT_EQ(ParseVersionWords("1.0.5.0"), (std::pair<std::uint32_t, std::uint32_t>{0x00010000, 0x00050000}));
  EXPECT_EQ(ParseVersionWords("65535.1.0.2"), (std::pair<std::uint32_t, std::uint32_t>{0xFFFF0001, 0x00000002}));
  // Refused: wrong part counts, a part above 65535, an empty part, a trailing space, a sign and
  // letters.
  for (const char* bad : {"", "1.0.5", "1.0.5.0.1", "1.0.5.65536", "1..5.0", "1.0.5.0 ", "-1.0.5.0", "a.b.c.d"}) {
    EXPECT_FALSE(ParseVersionWords(bad).has_value()) << bad;
  }
}
