/*
 * Lists folders through std::filesystem and picks files by wildcard mask without regard to case.
 * ListFolder reads one folder into entries sorted by case-folded name. FindFiles matches those
 * entries against the mask, collects the files and the passed-over entries, and then recurses into
 * the sub-folders that the listing marked as enterable. ResolveFileInFolder uses the same listing
 * to find a file whose name differs from the one asked for only in case.
 */
#include "platform/FileSearch.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/StringUtil.h"
#include "platform/FileSystem.h"

namespace tarvex {

namespace fs = std::filesystem;

namespace {

// The entries of a folder as (name, is-file, is-folder-to-enter), in name
// order without regard to case, as the folders the catalogues come from list
// them (the order of a Linux directory is arbitrary); an unreadable folder
// gives none, and the reason in error.
struct FolderEntry {
  std::string name;
  bool isFile;
  bool isSubFolder;
  bool isOther;  // neither a file nor a folder, not even through a link
};

// An iteration error ends the loop and is left in error for the caller; the entries read before it
// are still sorted and returned.
std::vector<FolderEntry> ListFolder(const std::string& folder, std::error_code& error) {
  std::vector<FolderEntry> entries;
  fs::directory_iterator it(folder, error), end;
  for (; !error && it != end; it.increment(error)) {
    // One status error is shared by the three checks and never read: a check that fails counts as
    // false, so an entry whose status cannot be read ends up as other.
    std::error_code statusError;
    const std::string name = it->path().filename().string();
    const bool isFile = it->is_regular_file(statusError);
    const bool isFolder = it->is_directory(statusError);
    // Names starting with a dot are hidden folders; a link to a folder counts as a folder but is
    // not entered.
    const bool isSubFolder = !it->is_symlink(statusError) && isFolder && name.front() != '.';
    entries.push_back({name, isFile, isSubFolder, !isFile && !isFolder});
  }
  // Ties in upper case are broken by the exact bytes, so "ABC" comes before "abc" and the order
  // does not depend on the listing.
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    return std::pair(UpperCase(a.name), a.name) < std::pair(UpperCase(b.name), b.name);
  });
  return entries;
}

std::vector<FolderEntry> ListFolder(const std::string& folder) {
  std::error_code error;
  return ListFolder(folder, error);
}

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

// Example: with name "ab.txt" and mask "*.TXT", the star is recorded at m=0; "." then fails
// against "a" and "b", so each time the match restarts one name character later, until ".txt"
// matches from n=2 and m reaches the mask's end.
bool MatchesMask(std::string_view name, std::string_view mask) {
  // Greedy match with one back-tracking point: the last "*" seen.
  std::size_t n = 0, m = 0, starMask = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || UpperCaseChar(mask[m]) == UpperCaseChar(name[n]))) {
      ++n, ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (starMask != std::string_view::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

void FindFiles(const std::string& folder, std::string_view mask, std::vector<std::string>& list,
               const FolderCallback& callback, bool recurse, TSkippedEntries* skipped) {
  // An empty folder text returns before the callback; a missing or unreadable folder still gets
  // the callback and only records the reason.
  if (folder.empty()) return;
  std::error_code error;
  const std::vector<FolderEntry> entries = ListFolder(folder, error);
  if (error && skipped) skipped->UnlistedFolders.emplace_back(folder, LowerCase(error.message()));
  if (callback) callback(folder);
  for (const auto& entry : entries) {
    // The mask filters only what is listed here, never which sub-folders are entered below.
    if (!MatchesMask(entry.name, mask)) continue;
    if (entry.isFile) list.push_back(JoinPath(folder, entry.name));
    else if (entry.isOther && skipped) skipped->Others.push_back(JoinPath(folder, entry.name));
  }
  if (!recurse) return;
  // Sub-folders are searched only after all files of this folder are appended, each one fully
  // before the next, in the sorted order.
  for (const auto& entry : entries) {
    if (entry.isSubFolder) FindFiles(JoinPath(folder, entry.name), mask, list, callback, recurse, skipped);
  }
}

std::optional<std::string> ResolveFileInFolder(const std::string& folder, std::string_view name) {
  // Rejects names that could leave the folder or name the folder itself, so any result lies
  // directly in folder.
  if (!IsPlainFileName(name)) return std::nullopt;
  const std::string exact = JoinPath(folder, name);
  // The exact name wins without a listing; FileExists also accepts a link to a regular file.
  if (FileExists(exact)) return exact;
  std::vector<std::string> matches;
  for (const auto& entry : ListFolder(folder)) {
    if (entry.isFile && SameText(entry.name, name)) matches.push_back(entry.name);
  }
  if (matches.empty()) return std::nullopt;
  // Among names equal without case, the byte-wise smallest is taken: asking for "a.txt" when
  // "a.Txt" and "A.TXT" exist gives "A.TXT".
  return JoinPath(folder, *std::min_element(matches.begin(), matches.end()));
}

}  // namespace tarvex
