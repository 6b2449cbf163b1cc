#pragma once
// Read-only access to INI ("profile") files such as fan catalogues.
//
// Rules: a line holding a name in square brackets starts a section (blanks
// around the name are trimmed); a line with "=" in a section is an entry whose
// key and value are trimmed of blanks, and a value wrapped in matching single
// or double quotes loses them; other lines are ignored. Names and keys compare
// without regard to case; a read finds the first section of that name and, in
// it, the first entry of that key. Lines may end in CR LF, LF or CR. Values and
// section lists are returned whole.
//
// A parsed file is kept and shared while it stays the same file (device and
// inode) with the same size, modification and change time, so repeated reads
// of one catalogue parse it once, and a file rewritten in place is read again
// even when its size and modification time are set back. Names, keys and
// values are views into the file's one text, which the parsed file keeps.
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/TextDecode.h"

namespace tarvex {

// The file exists but cannot be read.
class EProfileReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TProfileEntry {
  std::string_view Key;
  std::string_view Value;
};

struct TProfileSection {
  std::string_view Name;
  std::span<const TProfileEntry> Entries;  // in the file's one list of entries

  // The value of the first entry of that key, as a view into the file's text.
  std::optional<std::string_view> Value(std::string_view key) const;
};

class TProfileFile {
 public:
  TProfileFile() = default;
  // Moved only: its sections view its own list of entries.
  TProfileFile(TProfileFile&&) = default;
  TProfileFile& operator=(TProfileFile&&) = default;
  TProfileFile(const TProfileFile&) = delete;
  TProfileFile& operator=(const TProfileFile&) = delete;

  // Parses the text of a file (any encoding that DecodeTextFile knows).
  static TProfileFile Parse(std::string_view bytes);
  // The same, taking the bytes: text that stays as it is keeps their storage.
  static TProfileFile ParseOwned(std::string bytes);
  // The parsed content of the file at path; a missing file reads as empty.
  // Raises EProfileReadError when the file exists but cannot be read.
  static std::shared_ptr<const TProfileFile> Open(const std::string& path);
  // The same, parsed afresh and kept nowhere: for a run that reads the file
  // once and lets it go.
  static std::shared_ptr<const TProfileFile> Read(const std::string& path);

  // Every section name in file order, duplicates included.
  std::vector<std::string> SectionNames() const;
  // True when a section of that name exists and holds at least one entry.
  bool SectionExists(std::string_view section) const;
  bool KeyExists(std::string_view section, std::string_view key) const;
  std::optional<std::string> Read(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
  // The index in Sections() of the first section of that name, or none.
  std::optional<std::size_t> SectionIndex(std::string_view section) const;
  // The first section of that name, the one that reads find; nullptr when
  // there is none. For many reads of one section.
  const TProfileSection* FindSection(std::string_view section) const;
  // Every section with every entry as written, in file order: what a catalogue
  // check needs to find sections and keys that a read never reaches.
  const std::vector<TProfileSection>& Sections() const { return Sections_; }
  // The text encoding the file was read in.
  TTextEncoding Encoding() const { return Encoding_; }

 private:
  // Hashes and compares names without regard to the case of ASCII letters.
  struct TCaseHash {
    std::size_t operator()(std::string_view text) const;
  };
  struct TCaseEqual {
    bool operator()(std::string_view a, std::string_view b) const;
  };

  std::shared_ptr<const std::string> Text_;  // the decoded text the views point into
  std::vector<TProfileEntry> Entries_;      // every section's, in file order
  std::vector<TProfileSection> Sections_;
  // Section name to the index of its first section.
  std::unordered_map<std::string_view, std::size_t, TCaseHash, TCaseEqual> FirstSection_;
  TTextEncoding Encoding_ = TTextEncoding::teUtf8;
};

}  // namespace tarvex
