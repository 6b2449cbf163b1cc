// A fuzzed load profile text, as typed, pasted, imported, read from a project
// or given to tarvex-cli: refused with a message, or a profile of at most
// kMaxLoadSteps steps that CheckLoadProfile takes and whose text reads back
// as the same profile.
#include <stdexcept>
#include <string_view>

#include "fan/LoadProfile.h"
#include "fuzz/FuzzTargets.h"

namespace tarvex {

void FuzzLoadProfileOnce(const std::uint8_t* data, std::size_t size) {
  TLoadProfile profile;
  try {
    profile = LoadProfileFromText(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::invalid_argument&) {
    return;
  }
  if (profile.size() > kMaxLoadSteps) __builtin_trap();
  CheckLoadProfile(profile);
  if (LoadProfileFromText(LoadProfileText(profile)) != profile) __builtin_trap();
}

}  // namespace tarvex
