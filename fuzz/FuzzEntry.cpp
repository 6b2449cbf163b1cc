// The libFuzzer entry point of one target; the build names its body in TARVEX_FUZZ_BODY.
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarvex::TARVEX_FUZZ_BODY(data, size);
  return 0;
}
