#pragma once
// Reading a small file whole, and replacing a file so that readers only ever
// see the old or the new content, under an advisory lock that serialises the
// writers of cooperating processes.
#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/FileSystem.h"

namespace tarvex {

// A file that could not be written, with a message naming it and the cause.
class EFileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class FileReadStatus { frOk, frMissing, frUnreadable, frTooLarge };

struct FileContent {
  FileReadStatus status = FileReadStatus::frMissing;
  std::string bytes;
  FileIdentity identity;  // of the file read, when status is frOk
};

// The whole file when it is a readable regular file (or a link to one) of at
// most maxSize bytes. Opening never waits, so a FIFO or a device at path is
// reported as unreadable at once.
FileContent ReadSmallFile(const std::string& path, std::size_t maxSize);

// The file that a write to path changes: path itself, or the file at the end
// of the chain of symbolic links that path starts (which need not exist).
// Raises EFileWriteError for a chain that loops or cannot be read.
std::string WriteTarget(const std::string& path);

// Raises EFileWriteError when something other than a regular file stands at
// path (a folder, a FIFO, a device); a missing file passes.
void RequireRegularFileOrNone(const std::string& path);

// Who may read a file that ReplaceFileAtomically writes: its owner alone (the
// settings), or, as for any document a user saves, whom the user's umask
// allows, a replaced document keeping the permissions it had.
enum class TFileAccess { OwnerOnly, Document };

// Writes bytes to a temporary file in the same folder, flushes it to disk and
// renames it over path. Raises EFileWriteError; path is then unchanged. The
// temporary file has a name of this program's own and is locked (flock) by
// its writer until it is renamed.
void ReplaceFileAtomically(const std::string& path, const std::string& bytes,
                           TFileAccess access = TFileAccess::OwnerOnly);

// Removes the temporary files of path that writers killed before their rename
// left behind: files of the temporary names of ReplaceFileAtomically that no
// live writer holds locked. Other files are never touched.
void RemoveLeftoverTemporaries(const std::string& path);

// Gives the current content of path a second name (backupPath) without
// copying it; false when that fails.
bool KeepFileAs(const std::string& path, const std::string& backupPath);

// An exclusive advisory lock (flock) on lockPath, held for the object's life.
// Raises EFileWriteError when the lock file cannot be opened.
class ScopedFileLock {
 public:
  explicit ScopedFileLock(const std::string& lockPath);
  ~ScopedFileLock();
  ScopedFileLock(const ScopedFileLock&) = delete;
  ScopedFileLock& operator=(const ScopedFileLock&) = delete;

 private:
  int fd_;
};

}  // namespace tarvex
