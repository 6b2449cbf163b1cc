/*
 * Maps a whole regular file read-only in the constructor and unmaps it in the destructor. When any
 * step fails, the object holds no mapping and Bytes() is empty.
 */
#include "platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvex {

MappedFile::MappedFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  // A zero size is skipped, since mmap rejects a length of zero.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    void* data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (data != MAP_FAILED) {
      data_ = data;
      size_ = static_cast<std::size_t>(info.st_size);
    }
  }
  ::close(fd);
}

// Unmaps only when the constructor succeeded, with the same length it mapped.
MappedFile::~MappedFile() {
  if (data_) ::munmap(data_, size_);
}

}  // namespace tarvex
