#pragma once
// The file that a fuzz body hands its input to, one per process and kind,
// removed at exit. Readers may keep a parsed file while its path, size and
// modification time stay the same, so every run gives the file a
// modification time of its own. One path keeps such a cache at one entry,
// so a run leaves no allocation behind, which would make libFuzzer look for
// leaks after every run.
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvex {

class FuzzInputFile {
 public:
  // A file in the temporary folder whose name ends in suffix (".tfn", ".reg").
  explicit FuzzInputFile(std::string_view suffix);
  ~FuzzInputFile();
  FuzzInputFile(const FuzzInputFile&) = delete;
  FuzzInputFile& operator=(const FuzzInputFile&) = delete;

  // Replaces the file's contents with bytes; returns its path.
  const std::string& Write(std::string_view bytes);

 private:
  std::string path_;
  std::int64_t runs_ = 0;
};

}  // namespace tarvex
