#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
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
  int Release() { return std::exchange(fd_, -1); }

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

void SyncFolder(const std::string& folder) {
  FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0) ::fsync(fd.Get());
}

}  // namespace

FileContent ReadSmallFile(const std::string& path, std::size_t maxSize) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) return {errno == ENOENT ? FileReadStatus::frMissing : FileReadStatus::frUnreadable, {}};
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return {FileReadStatus::frUnreadable, {}};
  if (static_cast<std::size_t>(info.st_size) > maxSize) return {FileReadStatus::frTooLarge, {}};
  FileContent content{FileReadStatus::frOk, {}};
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {FileReadStatus::frUnreadable, {}};
    if (n == 0) break;
    content.bytes.append(buffer.data(), static_cast<std::size_t>(n));
    if (content.bytes.size() > maxSize) return {FileReadStatus::frTooLarge, {}};
  }
  return content;
}

void ReplaceFileAtomically(const std::string& path, const std::string& bytes) {
  const std::string folder(ExtractFilePath(path));
  std::string temporary = path + ".XXXXXX";
  FileDescriptor fd(::mkstemp(temporary.data()));
  if (fd.Get() < 0) RaiseWriteError(path, errno);
  const bool written = ::fchmod(fd.Get(), 0600) == 0 && WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0;
  const int writeError = errno;
  if (!written || ::close(fd.Release()) != 0) {
    ::unlink(temporary.c_str());
    RaiseWriteError(path, written ? errno : writeError);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(temporary.c_str());
    RaiseWriteError(path, renameError);
  }
  SyncFolder(folder);
}

void RemoveLeftoverTemporaries(const std::string& path) {
  // The names ReplaceFileAtomically makes: path, a dot and six letters or digits.
  const std::string prefix = std::string(ExtractFileName(path)) + ".";
  std::error_code error;
  for (std::filesystem::directory_iterator it(std::string(ExtractFilePath(path)), error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    const std::string_view suffix = std::string_view(name).substr(std::min(prefix.size(), name.size()));
    if (name.starts_with(prefix) && suffix.size() == 6 &&
        std::all_of(suffix.begin(), suffix.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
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
