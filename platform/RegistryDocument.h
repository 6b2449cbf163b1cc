#pragma once
// The content of a registry export file: keys in file order, each with its
// named, typed values. Key paths and value names compare without regard to
// ASCII case, as the registry does; the first spelling seen is kept. Both are
// found through an index by name, so a file of many keys and values is read
// and searched in time proportional to its size.
//
// Lines of the file that the reader cannot use (a malformed value, stray
// text, a comment) are kept as they were, in their key and in their place
// among its values, so that writing the document back loses nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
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

// Names to their place in a list, found without regard to ASCII case and
// without copying the name looked up.
struct CaseBlindHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const;
};
struct CaseBlindEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};
using NameIndex = std::unordered_map<std::string, std::size_t, CaseBlindHash, CaseBlindEqual>;

// A line kept as it was; it stands before the value numbered position (after
// the last value when position is the number of values or more).
struct RegKeptLine {
  static constexpr std::size_t kAfterEveryValue = static_cast<std::size_t>(-1);
  std::size_t position = 0;
  std::string text;
  bool operator==(const RegKeptLine&) const = default;
};

class RegKey {
 public:
  explicit RegKey(std::string path) : path_(std::move(path)) {}

  // Full path with its root, e.g. HKEY_CURRENT_USER\Software\Brennix.
  const std::string& Path() const { return path_; }
  const std::vector<RegValue>& Values() const { return values_; }
  const std::vector<RegKeptLine>& KeptLines() const { return keptLines_; }

  const RegValue* Find(std::string_view name) const;
  // Replaces the value of the same name in its place, or appends it.
  void Set(RegValue value);
  // Keeps a line after the values set so far, or after every value the key
  // will ever have (for the lines of a key whose name cannot be read, which
  // a reader gives to that key, so no value may follow them).
  void Keep(std::string_view line, bool afterEveryValue = false);
  bool operator==(const RegKey&) const = default;

 private:
  std::string path_;
  std::vector<RegValue> values_;
  std::vector<RegKeptLine> keptLines_;
  NameIndex index_;  // name to its place in values_
};

class RegistryDocument {
 public:
  const std::vector<RegKey>& Keys() const { return keys_; }
  // Lines kept from before the first key.
  const std::vector<std::string>& LeadingLines() const { return leadingLines_; }

  const RegKey* Find(std::string_view path) const;
  // The key of that path, appended when it is missing. The reference holds
  // until the next key is appended.
  RegKey& Open(std::string_view path);
  void KeepLeadingLine(std::string_view line) { leadingLines_.emplace_back(line); }
  bool operator==(const RegistryDocument&) const = default;

 private:
  std::vector<RegKey> keys_;
  std::vector<std::string> leadingLines_;
  NameIndex index_;  // path to its place in keys_
};

}  // namespace tarvex
