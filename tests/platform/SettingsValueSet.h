#pragma once
// The values that the settings writer helper saves and the durability tests
// check: one set of kValueCount values of the three stored kinds (text,
// integer, real) for every tag letter, each value telling its set apart.
#include <string>
#include <string_view>

#include "common/Format.h"
#include "platform/SettingsStore.h"

namespace tarvex::test {

inline constexpr int kValueCount = 20;
inline constexpr const char* kValueStorePath = "Software\\Brennix\\Durability";

struct SetValueName {
  std::string section;
  std::string name;
};

inline SetValueName NameOfSetValue(int index) {
  static constexpr const char* kSections[] = {"Text", "Numbers", "Reals"};
  return {kSections[index % 3], Format("Value%02d", index)};
}

// Saves value index of the set tag.
inline void WriteSetValue(SettingsStore& store, char tag, int index) {
  const auto [section, name] = NameOfSetValue(index);
  switch (index % 3) {
    case 0: store.WriteString(section, name, Format("%s-%d", std::string(1, tag), index)); break;
    case 1: store.WriteInteger(section, name, tag * 1000 + index); break;
    default: store.WriteFloat(section, name, tag + index / 8.0); break;
  }
}

// True when the store holds value index of the set tag.
inline bool HoldsSetValue(const SettingsStore& store, char tag, int index) {
  const auto [section, name] = NameOfSetValue(index);
  switch (index % 3) {
    case 0: return store.ReadString(section, name, "") == Format("%s-%d", std::string(1, tag), index);
    case 1: return store.ReadInteger(section, name, 0) == tag * 1000 + index;
    default: return store.ReadFloat(section, name, 0) == tag + index / 8.0;
  }
}

// The tags of the sets whose values the store holds, one letter a value in
// index order; '?' for a value of none of the sets tags.
inline std::string SetsOfValues(const SettingsStore& store, std::string_view tags) {
  std::string found;
  for (int i = 0; i < kValueCount; ++i) {
    char match = '?';
    for (const char tag : tags)
      if (HoldsSetValue(store, tag, i)) match = tag;
    found += match;
  }
  return found;
}

}  // namespace tarvex::test
