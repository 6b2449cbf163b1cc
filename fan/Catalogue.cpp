/*
 * Opens catalogues through a process-wide cache keyed by path and checked against the file's
 * identity, so an unchanged file is parsed only once. The constructor reads the header keys and
 * lists every section after the first header section as a model. Each section has a slot that
 * fills itself lazily: ModelLoad returns nullptr on its first call for a section and the kept load
 * from then on. KeptLoad fills a slot exactly once through call_once. ModelReaches loads every
 * model once to build the reach and flow-window tables.
 */
#include "fan/Catalogue.h"

#include <sys/stat.h>

#include <cmath>
#include <limits>
#include <map>

#include "common/NumberConvert.h"
#include "common/StringUtil.h"
#include "fan/CatalogueKeys.h"
#include "fan/Fan.h"
#include "platform/FileSystem.h"

namespace tarvex {

namespace {

constexpr const char* kHeaderSection = "Catalog";

// Gives none when stat fails or the path is not a regular file, and Open then reads that path
// uncached.
std::optional<FileIdentity> IdentifyFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return IdentityOf(info);
}

struct TCacheEntry {
  FileIdentity Identity;
  std::shared_ptr<const TCatalogue> Catalogue;
  // The cache's clock value at the entry's last Find or Keep, which orders eviction.
  std::uint64_t LastUse;
};

// Catalogues kept: enough for a search over every catalogue of a large
// collection, bounded in the bytes of their files (parsed and with their
// models kept, a catalogue takes a few times its file's size). The least
// recently used goes first; the newest stays, however large.
constexpr std::size_t kCacheCount = 512;
// 128 MiB, counted in file sizes, not in parsed memory.
constexpr std::int64_t kCacheBytes = std::int64_t{128} << 20;

// A single mutex guards the map and the clock, so Find and Keep may be called from any thread.
class TCatalogueCache {
 public:
  std::shared_ptr<const TCatalogue> Find(const std::string& path, const FileIdentity& identity) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(path);
    // A changed identity is treated as a miss. Open then parses the file again, and Keep
    // overwrites the stale entry.
    if (found == entries_.end() || found->second.Identity != identity) return nullptr;
    found->second.LastUse = ++clock_;
    return found->second.Catalogue;
  }

  void Keep(const std::string& path, const FileIdentity& identity, std::shared_ptr<const TCatalogue> catalogue) {
    std::lock_guard lock(mutex_);
    entries_[path] = TCacheEntry{identity, std::move(catalogue), ++clock_};
    // Evicts the entry with the lowest LastUse until both bounds hold. The new entry has the
    // highest clock value, and the size > 1 test keeps it even when its file alone exceeds
    // kCacheBytes.
    while (entries_.size() > 1 && (entries_.size() > kCacheCount || Bytes() > kCacheBytes)) {
      auto oldest = entries_.begin();
      for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.LastUse < oldest->second.LastUse) oldest = it;
      entries_.erase(oldest);
    }
  }

 private:
  // Recomputed on each pass of the eviction loop, by summing the file sizes of every entry.
  std::int64_t Bytes() const {
    std::int64_t bytes = 0;
    for (const auto& [path, entry] : entries_) bytes += entry.Identity.Size;
    return bytes;
  }

  std::mutex mutex_;
  std::map<std::string, TCacheEntry> entries_;
  std::uint64_t clock_ = 0;
};

TCatalogueCache& Cache() {
  static TCatalogueCache cache;
  return cache;
}

}  // namespace

std::shared_ptr<const TCatalogue> TCatalogue::Open(const std::string& path) {
  const auto identity = IdentifyFile(path);
  if (!identity) return Read(path);
  if (auto kept = Cache().Find(path, *identity)) return kept;
  // Two threads that miss at the same time each parse the file. The later Keep replaces the
  // earlier entry, while both callers keep their own catalogue.
  auto catalogue = std::make_shared<const TCatalogue>(TProfileFile::Open(path));
  Cache().Keep(path, *identity, catalogue);
  return catalogue;
}

std::shared_ptr<const TCatalogue> TCatalogue::Read(const std::string& path) {
  return std::make_shared<const TCatalogue>(TProfileFile::Read(path), false);
}

