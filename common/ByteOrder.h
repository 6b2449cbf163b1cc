#pragma once
// Little-endian numbers in byte strings, as Windows data formats store them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvex {

// The unsigned number of size bytes (at most 8) at bytes[at]; the caller
// makes sure they are there.
inline std::uint64_t ReadLittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint64_t value = 0;
  for (std::size_t i = size; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

inline std::uint16_t ReadLe16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(ReadLittleEndian(bytes, at, 2));
}

inline std::uint32_t ReadLe32(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(ReadLittleEndian(bytes, at, 4));
}

inline void AppendLittleEndian(std::string& bytes, std::uint64_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace tarvex
