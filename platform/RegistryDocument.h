#pragma once
// The content of a registry export file: keys in file order, each with its
// named, typed values. Key paths and value names compare without regard to
// ASCII case, as the registry does; the first spelling seen is kept.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

// Registry data types by their numbers; other numbers are kept as raw bytes.
enum RegDataType : std::uint32_t {
  rdNone = 0,
  rdString = 1,
  rdExpandString = 2,
  rdBinary = 3,
  rdDword = 4,
};

struct RegValue {
  std::string name;  // "" is the key's default value ("@")
  std::uint32_t type = rdString;
  std::string data;  // UTF-8 text for the two text types, else the raw bytes (a dword little-endian)

  static RegValue String(std::string_view name, std::string_view text);
  static RegValue Dword(std::string_view name, std::uint32_t number);
  static RegValue Binary(std::string_view name, std::string_view bytes);
  bool IsText() const { return type == rdString || type == rdExpandString; }
  bool IsDword() const { return type == rdDword && data.size() == 4; }
  std::uint32_t DwordValue() const;  // when IsDword
  bool operator==(const RegValue&) const = default;
};

struct RegKey {
  std::string path;  // full path with its root, e.g. HKEY_CURRENT_USER\Software\Brennix
  std::vector<RegValue> values;

  const RegValue* Find(std::string_view name) const;
  // Replaces the value of the same name, or appends it.
  void Set(RegValue value);
  bool operator==(const RegKey&) const = default;
};

struct RegistryDocument {
  std::vector<RegKey> keys;

  const RegKey* Find(std::string_view path) const;
  // The key of that path, appended when it is missing.
  RegKey& Open(std::string_view path);
  bool operator==(const RegistryDocument&) const = default;
};

}  // namespace tarvex
