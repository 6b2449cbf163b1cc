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

// A new content for path, written to a temporary file in the same folder and
// put at path by Commit: flushed to disk and renamed over path, so readers see
// the old or the new file. Something other than a regular file at path (a
// FIFO, a device, a folder, or a link to one) is refused, when the writer is
// made and again at Commit, and left as it is. Making a writer removes the
// temporary files of path left by writers killed before their rename. A link at path is replaced by the new file, never
// the file it names (a writer meant to write through links is given
// WriteTarget(path)); the new file's permissions are then a new document's.
// A writer destroyed uncommitted removes its temporary file and leaves path
// unchanged. The temporary file is created anew (never through a link), has a
// name of this program's own and is locked (flock) until it is renamed.
class TAtomicFileWriter {
 public:
  // Raises EFileWriteError when the temporary file cannot be made.
  TAtomicFileWriter(const std::string& path, TFileAccess access);
  ~TAtomicFileWriter();
  TAtomicFileWriter(const TAtomicFileWriter&) = delete;
  TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

  // The temporary file, open for writing; the writer closes it.
  int Descriptor() const { return fd_; }
  // Appends bytes to the temporary file. Raises EFileWriteError.
  void Write(const std::string& bytes);
  // Raises EFileWriteError; path is then unchanged.
  void Commit();
  // Commit, the file now at path left open and locked for the caller, who
  // closes it: a lock that tells others its writer still runs.
  int CommitKeepingLock();

 private:
  // Closes and removes the temporary file unless it was committed.
  void Discard();

  std::string path_;
  std::string temporary_;
  int fd_ = -1;  // -1 once committed or discarded
};

// Writes bytes to path through a TAtomicFileWriter. Raises EFileWriteError;
// path is then unchanged.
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
