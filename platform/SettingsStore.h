#pragma once
// The per-user settings store: a registry export file (by default
// $XDG_CONFIG_HOME/Brennix/registry.reg) holding keys below
// HKEY_CURRENT_USER. A store is opened on a key path such as
// Software\Brennix\Tarvex; its sections are sub-keys and its settings named
// values of them.
//
// Encodings: texts are string values (expandable strings are read as they
// stand); integers are dwords, or stay strings in decimal where a string of
// that name exists; true/false are the strings "0" and "1"; reals are 8-byte
// binary values holding a little-endian IEEE 754 double.
//
// Every write is saved at once: under an advisory lock the file is read
// again, the value changed and the file replaced atomically, so the values
// of other keys and of other running copies are kept. WriteTogether saves
// the writes of a whole batch with one read and one replacement. A file that
// was not wholly understood is kept beside it (registry.reg.damaged,
// .damaged.1, ...) before it is first replaced; lines of it that the reader
// cannot use are kept in their key. A settings file that is a symbolic link
// is written through the link: its target is replaced, in the target's
// folder. A settings path that holds something other than a regular file (a
// folder, a FIFO) reads as empty and is refused at a save, and left alone.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/RegistryDocument.h"

namespace tarvex {

// A value stored with another type than the one read, or a store that
// cannot be saved.
class ESettingsStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The store's file: $XDG_CONFIG_HOME/Brennix/registry.reg, or
// $HOME/.config/Brennix/registry.reg; empty text without a home.
std::string SettingsFileName();

class SettingsStore {
 public:
  // Files larger than this are not read (they are kept aside on the first write).
  static constexpr std::size_t kMaxFileSize = 8 * 1024 * 1024;

  explicit SettingsStore(std::string_view storePath, std::string fileName = SettingsFileName());
  ~SettingsStore();
  SettingsStore(SettingsStore&&) noexcept;

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view name) const;

  std::string ReadString(std::string_view section, std::string_view name, std::string_view fallback) const;
  int ReadInteger(std::string_view section, std::string_view name, int fallback) const;
  bool ReadBool(std::string_view section, std::string_view name, bool fallback) const;
  double ReadFloat(std::string_view section, std::string_view name, double fallback) const;

  void WriteString(std::string_view section, std::string_view name, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view name, int value);
  void WriteBool(std::string_view section, std::string_view name, bool value);
  void WriteFloat(std::string_view section, std::string_view name, double value);

  // Runs writes, which the store saves together when writes returns: the
  // file is read again and replaced once. When writes raises, the values
  // written before are saved all the same and the error goes on to the
  // caller (a failed save is then not reported over it).
  void WriteTogether(const std::function<void()>& writes);

 private:
  class SaveSession;
  std::string KeyPath(std::string_view section) const;
  // The values as saved, with those of an open save. The file is read when
  // a value is first asked for, so a store opened only to save reads it once.
  const RegistryDocument& Current() const;
  const RegValue* Find(std::string_view section, std::string_view name) const;
  [[noreturn]] static void RaiseInvalidType(std::string_view name);
  // Sets the value (made by make from the value of that name now in the
  // file, if any) in the open save, or in a save of its own.
  template <class MakeValue>
  void Update(std::string_view section, std::string_view name, MakeValue make);

  std::string keyPath_;
  std::string fileName_;
  mutable std::optional<RegistryDocument> document_;  // read at the first read, replaced at every save
  std::unique_ptr<SaveSession> session_;  // while WriteTogether runs
};

}  // namespace tarvex
