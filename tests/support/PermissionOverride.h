#pragma once
// For the life of the object the calling thread obeys file permissions even
// when it runs as root: it lowers the capabilities that override them
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) from its effective set, and raises
// them again at the end where its permitted set holds them.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tarvex::test {

class WithoutPermissionOverride {
 public:
  WithoutPermissionOverride() { Set(false); }
  ~WithoutPermissionOverride() { Set(true); }
  WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
  WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

 private:
  static void Set(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0) return;
    constexpr unsigned kBits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    data[0].effective = on ? data[0].effective | (data[0].permitted & kBits) : data[0].effective & ~kBits;
    ::syscall(SYS_capset, &header, data);
  }
};

}  // namespace tarvex::test
