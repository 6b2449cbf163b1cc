/*
 * Keeps per-user settings as values of registry keys in an export file, read lazily and saved by
 * reading the file again and replacing it. Reads go through Current, which returns the open save's
 * document while WriteTogether runs and otherwise the cached document_, loaded at first use. Each
 * write goes through Update into WriteTogether, which opens a SaveSession: it locks, reloads and,
 * when needed, sets aside the file, then formats and atomically replaces it at Commit. After that
 * commit, the saved document becomes the cache.
 */
#include "platform/SettingsStore.h"

#include <bit>
#include <cerrno>

#include "common/ByteOrder.h"
#include "common/Format.h"
#include "common/NumberConvert.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "platform/RegistryFile.h"
#include "platform/UserFolders.h"

namespace tarvex {

namespace {

constexpr std::string_view kRoot = "HKEY_CURRENT_USER\\";
constexpr int kMaxDamagedCopies = 100;

struct LoadedStore {
  RegistryDocument document;
  bool intact = true;  // false: the file holds something that a save would lose
};

// An empty name or a missing file gives an empty, intact document. Any read status other than
// success or missing gives an empty document marked not intact, so the first save sets the file
// aside.
LoadedStore LoadStore(const std::string& fileName) {
  if (fileName.empty()) return {};
  FileContent content = ReadSmallFile(fileName, SettingsStore::kMaxFileSize);
  switch (content.status) {
    case FileReadStatus::frMissing:
      return {};
    case FileReadStatus::frOk: {
      RegistryParse parse = ParseRegistryFile(content.bytes);
      return {std::move(parse.document), parse.complete};
    }
    default:
      return {{}, false};
  }
}

// Gives the file the first free name of fileName.damaged, .damaged.1, ...
void KeepDamagedFile(const std::string& fileName) {
  // Names are tried in order and an existing one (EEXIST) moves on to the next, so with .damaged
  // and .damaged.1 taken the file becomes .damaged.2. Any other failure, or all 100 names taken,
  // throws.
  for (int n = 0; n < kMaxDamagedCopies; ++n) {
    const std::string copy = fileName + ".damaged" + (n == 0 ? std::string() : Format(".%d", n));
    if (KeepFileAs(fileName, copy)) return;
    if (errno != EEXIST) break;
  }
  throw ESettingsStoreError(
      Format("The settings file %s cannot be read and cannot be set aside; it is left as it is.", fileName));
}

// The double's bit pattern is stored as 8 little-endian bytes, the layout RealOfBytes reads back.
std::string RealBytes(double value) {
  std::string bytes;
  AppendLittleEndian(bytes, std::bit_cast<std::uint64_t>(value), 8);
  return bytes;
}

double RealOfBytes(std::string_view bytes) { return std::bit_cast<double>(ReadLittleEndian(bytes, 0, 8)); }

}  // namespace

// One save: the writers' lock held, the file read again at the start and
// replaced at Commit. The file saved is the target of a link at the
// settings path, so the lock and the temporary files are beside it.
class SettingsStore::SaveSession {
 public:
  // Member order matters: target_ is resolved and its folder made before lock_ is taken, and the
  // file is loaded only once the lock is held, so writers taking that lock cannot change it before
  // Commit.
  explicit SaveSession(const std::string& fileName)
      : target_(PrepareTarget(fileName)), lock_(target_ + ".lock") {
    RequireRegularFileOrNone(target_);
    LoadedStore store = LoadStore(target_);
    // The unreadable file is renamed before anything can replace it; a failed rename throws and
    // ends the save.
    if (!store.intact) KeepDamagedFile(target_);
    document_ = std::move(store.document);
  }

  RegistryDocument& Document() { return document_; }
  // Refuses to write a file larger than a store will read, so that no save
  // makes the next start lose the settings.
  void Commit() {
    const std::string bytes = FormatRegistryFile(document_);
    // kMaxFileSize >> 20 turns 8 MiB into the 8 of the message.
    if (bytes.size() > kMaxFileSize)
      throw ESettingsStoreError(Format("The settings cannot be saved: the file %s would be larger than %d MB.",
                                       target_, static_cast<int>(kMaxFileSize >> 20)));
    ReplaceFileAtomically(target_, bytes);
  }

 private:
  static std::string PrepareTarget(const std::string& fileName) {
    ForceDirectories(std::string(ExtractFilePath(fileName)));
    return WriteTarget(fileName);
  }

