#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/Format.h"
#include "platform/FileSystem.h"

namespace tarvex {

namespace {

[[noreturn]] void RaiseWriteError(const std::string& path, int error) {
  throw EFileWriteError(Format("Cannot write the file %s: %s.", path, std::strerror(error)));
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The temporary files of path are named path + this + six letters or digits.
constexpr std::string_view kTemporaryInfix = ".~tarvex-saving-";
constexpr std::size_t kTemporaryRandomLength = 6;
constexpr int kMaxLinks = 40;

bool IsTemporaryName(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix) || name.size() != prefix.size() + kTemporaryRandomLength) return false;
  const std::string_view random = name.substr(prefix.size());
  return std::all_of(random.begin(), random.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// True when no process holds the file at path locked; the file is then left
// locked by nobody. Only regular files qualify.
bool IsUnlockedRegularFile(const std::string& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  return fd.Get() >= 0 && ::fstat(fd.Get(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0;
}

void SyncFolder(const std::string& folder) {
  FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0) ::fsync(fd.Get());
}

FileContent Failed(FileReadStatus status) { return {status, {}, {}}; }

}  // namespace

FileContent ReadSmallFile(const std::string& path, std::size_t maxSize) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) return Failed(errno == ENOENT ? FileReadStatus::frMissing : FileReadStatus::frUnreadable);
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return Failed(FileReadStatus::frUnreadable);
  if (static_cast<std::size_t>(info.st_size) > maxSize) return Failed(FileReadStatus::frTooLarge);
  FileContent content{FileReadStatus::frOk, {}, IdentityOf(info)};
  // Read straight into the text, with room for a byte beyond the size: a read
  // that fills the room finds the file grown meanwhile, and the room doubles.
  std::string& bytes = content.bytes;
  std::size_t size = 0;
  bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
  for (;;) {
    if (size == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t n = ::read(fd.Get(), bytes.data() + size, bytes.size() - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failed(FileReadStatus::frUnreadable);
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
    if (size > maxSize) return Failed(FileReadStatus::frTooLarge);
  }
  bytes.resize(size);
  return content;
}

std::string WriteTarget(const std::string& path) {
  std::string target = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(target, error);
    if (error || status.type() != std::filesystem::file_type::symlink) return target;
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) RaiseWriteError(target, error.value());
    target = next.is_absolute() ? next.string() : std::string(ExtractFilePath(target)) + next.string();
  }
  RaiseWriteError(path, ELOOP);
}

void RequireRegularFileOrNone(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) RaiseWriteError(path, errno);
    return;
  }
  if (!S_ISREG(info.st_mode))
    throw EFileWriteError(Format("Cannot write the file %s: it is not a regular file; it is left as it is.", path));
}

namespace {

// The process's umask, read without changing it (umask(2) cannot read it
// alone, and setting it for a moment would race with other threads).
mode_t ProcessUmask() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("Umask:")) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
  }
  return 022;
}

// A link at path is replaced, so its target's permissions are not the new
// file's.
mode_t NewFileMode(const std::string& path, TFileAccess access) {
  if (access == TFileAccess::OwnerOnly) return 0600;
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
  return 0666 & ~ProcessUmask();
}

}  // namespace

TAtomicFileWriter::TAtomicFileWriter(const std::string& path, TFileAccess access)
    : path_(path), temporary_(path + std::string(kTemporaryInfix) + std::string(kTemporaryRandomLength, 'X')) {
  // Refused before anything is made beside it: a device's folder gets no file of ours.
  RequireRegularFileOrNone(path);
  RemoveLeftoverTemporaries(path);
  fd_ = ::mkstemp(temporary_.data());
  if (fd_ < 0) RaiseWriteError(path, errno);
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0 || ::fchmod(fd_, NewFileMode(path, access)) != 0) {
    const int error = errno;
    Discard();
    RaiseWriteError(path, error);
  }
}

TAtomicFileWriter::~TAtomicFileWriter() { Discard(); }

void TAtomicFileWriter::Discard() {
  if (fd_ < 0) return;
  ::close(std::exchange(fd_, -1));
  ::unlink(temporary_.c_str());
}

void TAtomicFileWriter::Write(const std::string& bytes) {
  if (!WriteAll(fd_, bytes)) RaiseWriteError(path_, errno);
}

int TAtomicFileWriter::CommitKeepingLock() {
  // A failure here leaves the temporary file to Discard.
  if (::fsync(fd_) != 0) RaiseWriteError(path_, errno);
  // Again just before the rename: a FIFO or a device put at path meanwhile stays.
  RequireRegularFileOrNone(path_);
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) RaiseWriteError(path_, errno);
  SyncFolder(std::string(ExtractFilePath(path_)));
  return std::exchange(fd_, -1);
}

void TAtomicFileWriter::Commit() { ::close(CommitKeepingLock()); }

void ReplaceFileAtomically(const std::string& path, const std::string& bytes, TFileAccess access) {
  TAtomicFileWriter writer(path, access);
  writer.Write(bytes);
  writer.Commit();
}

void RemoveLeftoverTemporaries(const std::string& path) {
  const std::string prefix = std::string(ExtractFileName(path)) + std::string(kTemporaryInfix);
  std::error_code error;
  for (std::filesystem::directory_iterator it(std::string(ExtractFilePath(path)), error), end; !error && it != end;
       it.increment(error)) {
    if (IsTemporaryName(it->path().filename().string(), prefix) && IsUnlockedRegularFile(it->path().string()))
      ::unlink(it->path().c_str());
  }
}

bool KeepFileAs(const std::string& path, const std::string& backupPath) {
  return ::link(path.c_str(), backupPath.c_str()) == 0;
}

ScopedFileLock::ScopedFileLock(const std::string& lockPath)
    : fd_(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
  if (fd_ < 0) RaiseWriteError(lockPath, errno);
  while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
  }
}

ScopedFileLock::~ScopedFileLock() {
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
}

}  // namespace tarvex
