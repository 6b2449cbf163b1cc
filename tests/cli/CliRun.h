#pragma once
// Runs tarvex-cli in the test process and keeps what it wrote.
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace tarvex::test {

struct CliRun {
  int exit;
  std::string out, err;
};

inline CliRun RunTool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int exit = RunCli(args, out, err);
  return {exit, out.str(), err.str()};
}

// A fixture file of tests/cli/data.
inline std::string TestData(const std::string& name) { return std::string(TARVEX_TEST_DATA) + "/" + name; }

}  // namespace tarvex::test
