/*
 * Hands out process-wide message identifiers by name, guarded by a mutex, counting up from 0xC000
 * in order of first registration.
 */
#include "app/MessagePool.h"

#include <mutex>
#include <string>
#include <unordered_map>

#include "common/StringUtil.h"

namespace tarvex {

namespace {
constexpr unsigned kFirstId = 0xC000;
constexpr unsigned kLastId = 0xFFFF;
}  // namespace

unsigned RegisterWindowMessage(std::string_view name) {
  static std::mutex mutex;
  static std::unordered_map<std::string, unsigned> ids;
  if (name.empty()) return 0;
  const std::lock_guard lock(mutex);
  // The new identifier is 0xC000 plus the count before insertion: the first name gets 0xC000, the
  // second 0xC001. A name already present keeps its identifier.
  const auto it = ids.try_emplace(UpperCase(name), kFirstId + static_cast<unsigned>(ids.size())).first;
  // The 0x4001st distinct name would get 0x10000, so it is removed again and 0 is returned.
  if (it->second > kLastId) {
    ids.erase(it);
    return 0;
  }
  return it->second;
}

}  // namespace tarvex