TCatalogue::TCatalogue(std::shared_ptr<const TProfileFile> file, bool keepModels)
    : file_(std::move(file)), keepModels_(keepModels) {
  const TProfileFile& f = *file_;
  header_.Maker = f.ReadString(kHeaderSection, "Maker", "");
  header_.Range = f.ReadString(kHeaderSection, "Range", "");
  header_.Description = f.ReadString(kHeaderSection, "Description", "");
  header_.Version = f.ReadString(kHeaderSection, "Version", "");
  const auto density = f.Read(kHeaderSection, "Density");
  // 1.2 is used when the key is missing or is not a number.
  header_.Density = density ? TryStrToFloat(*density).value_or(1.2) : 1.2;
  if (const auto drive = f.Read(kHeaderSection, "Drive")) header_.Drive = ParseDrive(*drive);
  const std::string kind = f.ReadString(kHeaderSection, "Kind", "None");
  // The first name that matches wins. With no match, Kind keeps its default and kindNamed_ stays
  // false.
  for (std::size_t i = 0; i < KindNames.size() && !kindNamed_; ++i) {
    if (SameText(kind, KindNames[i])) {
      header_.Kind = static_cast<std::uint8_t>(i);
      kindNamed_ = true;
    }
  }

  const auto& sections = f.Sections();
  bool headerSeen = false;
  // Only the first header section is skipped; a later section with that name is listed as a model.
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (!headerSeen && SameText(sections[i].Name, kHeaderSection)) {
      headerSeen = true;
      continue;
    }
    models_.emplace_back(sections[i].Name);
    // SectionIndex finds the first section of a name. A repeated model name therefore maps to its
    // first section, and the dereference holds because the name comes from Sections().
    modelSections_.push_back(*f.SectionIndex(sections[i].Name));
  }
  // Sized by the number of sections, not models, because slots are indexed by section.
  slots_ = std::make_unique<TSlot[]>(sections.size());
}

std::optional<std::size_t> TCatalogue::SectionOf(std::string_view name) const { return file_->SectionIndex(name); }

const TModelLoad* TCatalogue::ModelLoad(std::size_t section) const {
  if (!keepModels_) return nullptr;
  // Read first, as KeptLoad does: once set, the flag is only read.
  std::atomic<bool>& loaded = slots_[section].Loaded;
  // The first call for a section sees false, wins the exchange and returns nullptr. Later calls,
  // and any thread that loses the exchange, go on to KeptLoad.
  if (!loaded.load(std::memory_order_relaxed) && !loaded.exchange(true)) return nullptr;
  return KeptLoad(section);
}

bool TCatalogue::ReadFresh(std::size_t section, TFan& fan) const {
  // As a fan that has loaded nothing before reads it, at the header's
  // density; a fit that leaves R2 alone leaves it not a number.
  fan.Header.Density = header_.Density;
  // NaN marks the R2 as unset, so that LoadOf can tell whether the fit wrote an R2.
  fan.FitStats.R2 = std::numeric_limits<double>::quiet_NaN();
  fan.Status = fsReady;
  try {
    // Any exception from ReadModel counts as a fault and yields false.
    return fan.ReadModel(*file_, std::string(file_->Sections()[section].Name));
  } catch (const std::exception&) {
    return false;
  }
}

std::unique_ptr<const TModelLoad> TCatalogue::LoadOf(std::size_t section) const {
  TFan fan;
  if (!ReadFresh(section, fan)) return nullptr;
  auto load = std::make_unique<TModelLoad>();
  load->Reach = fan.DutyReach();
  load->Model = std::move(fan.ModelData);
  load->Coeffs = std::move(fan.Coeffs);
  load->FitStatus = fan.FitStatus;
  if (!std::isnan(fan.FitStats.R2)) load->R2 = fan.FitStats.R2;
  load->Status = fan.Status;
  load->Valid = fan.ModelValid;
  return load;
}

const TModelLoad* TCatalogue::KeptLoad(std::size_t section) const {
  TSlot& slot = slots_[section];
  // Read first: the flag is set once, and a store on every call would have
  // the threads that search one catalogue take its line from each other.
  if (!slot.Loaded.load(std::memory_order_relaxed)) slot.Loaded = true;
  // A faulted load stores nullptr, and that result is kept: the model is never retried.
  std::call_once(slot.Once, [&] { slot.Load = LoadOf(section); });
  return slot.Load.get();
}

const std::vector<TDutyReach>& TCatalogue::ModelReaches() const {
  // Calling KeptLoad for every model also sets each Loaded flag. After this call, ModelLoad
  // returns kept loads straight away. A faulted model keeps a default TDutyReach.
  std::call_once(reachesOnce_, [this] {
    reaches_.resize(models_.size());
    for (std::size_t i = 0; i < models_.size(); ++i)
      if (const TModelLoad* load = KeptLoad(modelSections_[i])) reaches_[i] = load->Reach;
    flowWindows_.reserve(reaches_.size());
    for (const TDutyReach& reach : reaches_) flowWindows_.push_back(reach.FlowWindow());
  });
  return reaches_;
}

const std::vector<TFlowWindow>& TCatalogue::ModelFlowWindows() const {
  // Runs the once block, which fills flowWindows_ together with reaches_.
  ModelReaches();
  return flowWindows_;
}

TDutyReach TCatalogue::FreshModelReach(std::size_t index) const {
  TFan fan;
  // Returns a default TDutyReach when the load faults.
  return ReadFresh(modelSections_[index], fan) ? fan.DutyReach() : TDutyReach{};
}

}  // namespace tarvex
