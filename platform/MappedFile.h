#pragma once
// A file's bytes mapped read-only into memory for the object's life; an
// unreadable, empty or non-regular file gives no bytes.
#include <string>
#include <string_view>

namespace tarvex {

class MappedFile {
 public:
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }

 private:
  void* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace tarvex
