/*
 * Path text helpers and thin wrappers over std::filesystem and POSIX calls. The path functions
 * only cut and join text at "/" and never touch the disk. The existence checks swallow errors and
 * read an empty path as absent. FileUnreadableReason and IdentityOf work from stat data, so that a
 * caller can tell why a file fails and whether it has changed.
 */
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/StringUtil.h"

namespace tarvex {

namespace fs = std::filesystem;

std::string IncludeTrailingSlash(std::string_view folder) {
  std::string out(folder);
  if (!out.empty() && out.back() != '/') out += '/';
  return out;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  // With no folder, the name is returned untouched, leading slashes included.
  if (folder.empty()) return std::string(name);
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  return IncludeTrailingSlash(folder) + std::string(name);
}

std::string_view ExtractFileName(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view ExtractFilePath(std::string_view path) {
  // Keeps the trailing slash: "/x/y.ini" gives "/x/", and a path without a slash gives "".
  return path.substr(0, path.size() - ExtractFileName(path).size());
}

std::string_view ExtractBaseName(std::string_view path) {
  const std::string_view name = ExtractFileName(path);
  const auto dot = name.rfind('.');
  // "a.tar.gz" gives "a.tar", and ".profile" gives "".
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_regular_file(path, error);
}

bool DirectoryExists(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

bool ForceDirectories(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code error;
  fs::create_directories(folder, error);
  // The outcome is judged by checking for the folder afterwards, so a folder that already existed
  // counts as success.
  return DirectoryExists(folder);
}

FileIdentity IdentityOf(const struct stat& info) {
  // Times become whole nanoseconds: 2 s and 500 ns give 2000000500.
  constexpr std::int64_t kNs = 1'000'000'000;
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::int64_t>(info.st_size), info.st_mtim.tv_sec * kNs + info.st_mtim.tv_nsec,
          info.st_ctim.tv_sec * kNs + info.st_ctim.tv_nsec};
}

std::string FileUnreadableReason(const std::string& path) {
  struct stat info {};
  // A missing path gives empty text, as a readable file does; any other stat error, such as a link
  // loop, gives its lower-cased system text.
  if (::stat(path.c_str(), &info) != 0) return errno == ENOENT ? std::string() : LowerCase(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  // O_NONBLOCK keeps open from waiting if the path has been replaced by a FIFO between the stat
  // and the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return LowerCase(std::strerror(errno));
  ::close(fd);
  return {};
}

std::optional<std::string> ExecutablePath() {
  std::error_code error;
  // On Linux, /proc/self/exe is a link to the running binary.
  const fs::path path = fs::read_symlink("/proc/self/exe", error);
  if (error || path.empty()) return std::nullopt;
  return path.string();
}

}  // namespace tarvex
