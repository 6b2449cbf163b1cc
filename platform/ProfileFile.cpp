/*
 * Parses INI text into one decoded string with views into it, and serves reads through a
 * case-insensitive section index. ParseOwned decodes the bytes, collects every entry into one
 * vector and gives each section a span of it. Open adds a process-wide cache keyed by path and
 * checked against the file's stat identity, while Read skips the cache. Section lookups go through
 * FirstSection_, and key lookups scan a section's entries in order.
 */
#include "platform/ProfileFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>

#include "common/StringUtil.h"
#include "platform/AtomicFile.h"

namespace tarvex {

namespace {

std::string_view Unquote(std::string_view value) {
  // A lone quote character, or ends that differ such as 'x", stays as written.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// The first c in text from `from` on, or the text's end.
const char* Next(const char* from, const char* end, char c) {
  const void* found = std::memchr(from, c, static_cast<std::size_t>(end - from));
  return found ? static_cast<const char*>(found) : end;
}

// Calls lineFn for every line; a line ends at CR LF, LF or CR. The next CR
// and the next LF are each looked for once, by memchr.
template <class LineFn>
void ForEachLine(std::string_view text, LineFn lineFn) {
  const char* const end = text.data() + text.size();
  const char* nextLf = Next(text.data(), end, '\n');
  const char* nextCr = Next(text.data(), end, '\r');
  for (const char* start = text.data(); start < end;) {
    // A cached position behind start is stale and is searched again from start, so the text is
    // scanned about once for each terminator kind.
    if (nextLf < start) nextLf = Next(start, end, '\n');
    if (nextCr < start) nextCr = Next(start, end, '\r');
    const char* stop = std::min(nextLf, nextCr);
    lineFn(std::string_view(start, static_cast<std::size_t>(stop - start)));
    // The last line needs no terminator, and a trailing terminator adds no empty line.
    if (stop == end) break;
    // CR directly followed by LF is one line end: "a\r\nb" yields "a" and "b", with no empty line
    // between them.
    start = stop + (stop == nextCr && stop + 1 == nextLf ? 2 : 1);
  }
}

struct CacheEntry {
  FileIdentity Identity;
  std::shared_ptr<const TProfileFile> File;
};

// Files parsed recently, by path. Small, since a session reads few catalogues.
constexpr std::size_t kCacheLimit = 16;

// A file read and parsed, with the identity it was read at; no identity for
// a file gone missing (it reads as empty).
struct TParsedFile {
  std::shared_ptr<const TProfileFile> File;
  std::optional<FileIdentity> Identity;
};

TParsedFile ReadParsed(const std::string& path) {
  FileContent content = ReadSmallFile(path, std::numeric_limits<std::size_t>::max());
  // A file that has gone missing gives an empty file and no identity, which keeps it out of the
  // cache.
  if (content.status == FileReadStatus::frMissing) return {std::make_shared<TProfileFile>(), std::nullopt};
  if (content.status != FileReadStatus::frOk) throw EProfileReadError("Cannot read file " + path);
  return {std::make_shared<const TProfileFile>(TProfileFile::ParseOwned(std::move(content.bytes))), content.identity};
}

}  // namespace

// Upper-casing before hashing keeps the hash in step with TCaseEqual, so names that are equal
// without regard to case share a bucket.
std::size_t TProfileFile::TCaseHash::operator()(std::string_view text) const {
  // FNV-1a over the upper-cased bytes.
  std::size_t hash = 14695981039346656037ull;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(UpperCaseChar(c))) * 1099511628211ull;
  return hash;
}

bool TProfileFile::TCaseEqual::operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }

TProfileFile TProfileFile::Parse(std::string_view bytes) { return ParseOwned(std::string(bytes)); }

