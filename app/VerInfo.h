#pragma once
// Reader of a file's version information, and the window caption made of it:
// product name, a blank and the four-part file version ("Tarvex 1.0.5.0").
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/VersionInfo.h"
#include "platform/VersionInfoBlock.h"

namespace tarvex {

class EVerInfoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ENoVerInfoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class eNoFixeVerInfo : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The names of the version strings by index.
inline constexpr std::array<const char*, 10> VersionKeys = {
    "CompanyName",      "FileDescription", "FileVersion", "InternalName",   "LegalCopyright",
    "LegalTrademarks",  "OriginalFilename", "ProductName", "ProductVersion", "Comments"};

// "%d.%d.%d.%d" of the four 16-bit parts of two version words, most
// significant first.
std::string VersionText(std::uint32_t ms, std::uint32_t ls);

struct TTranslation {
  std::uint16_t Language = 0;
  std::uint16_t CodePage = 0;
};

class TVerInfoRes {
 public:
  // Reads the version information of the file at fileName. Raises
  // ENoVerInfoError when it has none, EVerInfoError when the block cannot be
  // read or has no translation, eNoFixeVerInfo without a fixed record.
  explicit TVerInfoRes(const std::string& fileName);

  // The version string VersionKeys[index] of the first translation; empty
  // when the block has none (or the index is outside 0 to 9).
  std::string GetInfoString(int index) const;
  std::string GetProductName() const;
  std::string GetFileVersion() const;

  std::int32_t InfoSize = 0;
  std::string InfoBlock;
  TTranslation Translation;
  TFixedFileInfo FixedInfo;
  std::vector<std::string> Flags;  // "Pre-release", "Private build", "Special build", "Debug"
  std::string InfoFile;
  TVersionNode Root;  // InfoBlock parsed, for the queries

 private:
  void ReadInfoBlock();
  void ReadFixedInfo();
  void ReadFlags();
};

// GetProductName + " " + GetFileVersion of the file at fileName.
std::string VersionCaption(const std::string& fileName);

}  // namespace tarvex
