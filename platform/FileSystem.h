#pragma once
// Small file-system helpers with the folder conventions of the program:
// paths use "/" and folder values end in "/".
#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvex {

// The folder with exactly one "/" at its end ("" stays "").
std::string IncludeTrailingSlash(std::string_view folder);
// The folder and the name with exactly one "/" between them.
std::string JoinPath(std::string_view folder, std::string_view name);
// The last element of a path, and the path before it (with its "/").
std::string_view ExtractFileName(std::string_view path);
std::string_view ExtractFilePath(std::string_view path);
// The file name without its last extension (from the last dot of the name on).
std::string_view ExtractBaseName(std::string_view path);

// A regular file (or a link to one) exists at path.
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder with any missing parents; true when it exists afterwards.
bool ForceDirectories(const std::string& folder);

// What tells one state of a file from another: which file it is (device and
// inode), its size and its modification and change times. A file rewritten
// in place gets a new change time even when its size and modification time
// are set back; a file replaced by another gets a new inode.
struct FileIdentity {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  std::int64_t Size = 0;
  std::int64_t ModifiedNs = 0;
  std::int64_t ChangedNs = 0;
  bool operator==(const FileIdentity&) const = default;
};
FileIdentity IdentityOf(const struct stat& info);

// Why the file at path cannot be opened for reading as a regular file: a
// short text such as "permission denied", "not a regular file" or "too many
// levels of symbolic links"; empty when it can be read, and when nothing at
// all stands at path (there is no more to say than that it is missing).
// Never waits: only a regular file is opened.
std::string FileUnreadableReason(const std::string& path);

// The running executable's full path, or nothing when the system cannot say.
std::optional<std::string> ExecutablePath();

}  // namespace tarvex
