#pragma once
// The maker's contact record, read at start-up from the settings store
// (store path "Software\", section "Brennix"). The record is shared by
// the maker's programs; this one reads it but shows none of it.
#include <string>

namespace tarvex {

class SettingsStore;

struct TMakerInfo {
  std::string company;
  std::string description;
  std::string logo;
  std::string addr1;
  std::string addr2;
  std::string code;
  std::string country;
  std::string email;
  std::string web;
  std::string tel;
  std::string fax;
  std::string user;
};

// The twelve keys; a key that is absent or cannot be read gives its default.
TMakerInfo ReadMakerInfo(const SettingsStore& store);
// The same from the user's settings file.
TMakerInfo ReadMakerInfo();

}  // namespace tarvex
