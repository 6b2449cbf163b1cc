// check: loads every model of each catalogue and lists every fault: the load's
// status and message, conversion errors, and list items that the format
// silently reads as 0 (empty or unreadable inner items) or skips.
#include <ostream>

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

}  // namespace

int RunCheck(const TCliArgs& args, TCliStreams& io) {
  bool faultFound = false;
  auto fault = [&](const std::string& where, const std::string& text) {
    io.Out << where << ": " << text << '\n';
    faultFound = true;
  };
  for (const auto& path : args.Positional) {
    TFan fan;
    fan.LoadCatalogue(path);
    if (fan.Status != fsReady) {
      fault(path, CatalogueFault(fan));
      continue;
    }
    const auto file = TProfileFile::Open(path);
    if (file->Encoding() == TTextEncoding::teNotText) {
      fault(path, "not text in an encoding the reader knows (UTF-8, UTF-16 or Windows-1252)");
      continue;
    }
    if (fan.Models.empty()) fault(path, "no models");
    for (const auto& model : fan.Models) {
      const std::string where = path + " [" + model + "]";
      fan.OnMessage = [&](const std::string& text) { fault(where, text); };
      try {
        fan.SelectModel(model);
        if (ReportStatus(fan) != fsReady) fault(where, StatusText(ReportStatus(fan)));
      } catch (const EConvertError& e) {
        fault(where, e.what());
      }
      for (const auto& text : ListFaults(*file, model)) fault(where, text);
    }
  }
  if (!faultFound) io.Out << "No faults found\n";
  return faultFound ? ceFault : ceOk;
}

}  // namespace tarvex
