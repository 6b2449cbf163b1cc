#pragma once
// The content of a version-information block: the fixed file information
// record, the version strings of one translation and the translation table;
// and the block that holds them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvex {

// The fixed file information record: thirteen 32-bit words, 52 bytes.
struct TFixedFileInfo {
  static constexpr std::size_t kSize = 52;
  static constexpr std::uint32_t kSignature = 0xFEEF04BD;
  static constexpr std::uint32_t kTypeApplication = 1;
  static constexpr std::uint32_t kOsWindows32 = 4;

  std::uint32_t Signature = kSignature;
  std::uint32_t StrucVersion = 0x00010000;
  std::uint32_t FileVersionMS = 0;
  std::uint32_t FileVersionLS = 0;
  std::uint32_t ProductVersionMS = 0;
  std::uint32_t ProductVersionLS = 0;
  std::uint32_t FileFlagsMask = 0;
  std::uint32_t FileFlags = 0;
  std::uint32_t FileOS = 0;
  std::uint32_t FileType = 0;
  std::uint32_t FileSubtype = 0;
  std::uint32_t FileDateMS = 0;
  std::uint32_t FileDateLS = 0;

  std::string Bytes() const;
  // The record in the first 52 bytes; nothing when there are fewer.
  static std::optional<TFixedFileInfo> FromBytes(std::string_view bytes);
};

struct TVersionInfoValues {
  TFixedFileInfo Fixed;
  std::uint16_t Language = 0x0409;  // U.S. English
  std::uint16_t CodePage = 0x04E4;  // Windows-1252
  std::vector<std::pair<std::string, std::string>> Strings;  // key, value
};

// The version block: "VS_VERSION_INFO" with the fixed record, a
// StringFileInfo with one string table named after the translation
// ("040904E4"), and a VarFileInfo with that one translation.
std::string BuildVersionInfo(const TVersionInfoValues& values);

// The two words of a dotted four-part version "1.0.5.0"; nothing when the
// text is not four numbers of 0 to 65535.
std::optional<std::pair<std::uint32_t, std::uint32_t>> ParseVersionWords(std::string_view text);

}  // namespace tarvex
