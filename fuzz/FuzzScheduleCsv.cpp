// A fuzzed CSV imported into a schedule: it is refused with a message or
// gives rows, and the rows exported in either dialect import again as the
// same rows.
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"
#include "schedule/core/ScheduleCsv.h"

namespace tarvex {

void FuzzScheduleCsvOnce(const std::uint8_t* data, std::size_t size) {
  TProject project;
  try {
    project.Rows = ReadScheduleCsv(std::string(reinterpret_cast<const char*>(data), size)).Rows;
  } catch (const EScheduleCsvError&) {
    return;
  }
  const std::vector<TRowResult> unsolved(project.Rows.size());
  for (const TCsvDialect dialect : {TCsvDialect::Comma, TCsvDialect::Semicolon})
    if (ReadScheduleCsv(ScheduleCsv(project, unsolved, TCsvPrecision::Reading, dialect)).Rows != project.Rows)
      __builtin_trap();
}

}  // namespace tarvex
