#pragma once
// Runs a poppler tool (pdftotext, pdfinfo, pdftoppm) on a file and keeps what
// it wrote to stdout and stderr together: a PDF it reads with a warning shows.
#include <cstdio>
#include <string>

namespace tarvex::test {

struct PopplerRun {
  int exit = -1;
  std::string output;
};

inline bool HavePoppler() { return std::system("command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null") == 0; }

// tool and its options, then the file's path (quoted here).
inline PopplerRun RunPoppler(const std::string& toolAndOptions, const std::string& path) {
  PopplerRun run;
  FILE* pipe = ::popen((toolAndOptions + " '" + path + "' 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  run.exit = ::pclose(pipe);
  return run;
}

}  // namespace tarvex::test
