// Runs every stored fuzz input through its target's body: the seeds in
// fuzz/corpus/<target>/ and the inputs that once made a target fail in
// fuzz/regressions/<target>/. A fault shows as a crash or a sanitizer report.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fuzz/FuzzTargets.h"
#include "tests/support/TempFolder.h"

namespace tarvex {
// Test names and messages show the target by its name.
void PrintTo(const FuzzTarget& target, std::ostream* out) { *out << target.Name; }
}  // namespace tarvex

using namespace tarvex;

namespace {

class RegressionReplay : public testing::TestWithParam<FuzzTarget> {};

TEST_P(RegressionReplay, EveryStoredInputRunsCleanly) {
  int replayed = 0;
  for (const char* folder : {"corpus", "regressions"}) {
    const std::filesystem::path dir = std::filesystem::path(TARVEX_FUZZ_DIR) / folder / GetParam().Name;
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      SCOPED_TRACE(entry.path().string());
      const std::string bytes = test::ReadFile(entry.path().string());
      GetParam().Once(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      ++replayed;
    }
  }
  EXPECT_GT(replayed, 0) << "no stored input for " << GetParam().Name;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, RegressionReplay, testing::ValuesIn(kFuzzTargets),
                         [](const testing::TestParamInfo<FuzzTarget>& info) { return std::string(info.param.Name); });

}  // namespace
