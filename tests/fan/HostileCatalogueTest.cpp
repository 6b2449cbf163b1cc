// Hostile catalogues: each is written to a temporary folder, loaded, its first
// model selected and the catalogue searched for a duty; the outcome of each
// step is compared with the table. Nothing may crash or hang.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <string>

#include "common/NumberConvert.h"
#include "fan/Fan.h"
#include "tests/fan/HostileCatalogues.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// Runs a step of the fan; its result, or EConvertError when it raised one.
std::string Outcome(const std::function<int()>& step) {
  try {
    return std::to_string(step());
  } catch (const EConvertError&) {
    return "EConvertError";
  }
}

class HostileCatalogueTest : public ::testing::TestWithParam<HostileCatalogue> {};

}  // namespace

TEST_P(HostileCatalogueTest, GivesItsOutcomeWithoutCrashOrHang) {
  const TempFolder folder;
  const std::string path = folder / "hostile.tfn";
  {
    std::ofstream out(path, std::ios::binary);
    GetParam().write(out);
  }
  const auto start = std::chrono::steady_clock::now();
  TFan fan;
  fan.LoadCatalogue(path);
  std::string outcome = "load " + std::to_string(fan.Status) + ", models " + std::to_string(fan.Models.size());
  const auto loaded = std::chrono::steady_clock::now();
  outcome += ", select " + Outcome([&] {
    fan.SelectModel(fan.Models.empty() ? std::string("none") : fan.Models.front());
    return fan.Status;
  });
  outcome += ", find " + Outcome([&] { return fan.FindModel(1.0, 480); });
  const auto found = std::chrono::steady_clock::now();
  using std::chrono::milliseconds, std::chrono::duration_cast;
  std::cout << GetParam().name << ": " << std::filesystem::file_size(path) << " bytes, " << outcome << "; load "
            << duration_cast<milliseconds>(loaded - start).count() << " ms, select and find "
            << duration_cast<milliseconds>(found - loaded).count() << " ms\n";
  EXPECT_EQ(outcome, GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileCatalogueTest, ::testing::ValuesIn(kInputs),
                         [](const auto& info) { return std::string(info.param.name); });
// Large inputs; the leak run leaves them out (filter -Large/*).
INSTANTIATE_TEST_SUITE_P(Large, HostileCatalogueTest, ::testing::ValuesIn(kLargeInputs),
                         [](const auto& info) { return std::string(info.param.name); });
