#pragma once
// Runs a poppler tool (pdftotext, pdfinfo, pdftoppm) on a file and keeps what
// it wrote to stdout and stderr together: a PDF it reads with a warning shows.
// (No std::regex: GCC 12 warns inside it under the sanitizers.)
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <string>
#include <vector>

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

// The value of a "Name:   value" line of pdfinfo; empty when there is none.
inline std::string PopplerField(const std::string& output, const std::string& name) {
  const std::size_t at = output.rfind(name + ":", 0) == 0 ? 0 : output.find("\n" + name + ":");
  if (at == std::string::npos) return "";
  const std::size_t start = output.find_first_not_of(' ', output.find(':', at) + 1);
  return output.substr(start, output.find('\n', start) - start);
}

// The lines of a text.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace tarvex::test
