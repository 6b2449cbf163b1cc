#pragma once
// The maker's contact record, read at start-up from the settings store
// (store path "Software\", section "Brennix"). Nothing of this program
// shows it; it is kept for the reports of the maker's other programs.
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
