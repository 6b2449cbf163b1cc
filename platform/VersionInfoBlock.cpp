/*
 * Reads and writes the VS_VERSIONINFO node tree. SerializeVersionNode writes a node and its
 * children recursively and fills in the header once the size is known, while ParseVersionNode
 * recurses through ParseAt under a depth limit. FindVersionNode walks a parsed tree by key path,
 * and FindVersionBlock finds a block's start in a file by its key.
 */
#include "platform/VersionInfoBlock.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "common/ByteOrder.h"
#include "common/StringUtil.h"
#include "common/TextEncoding.h"

namespace tarvex {

namespace {

constexpr std::size_t kHeaderSize = 6;
constexpr int kMaxDepth = 16;

// Rounds up to a multiple of 4: 13 gives 16, and 16 stays 16.
std::size_t Align4(std::size_t offset) { return (offset + 3) & ~std::size_t{3}; }

// Writes value low byte first; only its low 16 bits are stored.
void PutLe16(std::string& bytes, std::size_t at, std::size_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void PadTo4(std::string& bytes) { bytes.resize(Align4(bytes.size()), '\0'); }

// The node at offset of block (offsets count from the block's start).
std::optional<TVersionNode> ParseAt(std::string_view block, std::size_t offset, int depth) {
  // The depth limit bounds the recursion on deeply nested or malformed input.
  if (depth > kMaxDepth || offset + kHeaderSize > block.size()) return std::nullopt;
  const std::size_t length = ReadLe16(block, offset);
  const std::size_t valueLength = ReadLe16(block, offset + 2);
  const std::size_t end = offset + length;
  if (length < kHeaderSize || end > block.size()) return std::nullopt;
  TVersionNode node;
  node.Type = ReadLe16(block, offset + 4);
  // The loop below scans the key two bytes at a time, one UTF-16 unit per step, for the zero that
  // ends it, without passing the node's end.
  std::size_t pos = offset + kHeaderSize;
  while (pos + 2 <= end && ReadLe16(block, pos) != 0) pos += 2;
  if (pos + 2 > end) return std::nullopt;  // the key has no terminating zero
  node.Key = Utf16LeToUtf8(block.substr(offset + kHeaderSize, pos - offset - kHeaderSize));
  pos = Align4(pos + 2);
  // Text value lengths count UTF-16 characters, so they are doubled to bytes: a value length of 5
  // on a type 1 node means 10 bytes.
  const std::size_t valueBytes = node.Type == 1 ? 2 * valueLength : valueLength;
  // A value length that runs past the node is clipped to the node's end rather than refused.
  const std::size_t valueEnd = std::min(pos + valueBytes, end);
  if (pos < valueEnd) node.Value = block.substr(pos, valueEnd - pos);
  for (pos = Align4(valueEnd); pos + kHeaderSize <= end;) {
    // Cutting the view at end keeps each child inside its parent. Offsets still count from the
    // block's start, so Align4 keeps working.
    auto child = ParseAt(block.substr(0, end), pos, depth + 1);
    if (!child) break;
    // The next child starts after this child's recorded length, rounded up to 4.
    pos = Align4(pos + ReadLe16(block, pos));
    node.Children.push_back(std::move(*child));
  }
  return node;
}

std::string Utf16Signature() { return Utf8ToUtf16Le("VS_VERSION_INFO") + std::string(2, '\0'); }

}  // namespace

TVersionNode VersionTextNode(std::string_view key, std::string_view text) {
  return {std::string(key), 1, Utf8ToUtf16Le(text) + std::string(2, '\0'), {}};
}

std::string VersionNodeText(const TVersionNode& node) {
  const std::string text = Utf16LeToUtf8(node.Value);
  return text.substr(0, text.find('\0'));
}

std::string SerializeVersionNode(const TVersionNode& node) {
  // Six zero bytes hold the header's place until the node's full size is known at the end.
  std::string bytes(kHeaderSize, '\0');
  bytes += Utf8ToUtf16Le(node.Key) + std::string(2, '\0');
  PadTo4(bytes);
  bytes += node.Value;
  for (const auto& child : node.Children) {
    // Padding goes only before each child, so a node ends right after its value or its last child.
    PadTo4(bytes);
    bytes += SerializeVersionNode(child);
  }
  if (bytes.size() > 0xFFFF) throw std::length_error("A version-information node is larger than 64 KB.");
  PutLe16(bytes, 0, bytes.size());
  // For text the value length counts characters: a 12-byte UTF-16 value gives 6.
  PutLe16(bytes, 2, node.Type == 1 ? node.Value.size() / 2 : node.Value.size());
  PutLe16(bytes, 4, node.Type);
  return bytes;
}

std::optional<TVersionNode> ParseVersionNode(std::string_view block) { return ParseAt(block, 0, 0); }

const TVersionNode* FindVersionNode(const TVersionNode& root, std::string_view path) {
  const TVersionNode* node = &root;
  while (!path.empty()) {
    // Leading and repeated backslashes are skipped, so "" and "\" both give the root. Among
    // several children with the same key, the first wins.
    const auto start = path.find_first_not_of('\\');
    if (start == std::string_view::npos) break;
    path.remove_prefix(start);
    const std::string_view key = path.substr(0, path.find('\\'));
    path.remove_prefix(key.size());
    const auto it = std::find_if(node->Children.begin(), node->Children.end(),
                                 [key](const TVersionNode& child) { return SameText(child.Key, key); });
    if (it == node->Children.end()) return nullptr;
    node = &*it;
  }
  return node;
}

std::optional<std::size_t> FindVersionBlock(std::string_view bytes) {
  // The key is matched together with its terminating zero, so a longer key that begins with
  // VS_VERSION_INFO does not match.
  const std::string signature = Utf16Signature();
  const std::boyer_moore_horspool_searcher searcher(signature.begin(), signature.end());
  for (auto from = bytes.begin();;) {
    const auto found = std::search(from, bytes.end(), searcher);
    if (found == bytes.end()) return std::nullopt;
    const auto offset = static_cast<std::size_t>(found - bytes.begin());
    // A match too near the start to leave room for a six-byte header is passed over, and the
    // search resumes one byte later.
    if (offset >= kHeaderSize) return offset - kHeaderSize;
    from = found + 1;
  }
}

}  // namespace tarvex
