/*
 * Reads a version resource from a mapped file: it locates and parses the block, then the fixed
 * info and its flags, and answers string queries against the block's first translation.
 */
#include "app/VerInfo.h"

#include "common/ByteOrder.h"
#include "common/Format.h"
#include "platform/MappedFile.h"
#include "platform/VersionInfoBlock.h"

namespace tarvex {

std::string VersionText(std::uint32_t ms, std::uint32_t ls) {
  return Format("%d.%d.%d.%d", ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF);
}

TVerInfoRes::TVerInfoRes(const std::string& fileName) : InfoFile(fileName) {
  // The order is required: ReadFixedInfo reads the Root that ReadInfoBlock parses, and ReadFlags
  // reads the FixedInfo.
  ReadInfoBlock();
  ReadFixedInfo();
  ReadFlags();
}

// Finds the block by its signature; its first word is its size.
void TVerInfoRes::ReadInfoBlock() {
  const MappedFile file(InfoFile);
  const std::string_view bytes = file.Bytes();
  const auto offset = FindVersionBlock(bytes);
  // When no block is found, InfoSize becomes 0 and the next line throws, so *offset is only
  // dereferenced once a block exists.
  InfoSize = offset ? ReadLe16(bytes, *offset) : 0;
  if (InfoSize <= 0) throw ENoVerInfoError("No Version Info Available.");
  const auto size = static_cast<std::size_t>(InfoSize);
  // A block whose stated size runs past the end of the file is refused, not cut short.
  if (*offset + size > bytes.size()) throw EVerInfoError("Cannot obtain version info.");
  InfoBlock = bytes.substr(*offset, size);
  auto root = ParseVersionNode(InfoBlock);
  if (!root) throw EVerInfoError("Cannot obtain version info.");
  Root = std::move(*root);
  const TVersionNode* translation = FindVersionNode(Root, "\\VarFileInfo\\Translation");
  // The Translation value needs two little-endian 16-bit words, the language and then the code
  // page.
  if (!translation || translation->Value.size() < 4) throw EVerInfoError("No language info.");
  Translation = {ReadLe16(translation->Value, 0), ReadLe16(translation->Value, 2)};
}

void TVerInfoRes::ReadFixedInfo() {
  const auto fixed = TFixedFileInfo::FromBytes(Root.Value);
  if (!fixed) throw eNoFixeVerInfo("No fixed file info");
  FixedInfo = *fixed;
}

void TVerInfoRes::ReadFlags() {
  // Only bits the mask marks as valid count. Names are appended in the table's order, not in bit
  // order.
  const std::uint32_t flags = FixedInfo.FileFlags & FixedInfo.FileFlagsMask;
  const std::pair<std::uint32_t, const char*> names[] = {
      {0x02, "Pre-release"}, {0x08, "Private build"}, {0x20, "Special build"}, {0x01, "Debug"}};
  for (const auto& [bit, name] : names) {
    if (flags & bit) Flags.emplace_back(name);
  }
}

std::string TVerInfoRes::GetInfoString(int index) const {
  if (index < 0 || index >= static_cast<int>(VersionKeys.size())) return {};
  // Both words are written as four lowercase hex digits; language 0x0012 with code page 0x0034
  // gives "\StringFileInfo\00120034\" followed by the key.
  const std::string path = Format("%s%.4x%.4x\\%s", "\\StringFileInfo\\", Translation.Language,
                                  Translation.CodePage, VersionKeys[static_cast<std::size_t>(index)]);
  const TVersionNode* node = FindVersionNode(Root, path);
  return node ? VersionNodeText(*node) : std::string();
}

// This is the eighth entry of VersionKeys; a missing string gives an empty name.
std::string TVerInfoRes::GetProductName() const { return GetInfoString(7); }

std::string TVerInfoRes::GetFileVersion() const {
  return VersionText(FixedInfo.FileVersionMS, FixedInfo.FileVersionLS);
}

// The parsing runs in the constructor, so a file without version info throws here instead of
// returning a caption.
std::string VersionCaption(const std::string& fileName) {
  const TVerInfoRes info(fileName);
  return info.GetProductName() + " " + info.GetFileVersion();
}

}  // namespace tarvex
