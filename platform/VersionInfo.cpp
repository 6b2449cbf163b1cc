/*
 * Converts the fixed file information record to and from its 52 little-endian bytes, and builds a
 * complete version-information block from values through the node serializer of VersionInfoBlock.
 * It also parses dotted version text into the two 32-bit words that the record stores.
 */
#include "platform/VersionInfo.h"

#include <array>
#include <charconv>

#include "common/ByteOrder.h"
#include "common/Format.h"
#include "platform/VersionInfoBlock.h"

namespace tarvex {

namespace {

// The record's fields in their byte order. Bytes and FromBytes both walk this list, so they use
// the same layout; 13 fields of 4 bytes make kSize, 52.
std::array<std::uint32_t TFixedFileInfo::*, 13> FixedFields() {
  return {&TFixedFileInfo::Signature,     &TFixedFileInfo::StrucVersion,     &TFixedFileInfo::FileVersionMS,
          &TFixedFileInfo::FileVersionLS, &TFixedFileInfo::ProductVersionMS, &TFixedFileInfo::ProductVersionLS,
          &TFixedFileInfo::FileFlagsMask, &TFixedFileInfo::FileFlags,        &TFixedFileInfo::FileOS,
          &TFixedFileInfo::FileType,      &TFixedFileInfo::FileSubtype,      &TFixedFileInfo::FileDateMS,
          &TFixedFileInfo::FileDateLS};
}

}  // namespace

std::string TFixedFileInfo::Bytes() const {
  std::string bytes;
  for (const auto field : FixedFields()) AppendLittleEndian(bytes, this->*field, 4);
  return bytes;
}

std::optional<TFixedFileInfo> TFixedFileInfo::FromBytes(std::string_view bytes) {
  // Bytes past the first 52 are ignored, and the signature is taken as read without a check.
  if (bytes.size() < kSize) return std::nullopt;
  TFixedFileInfo info;
  std::size_t at = 0;
  for (const auto field : FixedFields()) {
    info.*field = ReadLe32(bytes, at);
    at += 4;
  }
  return info;
}

std::string BuildVersionInfo(const TVersionInfoValues& values) {
  // The string table's key is the language, then the code page, each as four hex digits: 0x0409
  // and 0x04E4 give "040904e4" in lower case, which FindVersionNode still finds as "040904E4"
  // because it ignores case.
  TVersionNode table{Format("%.4x%.4x", values.Language, values.CodePage), 1, {}, {}};
  for (const auto& [key, text] : values.Strings) table.Children.push_back(VersionTextNode(key, text));
  std::string translation;
  // The Translation value holds the same pair as two little-endian 16-bit words, language first.
  AppendLittleEndian(translation, values.Language, 2);
  AppendLittleEndian(translation, values.CodePage, 2);
  const TVersionNode root{"VS_VERSION_INFO", 0, values.Fixed.Bytes(),
                          {{"StringFileInfo", 1, {}, {table}},
                           {"VarFileInfo", 1, {}, {{"Translation", 0, translation, {}}}}}};
  return SerializeVersionNode(root);
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> ParseVersionWords(std::string_view text) {
  std::array<std::uint32_t, 4> parts{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parts[i]);
    // An empty or non-numeric part, as in "1..5.0", or a part above 0xFFFF gives nothing.
    if (error != std::errc() || end == text.data() || parts[i] > 0xFFFF) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (i < 3) {
      if (!text.starts_with('.')) return std::nullopt;
      text.remove_prefix(1);
    }
  }
  if (!text.empty()) return std::nullopt;
  return std::pair{(parts[0] << 16) | parts[1], (parts[2] << 16) | parts[3]};
}

}  // namespace tarvex