  std::string target_;
  ScopedFileLock lock_;
  RegistryDocument document_;
};

std::string SettingsFileName() {
  const auto config = ConfigFolder();
  return config ? *config + "Brennix/registry.reg" : std::string();
}

// Trailing backslashes are dropped so that KeyPath joins with one; "Software\Brennix\" and section
// "Main" give HKEY_CURRENT_USER\Software\Brennix\Main.
SettingsStore::SettingsStore(std::string_view storePath, std::string fileName)
    : keyPath_(std::string(kRoot) + std::string(storePath)),
      fileName_(std::move(fileName)) {
  while (keyPath_.ends_with('\\')) keyPath_.pop_back();
}

SettingsStore::~SettingsStore() = default;
SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;

std::string SettingsStore::KeyPath(std::string_view section) const {
  return section.empty() ? keyPath_ : keyPath_ + "\\" + std::string(section);
}

const RegistryDocument& SettingsStore::Current() const {
  if (session_) return session_->Document();
  // A damaged file reads as empty here and is not set aside; that happens only at a save.
  if (!document_) document_ = LoadStore(fileName_).document;
  return *document_;
}

const RegValue* SettingsStore::Find(std::string_view section, std::string_view name) const {
  const RegKey* key = Current().Find(KeyPath(section));
  return key ? key->Find(name) : nullptr;
}

void SettingsStore::RaiseInvalidType(std::string_view name) {
  throw ESettingsStoreError(Format("Invalid data type for '%s'", name));
}

bool SettingsStore::SectionExists(std::string_view section) const { return Current().Find(KeyPath(section)); }

bool SettingsStore::ValueExists(std::string_view section, std::string_view name) const {
  return Find(section, name) != nullptr;
}

std::string SettingsStore::ReadString(std::string_view section, std::string_view name,
                                      std::string_view fallback) const {
  const RegValue* value = Find(section, name);
  if (!value) return std::string(fallback);
  if (!value->IsText()) RaiseInvalidType(name);
  return value->data;
}

int SettingsStore::ReadInteger(std::string_view section, std::string_view name, int fallback) const {
  const RegValue* value = Find(section, name);
  if (!value) return fallback;
  // A dword reads back as signed, so 0xFFFFFFFF gives -1, matching WriteInteger's cast. Text that
  // is not a number gives fallback, not an error.
  if (value->IsDword()) return static_cast<std::int32_t>(value->DwordValue());
  if (!value->IsText()) RaiseInvalidType(name);
  return TryStrToInt(value->data).value_or(fallback);
}

bool SettingsStore::ReadBool(std::string_view section, std::string_view name, bool fallback) const {
  return ReadInteger(section, name, fallback ? 1 : 0) != 0;
}

double SettingsStore::ReadFloat(std::string_view section, std::string_view name, double fallback) const {
  const RegValue* value = Find(section, name);
  if (!value) return fallback;
  if (value->type != rdBinary || value->data.size() != 8) RaiseInvalidType(name);
  return RealOfBytes(value->data);
}

void SettingsStore::WriteTogether(const std::function<void()>& writes) {
  // A nested call adds its writes to the open session; the outermost call commits.
  if (session_) return writes();
  if (fileName_.empty()) throw ESettingsStoreError("The settings cannot be saved: the user has no home folder.");
  // session_ is reset on every way out, throws included, so reads return to document_.
  struct EndSession {
    std::unique_ptr<SaveSession>& session;
    ~EndSession() { session.reset(); }
  };
  try {
    session_ = std::make_unique<SaveSession>(fileName_);
    const EndSession end{session_};
    const auto commit = [this] {
      session_->Commit();
      // The cache takes the session's document only after Commit succeeds, so a failed save leaves
      // it unchanged.
      document_ = std::move(session_->Document());
    };
    try {
      writes();
    } catch (...) {
      try {
        commit();
      } catch (const std::exception&) {
      }
      throw;
    }
    commit();
  } catch (const EFileWriteError& error) {
    throw ESettingsStoreError(error.what());
  }
}

template <class MakeValue>
void SettingsStore::Update(std::string_view section, std::string_view name, MakeValue make) {
  WriteTogether([&] {
    RegKey& key = session_->Document().Open(KeyPath(section));
    // make sees the value in the freshly read file, and Set keeps its place and the name's first
    // spelling.
    key.Set(make(key.Find(name)));
  });
}

void SettingsStore::WriteString(std::string_view section, std::string_view name, std::string_view value) {
  Update(section, name, [&](const RegValue*) { return RegValue::String(name, value); });
}

void SettingsStore::WriteInteger(std::string_view section, std::string_view name, int value) {
  Update(section, name, [&](const RegValue* old) {
    // An existing "Width"="640" written with 800 stays a string, "800"; otherwise the value
    // becomes a dword.
    return old && old->IsText() ? RegValue::String(name, Format("%d", value))
                                : RegValue::Dword(name, static_cast<std::uint32_t>(value));
  });
}

void SettingsStore::WriteBool(std::string_view section, std::string_view name, bool value) {
  WriteString(section, name, value ? "1" : "0");
}

void SettingsStore::WriteFloat(std::string_view section, std::string_view name, double value) {
  Update(section, name, [&](const RegValue*) { return RegValue::Binary(name, RealBytes(value)); });
}

}  // namespace tarvex
