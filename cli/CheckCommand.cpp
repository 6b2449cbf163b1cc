// check: loads every model of each catalogue and lists every fault: the load's
// status and message, conversion errors, and list items that the format
// silently reads as 0 (empty or unreadable inner items) or skips. Values read
// as defaults or never read, and data beyond physical sense, are warnings:
// they fail the check only with --strict.
#include <ostream>
#include <set>

#include "cli/CatalogueWarnings.h"
#include "cli/CliCommand.h"
#include "common/ListSplit.h"
#include "common/NumberConvert.h"
#include "common/StringUtil.h"
#include "fan/OperatingPoint.h"
#include "platform/ProfileFile.h"

namespace tarvex {

namespace {

// Inner items of Speed, Pt and Ps that do not convert are read as 0; those of
// the other keys end the load with a conversion error, which the load reports.
bool InnerItemReadsAsZero(std::string_view key, const std::string& item) {
  if (SameText(key, "Speed")) return !TryStrToInt(item);
  return (SameText(key, "Pt") || SameText(key, "Ps")) && !TryStrToFloat(item);
}

// Faults of the list keys of one model section that a load does not report.
std::vector<std::string> ListFaults(const TProfileFile& file, const std::string& model) {
  std::vector<std::string> faults;
  for (const char* key : {"Model", "Speed", "Qa", "Pt", "Ps", "Pw", "Lw"}) {
    const auto value = file.Read(model, key);
    if (!value) {
      if (SameText(key, "Pw") || SameText(key, "Lw")) faults.push_back(std::string("no ") + key + " values: read as 0");
      continue;
    }
    std::vector<std::string> items;
    SplitStrings(*value, ',', items);
    if (items.empty()) faults.push_back(std::string(key) + " holds no items");
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
      if (InnerItemReadsAsZero(key, items[i]))
        faults.push_back(std::string(key) + " item " + std::to_string(i + 1) + " '" + items[i] + "' reads as 0");
    }
  }
  return faults;
}

// The check's findings as they are written, and whether there were any.
struct TCheckOutput {
  std::ostream& Out;
  bool FaultFound = false;
  bool WarningFound = false;

  void Fault(const std::string& where, const std::string& text) {
    Out << where << ": " << text << '\n';
    FaultFound = true;
  }
  void Warning(const std::string& where, const std::string& text) {
    Out << where << ": warning: " << text << '\n';
    WarningFound = true;
  }
};

void CheckModel(TFan& fan, const TProfileFile& file, const std::string& where, const std::string& model,
                TCheckOutput& out) {
  bool messageShown = false;
  fan.OnMessage = [&](const std::string& text) {
    out.Fault(where, text);
    messageShown = true;
  };
  try {
    fan.SelectModel(model);
    // The one load stop with "Data error" and no message of its own.
    const bool beyondNumbers = !fan.ModelValid && fan.Status == fsDataError && !messageShown;
    if (ReportStatus(fan) != fsReady)
      out.Fault(where, StatusText(ReportStatus(fan)) + std::string(beyondNumbers ? ": data beyond the range of numbers" : ""));
  } catch (const EConvertError& e) {
    out.Fault(where, e.what());
  }
  for (const auto& text : ListFaults(file, model)) out.Fault(where, text);
  if (!fan.ModelValid) return;
  for (const auto& text : ModelWarnings(file, fan, model)) out.Warning(where, text);
  const TCurveFindings curve = ReferenceCurveFindings(fan);
  for (const auto& text : curve.Faults) out.Fault(where, text);
  for (const auto& text : curve.Warnings) out.Warning(where, text);
}

}  // namespace

int RunCheck(const TCliArgs& args, TCliStreams& io) {
  TCheckOutput out{io.Out};
  for (const auto& path : args.Positional) {
    TFan fan;
    fan.LoadCatalogue(path);
    if (fan.Status != fsReady) {
      out.Fault(path, CatalogueFault(fan));
      continue;
    }
    const auto file = TProfileFile::Open(path);
    if (file->Encoding() == TTextEncoding::teNotText) {
      out.Fault(path, "not text in an encoding the reader knows (UTF-8, UTF-16 or Windows-1252)");
      continue;
    }
    if (fan.Models.empty()) out.Fault(path, "no models");
    for (const auto& found : CatalogueWarnings(*file)) out.Warning(path + " [" + found.Section + "]", found.Text);
    // A model whose name repeats an earlier section (letter case aside) would
    // load that section again; the catalogue warnings already name it.
    std::set<std::string> seen = {UpperCase("Catalog")};
    for (const auto& model : fan.Models)
      if (seen.insert(UpperCase(model)).second) CheckModel(fan, *file, path + " [" + model + "]", model, out);
  }
  if (!out.FaultFound) io.Out << (out.WarningFound ? "No faults found, but warnings\n" : "No faults found\n");
  return out.FaultFound || (out.WarningFound && args.Strict) ? ceFault : ceOk;
}

}  // namespace tarvex
