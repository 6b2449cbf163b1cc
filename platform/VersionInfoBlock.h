#pragma once
// The version-information block of an executable (VS_VERSIONINFO): a tree of
// nodes, each laid out as
//   u16 length of the node with its children, u16 value length, u16 type
//   (0 binary, 1 text), the key in UTF-16LE with a terminating zero, padding
//   to 4 bytes, the value, padding to 4 bytes, the children (each at a
//   4-byte boundary);
// the value length counts bytes for binary values and UTF-16 characters for
// text values. All numbers are little-endian; alignment counts from the
// start of the block.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

struct TVersionNode {
  std::string Key;  // UTF-8
  std::uint16_t Type = 0;
  std::string Value;  // raw bytes; UTF-16LE with its terminating zero for text
  std::vector<TVersionNode> Children;
};

// A text node (type 1) holding text with its terminating zero.
TVersionNode VersionTextNode(std::string_view key, std::string_view text);
// The text of a text value, up to its first zero character.
std::string VersionNodeText(const TVersionNode& node);

// Raises std::length_error for a node of more than 65535 bytes.
std::string SerializeVersionNode(const TVersionNode& node);

// The node at the start of block; nothing when its header does not fit in
// the block. A malformed child ends the list of children of its parent.
std::optional<TVersionNode> ParseVersionNode(std::string_view block);

// The node at a query path: "\" is the root, "\VarFileInfo\Translation" and
// "\StringFileInfo\040904E4\ProductName" its descendants by key, compared
// without regard to case.
const TVersionNode* FindVersionNode(const TVersionNode& root, std::string_view path);

// The offset of the first version block in a file's bytes, found by its
// UTF-16 key "VS_VERSION_INFO" six bytes after the block's start.
std::optional<std::size_t> FindVersionBlock(std::string_view bytes);

}  // namespace tarvex
