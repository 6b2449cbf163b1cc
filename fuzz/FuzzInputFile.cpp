/*
 * Gives a fuzz target one temporary file per process and suffix. Each Write replaces the file's
 * contents, counts the run and stamps that count as the file's modification time; the destructor
 * removes the file.
 */
#include "fuzz/FuzzInputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tarvex {

FuzzInputFile::FuzzInputFile(std::string_view suffix)
    : path_((std::filesystem::temp_directory_path() /
             ("tarvex-fuzz-" + std::to_string(::getpid()) + std::string(suffix)))
                .string()) {}

FuzzInputFile::~FuzzInputFile() { std::filesystem::remove(path_); }

const std::string& FuzzInputFile::Write(std::string_view bytes) {
  std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
  ++runs_;
  // The access time is left as it is (UTIME_OMIT); run 1,500,000,001 becomes 1 s and 500,000,001
  // ns, so no two runs share a time.
  const timespec times[2] = {{0, UTIME_OMIT},
                             {static_cast<time_t>(runs_ / 1'000'000'000), static_cast<long>(runs_ % 1'000'000'000)}};
  ::utimensat(AT_FDCWD, path_.c_str(), times, 0);
  return path_;
}

}  // namespace tarvex
