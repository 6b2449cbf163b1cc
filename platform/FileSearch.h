#pragma once
// File search with the rules of a case-insensitive file system on top of a
// case-sensitive one: masks and names match without regard to ASCII case.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvex {

// A file name matches a mask of "*" (any run of characters) and "?" (one
// character), without regard to letter case.
bool MatchesMask(std::string_view name, std::string_view mask);

using FolderCallback = std::function<void(const std::string& folder)>;

// What a file search passes over: the entries whose name matches the mask but
// that are neither a file nor a folder (a FIFO, a device, a link that leads
// nowhere or round in a loop), and the folders that cannot be listed, with
// the reason (the system's error text).
struct TSkippedEntries {
  std::vector<std::string> Others;
  std::vector<std::pair<std::string, std::string>> UnlistedFolders;
};

// Appends to list the full path of every file (hidden ones too, never a
// folder, not even one whose name matches) in folder whose name matches mask,
// in name order without regard to case. The callback, when given, is called once for each folder
// searched. With recurse set, does the same in every sub-folder, depth first;
// hidden folders and links to folders are not entered. A folder that is empty
// text, missing or unreadable adds nothing; empty text also skips the callback.
// With skipped given, what is passed over is added to it; the type of an entry
// is told from its status alone, so no FIFO is ever opened.
void FindFiles(const std::string& folder, std::string_view mask, std::vector<std::string>& list,
               const FolderCallback& callback = {}, bool recurse = false, TSkippedEntries* skipped = nullptr);

// The path of the file called name in folder: the exact name when such a file
// exists, otherwise the first file (in name order) whose name is the same
// without regard to case. Nothing when there is none, or when name is not a
// plain file name (empty, ".", "..", or holding a "/").
std::optional<std::string> ResolveFileInFolder(const std::string& folder, std::string_view name);

}  // namespace tarvex
