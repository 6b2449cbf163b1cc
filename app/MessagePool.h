#pragma once
// Process-wide registered window messages: a name gets the same identifier
// on every call (names compare without regard to case), distinct names get
// distinct identifiers from the range 0xC000 to 0xFFFF.
#include <string_view>

namespace tarvex {

inline constexpr std::string_view kMessagePoolName = "QV_MESSAGE_POOL";

// The identifier of the named message; 0 for an empty name or when the range
// is used up.
unsigned RegisterWindowMessage(std::string_view name);

}  // namespace tarvex
