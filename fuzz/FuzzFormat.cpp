// Fuzzed Format calls. The bytes are the format string up to the first NUL,
// then up to kMaxArgs arguments, each a type byte and its value: 'd' eight
// bytes of an integer, 'f' eight bytes of a double (so NaN and infinities
// come too), anything else a text up to the next NUL.
#include <cstring>
#include <string_view>
#include <vector>

#include "common/Format.h"
#include "fuzz/FuzzTargets.h"

namespace tarvex {

namespace {

constexpr std::size_t kMaxArgs = 8;

// Takes up to n bytes from the front of input.
std::string_view Take(std::string_view& input, std::size_t n) {
  const std::string_view taken = input.substr(0, n);
  input.remove_prefix(taken.size());
  return taken;
}

template <class T>
T Number(std::string_view& input) {
  T value{};
  const std::string_view bytes = Take(input, sizeof value);
  std::memcpy(&value, bytes.data(), bytes.size());
  return value;
}

FormatArg NextArg(std::string_view& input) {
  const char type = Take(input, 1)[0];
  if (type == 'd') return Number<long long>(input);
  if (type == 'f') return Number<double>(input);
  const std::string_view text = Take(input, input.find('\0'));
  Take(input, 1);
  return std::string(text);
}

}  // namespace

void FuzzFormatOnce(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view format = Take(input, input.find('\0'));
  Take(input, 1);
  std::vector<FormatArg> args;
  while (!input.empty() && args.size() < kMaxArgs) args.push_back(NextArg(input));
  try {
    FormatArgs(format, args);
  } catch (const EConvertError&) {
    // A format that does not fit its arguments.
  }
}

}  // namespace tarvex
