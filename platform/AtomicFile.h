#pragma once
// Reading a small file whole, and replacing a file so that readers only ever
// see the old or the new content, under an advisory lock that serialises the
// writers of cooperating processes.
#include <cstddef>
#include <stdexcept>
#include <string>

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
};

// The whole file when it is a readable regular file of at most maxSize bytes.
FileContent ReadSmallFile(const std::string& path, std::size_t maxSize);

// Writes bytes to a temporary file in the same folder, flushes it to disk and
// renames it over path. Raises EFileWriteError; path is then unchanged.
void ReplaceFileAtomically(const std::string& path, const std::string& bytes);

// Removes the temporary files that writers of path killed before their rename
// left behind. Only for a caller that holds the writers' lock, so that no
// temporary file still being written is taken.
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
