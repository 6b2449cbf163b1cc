// Test helper: saves value sets into a settings file, one value a write, as a
// running program would, so that the durability tests can kill it or run two
// at once.
//
// settings_writer FILE ROUNDS TAGS: round r saves every value of the set
// TAGS[r % size], then the number of rounds done as Progress\TAGS. ROUNDS 0
// runs until the process is killed.
#include <cstdlib>
#include <string>

#include "tests/platform/SettingsValueSet.h"

int main(int argc, char** argv) {
  using namespace tarvex;
  if (argc != 4 || argv[3][0] == '\0') return 2;
  SettingsStore store(test::kValueStorePath, argv[1]);
  const long rounds = std::atol(argv[2]);
  const std::string tags = argv[3];
  for (long r = 0; rounds == 0 || r < rounds; ++r) {
    const char tag = tags[static_cast<std::size_t>(r) % tags.size()];
    for (int i = 0; i < test::kValueCount; ++i) test::WriteSetValue(store, tag, i);
    store.WriteInteger("Progress", tags, static_cast<int>(r + 1));
  }
  return 0;
}