TProfileFile TProfileFile::ParseOwned(std::string bytes) {
  TProfileFile file;
  TDecodedText decoded = DecodeTextInPlace(std::move(bytes));
  file.Encoding_ = decoded.Encoding;
  // Holding the text behind a shared_ptr keeps its address fixed, so moving the TProfileFile
  // leaves every view valid.
  file.Text_ = std::make_shared<const std::string>(std::move(decoded.Text));
  // Every entry goes to one list, sized for a line each, and each section
  // learns its part of it at the end.
  const std::string& text = *file.Text_;
  // A first pass counts lines so that Entries_ is sized once, since each line gives at most one
  // entry.
  std::size_t lines = 0;
  ForEachLine(text, [&lines](std::string_view) { ++lines; });
  file.Entries_.reserve(lines);
  std::vector<std::size_t> firstEntries;  // of each section
  ForEachLine(text, [&](std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.starts_with('[')) {
      // Without "]", find gives npos and the length npos-1 takes the rest of the line, so "[Fans"
      // names "Fans".
      const std::string_view name = trimmed.substr(1, trimmed.find(']') - 1);
      file.Sections_.push_back(TProfileSection{TrimBlanks(name), {}});
      firstEntries.push_back(file.Entries_.size());
      return;
    }
    const auto equals = trimmed.find('=');
    // Entries before the first section and lines without "=" are dropped; a key may be empty, as
    // in "=x".
    if (file.Sections_.empty() || equals == std::string_view::npos) return;
    // Only the first "=" splits, so "a=b=c" has the value "b=c".
    file.Entries_.push_back({TrimBlanks(trimmed.substr(0, equals)), Unquote(TrimBlanks(trimmed.substr(equals + 1)))});
  });
  // Spans are taken only after every push, so no later growth of Entries_ can move them.
  const std::span<const TProfileEntry> entries(file.Entries_);
  for (std::size_t i = 0; i < file.Sections_.size(); ++i) {
    // A section's entries run up to the next section's first entry, so a header with no entries
    // gets an empty span.
    const std::size_t end = i + 1 < firstEntries.size() ? firstEntries[i + 1] : entries.size();
    file.Sections_[i].Entries = entries.subspan(firstEntries[i], end - firstEntries[i]);
  }
  file.FirstSection_.reserve(file.Sections_.size());
  // try_emplace keeps the first index when a name repeats, so reads see the first section of that
  // name.
  for (std::size_t i = 0; i < file.Sections_.size(); ++i) file.FirstSection_.try_emplace(file.Sections_[i].Name, i);
  return file;
}

std::shared_ptr<const TProfileFile> TProfileFile::Open(const std::string& path) {
  // The cache is shared by all threads; the lock is not held while a file is read and parsed, so
  // two threads may parse the same file, and the later store wins.
  static std::mutex mutex;
  static std::map<std::string, CacheEntry> cache;

  struct stat info {};
  // A missing or non-regular path returns a fresh empty file and is never cached.
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::make_shared<TProfileFile>();
  {
    std::lock_guard lock(mutex);
    auto found = cache.find(path);
    // A hit needs the whole identity to match; a stale entry is overwritten below.
    if (found != cache.end() && found->second.Identity == IdentityOf(info)) return found->second.File;
  }
  const TParsedFile parsed = ReadParsed(path);
  if (!parsed.Identity) return parsed.File;  // gone by the time it was read
  std::lock_guard lock(mutex);
  // At the limit the whole cache is dropped rather than one entry; files already handed out stay
  // alive through their shared_ptr.
  if (cache.size() >= kCacheLimit) cache.clear();
  // The stored identity is the one taken at the read, not the earlier stat, so it describes the
  // bytes that were parsed.
  cache[path] = CacheEntry{*parsed.Identity, parsed.File};
  return parsed.File;
}

std::shared_ptr<const TProfileFile> TProfileFile::Read(const std::string& path) {
  struct stat info {};
  // Returns early for the same cases as Open, but looks nothing up in the cache and stores nothing
  // in it.
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::make_shared<TProfileFile>();
  return ReadParsed(path).File;
}

std::vector<std::string> TProfileFile::SectionNames() const {
  std::vector<std::string> names;
  names.reserve(Sections_.size());
  for (const auto& section : Sections_) names.emplace_back(section.Name);
  return names;
}

std::optional<std::size_t> TProfileFile::SectionIndex(std::string_view section) const {
  // Looked up by hash without regard to case, so "FANS" finds a section named "Fans".
  const auto found = FirstSection_.find(section);
  if (found == FirstSection_.end()) return std::nullopt;
  return found->second;
}

const TProfileSection* TProfileFile::FindSection(std::string_view section) const {
  const auto index = SectionIndex(section);
  return index ? &Sections_[*index] : nullptr;
}

bool TProfileFile::SectionExists(std::string_view section) const {
  const TProfileSection* found = FindSection(section);
  // Only the first section of that name is checked, so an empty first one hides a later one that
  // has entries.
  return found != nullptr && !found->Entries.empty();
}

bool TProfileFile::KeyExists(std::string_view section, std::string_view key) const {
  return Read(section, key).has_value();
}

std::optional<std::string_view> TProfileSection::Value(std::string_view key) const {
  // A linear scan in file order, so a repeated key gives its first value.
  for (const auto& entry : Entries)
    if (SameText(entry.Key, key)) return entry.Value;
  return std::nullopt;
}

std::optional<std::string> TProfileFile::Read(std::string_view section, std::string_view key) const {
  const TProfileSection* found = FindSection(section);
  if (found == nullptr) return std::nullopt;
  const auto value = found->Value(key);
  // The view is copied into a string, so the result outlives the file.
  return value ? std::optional<std::string>(*value) : std::nullopt;
}

std::string TProfileFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
  // A key present with an empty value gives empty text, not the fallback.
  return Read(section, key).value_or(std::string(fallback));
}

}  // namespace tarvex
