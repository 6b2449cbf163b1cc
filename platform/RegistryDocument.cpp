#include "platform/RegistryDocument.h"

#include "common/ByteOrder.h"
#include "common/StringUtil.h"

namespace tarvex {

namespace {

// The item of that name (without regard to case) through its index, or null.
template <class Item>
const Item* FindIndexed(const std::vector<Item>& items, const std::unordered_map<std::string, std::size_t>& index,
                        std::string_view name) {
  const auto found = index.find(UpperCase(name));
  return found == index.end() ? nullptr : &items[found->second];
}

}  // namespace

RegValue RegValue::String(std::string_view name, std::string_view text) {
  return {std::string(name), rdString, std::string(text)};
}

RegValue RegValue::Dword(std::string_view name, std::uint32_t number) {
  std::string bytes;
  AppendLittleEndian(bytes, number, 4);
  return {std::string(name), rdDword, bytes};
}

RegValue RegValue::Binary(std::string_view name, std::string_view bytes) {
  return {std::string(name), rdBinary, std::string(bytes)};
}

std::uint32_t RegValue::DwordValue() const { return ReadLe32(data, 0); }

const RegValue* RegKey::Find(std::string_view name) const { return FindIndexed(values_, index_, name); }

void RegKey::Set(RegValue value) {
  const auto [found, added] = index_.try_emplace(UpperCase(value.name), values_.size());
  if (added) {
    values_.push_back(std::move(value));
    return;
  }
  RegValue& old = values_[found->second];
  value.name = std::move(old.name);
  old = std::move(value);
}

void RegKey::Keep(std::string_view line) { keptLines_.push_back({values_.size(), std::string(line)}); }

const RegKey* RegistryDocument::Find(std::string_view path) const { return FindIndexed(keys_, index_, path); }

RegKey& RegistryDocument::Open(std::string_view path) {
  const auto [found, added] = index_.try_emplace(UpperCase(path), keys_.size());
  if (added) keys_.emplace_back(std::string(path));
  return keys_[found->second];
}

}  // namespace tarvex
