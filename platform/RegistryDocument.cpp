#include "platform/RegistryDocument.h"

#include <algorithm>

#include "common/ByteOrder.h"
#include "common/StringUtil.h"

namespace tarvex {

namespace {

// The first item whose text member equals name without regard to case.
template <class Items, class Member>
auto FindNamed(Items& items, std::string_view name, Member member) {
  return std::find_if(items.begin(), items.end(), [&](const auto& item) { return SameText(item.*member, name); });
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

const RegValue* RegKey::Find(std::string_view name) const {
  const auto it = FindNamed(values, name, &RegValue::name);
  return it == values.end() ? nullptr : &*it;
}

void RegKey::Set(RegValue value) {
  const auto it = FindNamed(values, value.name, &RegValue::name);
  if (it == values.end()) {
    values.push_back(std::move(value));
  } else {
    value.name = it->name;
    *it = std::move(value);
  }
}

const RegKey* RegistryDocument::Find(std::string_view path) const {
  const auto it = FindNamed(keys, path, &RegKey::path);
  return it == keys.end() ? nullptr : &*it;
}

RegKey& RegistryDocument::Open(std::string_view path) {
  const auto it = FindNamed(keys, path, &RegKey::path);
  if (it != keys.end()) return *it;
  keys.push_back({std::string(path), {}});
  return keys.back();
}

}  // namespace tarvex
