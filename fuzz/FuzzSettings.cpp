// A fuzzed settings file is read, written and read again: the second read
// must be whole and hold what the first read found.
#include "fuzz/FuzzTargets.h"
#include "platform/RegistryFile.h"

namespace tarvex {

void FuzzSettingsOnce(const std::uint8_t* data, std::size_t size) {
  const RegistryParse first = ParseRegistryFile(std::string_view(reinterpret_cast<const char*>(data), size));
  const RegistryParse second = ParseRegistryFile(FormatRegistryFile(first.document));
  if (!second.complete || !(second.document == first.document)) __builtin_trap();
}

}  // namespace tarvex
