#pragma once
// A folder made read-only for the life of the object. A process running as
// root would still write into it through the capability that overrides file
// permissions, so the calling thread also lowers that capability meanwhile:
// the folder then refuses writes whoever runs the test.
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace tarvex::test {

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string path) : path_(std::move(path)) {
    ::chmod(path_.c_str(), 0555);
    SetPermissionOverride(false);
  }
  ~ReadOnlyFolder() {
    SetPermissionOverride(true);
    ::chmod(path_.c_str(), 0700);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

 private:
  // Lowers CAP_DAC_OVERRIDE from the thread's effective set, or raises it
  // again where the permitted set holds it.
  static void SetPermissionOverride(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0) return;
    constexpr unsigned kBit = 1u << CAP_DAC_OVERRIDE;
    data[0].effective = on ? data[0].effective | (data[0].permitted & kBit) : data[0].effective & ~kBit;
    ::syscall(SYS_capset, &header, data);
  }

  std::string path_;
};

}  // namespace tarvex::test
