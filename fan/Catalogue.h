#pragma once
// An open catalogue kept parsed: its header, its model names and every model
// as its first load left it (points, fitted curve, status), so that further
// loads of an unchanged file copy the model instead of reading and fitting it
// again. One catalogue is shared by every fan object that opens the same file,
// on any thread; it never changes once built, apart from filling in each model
// at its first load.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fan/FanTypes.h"
#include "platform/ProfileFile.h"

namespace tarvex {

class TFan;

// What a completed load of one model gives, whatever was loaded before it.
struct TModelLoad {
  TFanModel Model;
  std::vector<double> Coeffs;
  std::int32_t FitStatus = 0;
  std::optional<double> R2;  // none when the fit left the previous value
  std::int32_t Status = 0;
  bool Valid = false;
  TDutyReach Reach;  // TFan::DutyReach of the model
};

class TCatalogue {
 public:
  // The catalogue at path, read once while the file keeps its path, inode,
  // size, modification and change time. A missing file reads as a catalogue
  // without sections. Raises EProfileReadError when the file cannot be read.
  static std::shared_ptr<const TCatalogue> Open(const std::string& path);
  // The catalogue at path read afresh, kept nowhere, and keeping no models:
  // for a run that reads each model about once.
  static std::shared_ptr<const TCatalogue> Read(const std::string& path);

  // keepModels off: ModelLoad keeps nothing, and a model's reach is read
  // afresh (FreshModelReach).
  explicit TCatalogue(std::shared_ptr<const TProfileFile> file, bool keepModels = true);

  const TProfileFile& File() const { return *file_; }
  // The header as read; Kind is that of the header only when KindNamed.
  const TFanHeader& Header() const { return header_; }
  bool KindNamed() const { return kindNamed_; }
  // Every section but the first header section, in file order.
  const std::vector<std::string>& Models() const { return models_; }

  // The section that loading the named model reads (the first of that name),
  // or none.
  std::optional<std::size_t> SectionOf(std::string_view name) const;
  // The section of Models()[index].
  std::size_t SectionOfModel(std::size_t index) const { return modelSections_[index]; }

  // The model of a section as a load at the header's density leaves it, kept
  // from the second call on: a model loaded once (as by one search in a
  // process that ends after it) costs no copy. nullptr at the first call, and
  // always when its load stops at a fault (missing section, bad area, too few
  // points, no pressure, a number that cannot be read), so that such a load
  // reads the model from the file, with its message or error. Always nullptr
  // in a catalogue that keeps no models.
  const TModelLoad* ModelLoad(std::size_t section) const;
  bool KeepsModels() const { return keepModels_; }
  // What the speeds of each model can reach (TModelLoad::Reach), in the
  // order of Models(), every model loaded and kept at the first call; unknown
  // where the load stops at a fault. Kept side by side, so that a search
  // reads them in one sweep. For a catalogue that keeps models.
  const std::vector<TDutyReach>& ModelReaches() const;
  // The flow window of each reach (TDutyReach::FlowWindow), in the same
  // order: a small table that a sweep reads before the reaches.
  const std::vector<TFlowWindow>& ModelFlowWindows() const;
  // What the speeds of Models()[index] can reach, read afresh and kept
  // nowhere: a catalogue that keeps no models is swept about once, and a
  // table of its reaches would be written only to be read once.
  TDutyReach FreshModelReach(std::size_t index) const;

 private:
  // The model of a section as ModelLoad keeps it, kept from this call on;
  // nullptr when its load stops at a fault.
  const TModelLoad* KeptLoad(std::size_t section) const;
  // The load of a section's model, read afresh; nullptr when it stops at a
  // fault.
  std::unique_ptr<const TModelLoad> LoadOf(std::size_t section) const;
  // Reads a section's model into fan, a fan that has loaded nothing; false
  // when its load stops at a fault.
  bool ReadFresh(std::size_t section, TFan& fan) const;

  struct TSlot {
    std::atomic<bool> Loaded{false};
    std::once_flag Once;
    std::unique_ptr<const TModelLoad> Load;
  };

  std::shared_ptr<const TProfileFile> file_;
  bool keepModels_ = true;
  TFanHeader header_;
  bool kindNamed_ = false;
  std::vector<std::string> models_;
  std::vector<std::size_t> modelSections_;
  std::unique_ptr<TSlot[]> slots_;
  mutable std::once_flag reachesOnce_;
  mutable std::vector<TDutyReach> reaches_;
  mutable std::vector<TFlowWindow> flowWindows_;
};

}  // namespace tarvex
