// A fuzzed project file read as opening a project or its recovery copy reads
// it: it is refused with a message or read, and a project read is written
// and reads back the same.
#include <string>

#include "fuzz/FuzzTargets.h"
#include "schedule/core/ProjectFile.h"

namespace tarvex {

void FuzzProjectOnce(const std::uint8_t* data, std::size_t size) {
  TProject project;
  try {
    project = ParseProject(std::string(reinterpret_cast<const char*>(data), size), "fuzzed.tarvex");
  } catch (const EProjectReadError&) {
    return;
  }
  if (ParseProject(ProjectJson(project), "written.tarvex") != project) __builtin_trap();
}

}  // namespace tarvex
