#include "platform/RegistryDocument.h"

#include "common/ByteOrder.h"
#include "common/StringUtil.h"

namespace tarvex {

namespace {

// The item of that name (without regard to case) through its index, or null.
template <class Item>
const Item* FindIndexed(const std::vector<Item>& items, const NameIndex& index, std::string_view name) {
  const auto found = index.find(name);
  return found == index.end() ? nullptr : &items[found->second];
}

// The place of name in index; added as the next place when it is missing.
std::pair<std::size_t, bool> PlaceOf(NameIndex& index, std::string_view name) {
  if (const auto found = index.find(name); found != index.end()) return {found->second, false};
  const std::size_t place = index.size();
  index.emplace(std::string(name), place);
  return {place, true};
}

}  // namespace

std::size_t CaseBlindHash::operator()(std::string_view name) const {
  std::size_t hash = 14695981039346656037u;  // FNV-1a
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(UpperCaseChar(c))) * 1099511628211u;
  return hash;
}

bool CaseBlindEqual::operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }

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
  const auto [place, added] = PlaceOf(index_, value.name);
  if (added) {
    values_.push_back(std::move(value));
    return;
  }
  RegValue& old = values_[place];
  value.name = std::move(old.name);
  old = std::move(value);
}

void RegKey::Keep(std::string_view line, bool afterEveryValue) {
  // A line never goes before one kept earlier, even where the key's section
  // comes again in the file after lines kept after every value.
  const bool afterThoseBefore = !keptLines_.empty() && keptLines_.back().position == RegKeptLine::kAfterEveryValue;
  const std::size_t position = afterEveryValue || afterThoseBefore ? RegKeptLine::kAfterEveryValue : values_.size();
  keptLines_.push_back({position, std::string(line)});
}

const RegKey* RegistryDocument::Find(std::string_view path) const { return FindIndexed(keys_, index_, path); }

RegKey& RegistryDocument::Open(std::string_view path) {
  const auto [place, added] = PlaceOf(index_, path);
  if (added) keys_.emplace_back(std::string(path));
  return keys_[place];
}

}  // namespace tarvex
