#pragma once
// Files that are not regular files, made in a test's own folder: a FIFO, and
// (only a process running as root may make one) a character device of the
// kind of /dev/full, never the system's own.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string>

namespace tarvex::test {

inline bool MakeFifo(const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

inline bool CanMakeDevices() { return ::geteuid() == 0; }

// A device that takes no bytes (major 1, minor 7: "full").
inline bool MakeFullDevice(const std::string& path) {
  return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) == 0;
}

}  // namespace tarvex::test
