/*
 * Fills the maker's contact record from a settings store, one key at a time, with each field's
 * built-in default standing in for a missing or unreadable key.
 */
#include "app/MakerInfo.h"

#include <array>

#include "app/AppFolders.h"
#include "platform/SettingsStore.h"

namespace tarvex {

namespace {

constexpr std::string_view kSection = "Brennix";

// The pointer to a member lets one loop assign every string field of the record from a table
// instead of twelve separate reads.
struct MakerKey {
  const char* name;
  std::string TMakerInfo::*field;
  std::string fallback;
};

std::array<MakerKey, 12> MakerKeys() {
  return {{
      {"company", &TMakerInfo::company, "Brennix Air Systems"},
      {"description", &TMakerInfo::description, "Fans and air movement engineering"},
      {"logo", &TMakerInfo::logo, std::string(kSystemCommonFilesFolder) + "Brennix/ReportLogo.gif"},
      {"addr1", &TMakerInfo::addr1, "Brennix Air Systems Ltd"},
      {"addr2", &TMakerInfo::addr2, "12 Fanworks Road, Northfield"},
      {"code", &TMakerInfo::code, "NF1 2BX"},
      {"country", &TMakerInfo::country, "United Kingdom"},
      {"email", &TMakerInfo::email, "support@brennix.example"},
      {"web", &TMakerInfo::web, "www.brennix.example"},
      {"tel", &TMakerInfo::tel, "+44 1234 567890"},
      {"fax", &TMakerInfo::fax, "+44 1234 567891"},
      {"user", &TMakerInfo::user, ""},
  }};
}

}  // namespace

TMakerInfo ReadMakerInfo(const SettingsStore& store) {
  TMakerInfo info;
  for (const auto& key : MakerKeys()) {
    // The try sits inside the loop, so one bad key falls back to its own default without losing
    // the keys already read or skipping the ones after it.
    try {
      info.*key.field = store.ReadString(kSection, key.name, key.fallback);
    } catch (const ESettingsStoreError&) {
      info.*key.field = key.fallback;
    }
  }
  return info;
}

// Reads from the store path "Software\" itself, not from this program's own key.
TMakerInfo ReadMakerInfo() { return ReadMakerInfo(SettingsStore("Software\\")); }

}  // namespace tarvex
