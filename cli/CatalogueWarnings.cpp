/*
 * Collects warnings about a catalogue profile by reading its raw text again and comparing it with
 * what the load kept. CatalogueWarnings covers the header section and repeated section or key
 * names across the whole file. ModelWarnings checks one model's keys against the loaded TFanModel.
 * ReferenceCurveFindings evaluates the loaded model along its reference curve. None of these
 * change the file or the fan; each message names the value that was read in place of the written
 * one.
 */
#include "cli/CatalogueWarnings.h"

#include "selection/Json.h"
#include "common/Format.h"
#include "common/ListSplit.h"
#include "common/NumberConvert.h"
#include "common/StringUtil.h"
#include "fan/CatalogueKeys.h"
#include "fan/OperatingPoint.h"

namespace tarvex {

namespace {

constexpr const char* kHeaderSection = "Catalog";

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

std::string KindList() {
  std::string names;
  // Joins the names with ", " and no leading separator; for example, names A, B and C give "A, B,
  // C".
  for (const char* name : KindNames) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

// The optional keys of a section (Drive, Spectrum) whose values cannot be
// read; the load takes them as absent.
std::vector<std::string> OptionalKeyFaults(const TProfileFile& file, const std::string& section) {
  // Only keys that are present are checked, since an absent Drive or Spectrum is normal and gives
  // no warning.
  std::vector<std::string> faults;
  for (const char* key : {"Drive", "Spectrum"}) {
    const auto value = file.Read(section, key);
    if (!value) continue;
    if (const auto fault = OptionalKeyFault(key, *value)) faults.push_back(*fault + ": read as if absent");
  }
  return faults;
}

void HeaderWarnings(const TProfileFile& file, std::vector<TCatalogueWarning>& warnings) {
  // The first section whose name matches "Catalog" without regard to case is taken as the header.
  // This agrees with later duplicates being reported as never read.
  const TProfileSection* header = nullptr;
  for (const auto& section : file.Sections())
    if (header == nullptr && SameText(section.Name, kHeaderSection)) header = &section;
  if (header == nullptr) return;
  // Only a Density that fails to parse is reported; a readable number is not checked for range.
  if (const auto density = file.Read(kHeaderSection, "Density"); density && !TryStrToFloat(*density))
    warnings.push_back({std::string(header->Name), "Density " + Quoted(*density) + " is not a number: read as 1.2"});
  if (const auto kind = file.Read(kHeaderSection, "Kind")) {
    bool known = false;
    // Kind is compared without regard to case against every known name; a single match is enough.
    for (const char* name : KindNames) known = known || SameText(*kind, name);
    if (!known)
      warnings.push_back({std::string(header->Name), "Kind " + Quoted(*kind) + " is none of " + KindList() + ": read as None"});
  }
  for (const auto& fault : OptionalKeyFaults(file, kHeaderSection)) warnings.push_back({std::string(header->Name), fault});
}

// The flow that a nominal flow outside the data is replaced by.
std::string FallbackPoint(const TFanModel& model) {
  // Integer division: a PointCount of 9 gives point 6, and a PointCount of 4 gives (2 × 4) / 3 =
  // 2.
  const auto n = static_cast<std::size_t>(model.PointCount);
  return "point " + std::to_string((2 * n) / 3) + " (" + RoundTripNumber(model.NominalFlow) + ")";
}

// The nominal flow as written (key QaNom, or item 7 of a Model list) against
// the one the load kept.
void NominalFlowWarning(const std::string& label, const std::string& written, const TFanModel& model,
                        std::vector<std::string>& warnings) {
  // There are two cases: text that does not parse, or a number that differs exactly from the kept
  // NominalFlow. A value written the same as the kept one, such as "0.85" kept as 0.85, gives no
  // warning.
  const auto value = TryStrToFloat(written);
  if (!value) warnings.push_back(label + " " + Quoted(written) + " is not a number: read as " + FallbackPoint(model));
  else if (*value != model.NominalFlow)
    warnings.push_back(label + " " + std::string(TrimBlanks(written)) + " lies outside the flows: read as " + FallbackPoint(model));
}

void KeyDefaultWarnings(const TProfileFile& file, const TFanModel& model, const std::string& name,
                        std::vector<std::string>& warnings) {
  // Used only when there is no Model list. Each key is checked only if present, and the message
  // gives the default the load put in its place.
  if (const auto diameter = file.Read(name, "Diameter"); diameter && !TryStrToFloat(*diameter))
    warnings.push_back("Diameter " + Quoted(*diameter) + " is not a number: read as 500");
  if (const auto speed = file.Read(name, "RefSpeed"); speed && !TryStrToInt(*speed))
    warnings.push_back("RefSpeed " + Quoted(*speed) + " is not an integer: read as 1360");
  if (const auto nominal = file.Read(name, "QaNom")) NominalFlowWarning("QaNom", *nominal, model, warnings);
}

void FlowOrderWarnings(const TFanModel& model, std::vector<std::string>& warnings) {
  // Stops at the shorter of Qa and PointCount, and reports only the first flow that fails to
  // increase. For example, Qa {1, 2, 2, 1} gives a single warning for "Qa item 3 (2)".
  for (std::size_t i = 1; i < model.Qa.size() && i < static_cast<std::size_t>(model.PointCount); ++i) {
    if (model.Qa[i] <= model.Qa[i - 1]) {
      warnings.push_back("Qa item " + std::to_string(i + 1) + " (" + RoundTripNumber(model.Qa[i]) +
                         ") is not above the one before: the flows must increase");
      return;
    }
  }
}

// Items that do not convert are reported by the list check; these are the
// readable ones that make no sense as speeds.
void SpeedWarnings(const TProfileFile& file, const TFanModel& model, const std::string& name,
                   std::vector<std::string>& warnings) {
  const auto value = file.Read(name, "Speed");
  if (!value) return;
  std::vector<std::string> items;
  SplitStrings(*value, ',', items);
  // before holds the last parseable item, so unreadable items are skipped without breaking the
  // comparison. For example, "100,x,90" reports "Speed item 3 (90) does not increase".
  std::optional<int> before;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto speed = TryStrToInt(items[i]);
    if (!speed) continue;
    const std::string item = "Speed item " + std::to_string(i + 1) + " (" + std::to_string(*speed) + ")";
    // One item can get two warnings; for example, 0 after 500 is both "not a speed" and "does not
    // increase".
    if (*speed <= 0) warnings.push_back(item + " is not a speed");
    else if (*speed > model.MaxSpeed)
      warnings.push_back(item + " is above the highest allowed speed " + std::to_string(model.MaxSpeed) + " rpm");
    if (before && *speed <= *before) warnings.push_back(item + " does not increase");
    before = speed;
  }
}

}  // namespace

std::vector<TCatalogueWarning> CatalogueWarnings(const TProfileFile& file) {
  std::vector<TCatalogueWarning> warnings;
  HeaderWarnings(file, warnings);
  const auto& sections = file.Sections();
  // Each section is compared with all earlier ones. Only the later duplicate is reported, once,
  // naming the first earlier match.
  for (std::size_t i = 0; i < sections.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (SameText(sections[i].Name, sections[j].Name)) {
        warnings.push_back({std::string(sections[i].Name), "the section name repeats [" + std::string(sections[j].Name) +
                                                               "] (letter case aside): this section is never read"});
        break;
      }
    }
    const auto& entries = sections[i].Entries;
    // Keys are checked the same way within a section, so a key written three times gives two
    // warnings.
    for (std::size_t k = 0; k < entries.size(); ++k) {
      for (std::size_t j = 0; j < k; ++j) {
        if (SameText(entries[k].Key, entries[j].Key)) {
          warnings.push_back(
              {std::string(sections[i].Name), "key " + std::string(entries[k].Key) + " repeats: only the first is read"});
          break;
        }
      }
    }
  }
  return warnings;
}

std::vector<std::string> ModelWarnings(const TProfileFile& file, const TFan& fan, const std::string& model) {
  std::vector<std::string> warnings;
  const TFanModel& data = fan.ModelData;
  // A Model list gives diameter, speeds and nominal flow; the keys are then not
  // read. A rejected list is a fault of its own.
  std::vector<std::string> list;
  // The default "" means an absent Model key gives an empty list, which sends the check down the
  // per-key path.
  SplitStrings(file.ReadString(model, "Model", ""), ',', list);
  if (list.empty()) KeyDefaultWarnings(file, data, model, warnings);
  else if (fan.Status == fsReady && list.size() >= 7) NominalFlowWarning("Model nominal flow", list[6], data, warnings);
  // Drive and Spectrum are read beside a Model list as without one.
  for (const auto& fault : OptionalKeyFaults(file, model)) warnings.push_back(fault);
  // The flow order and speed checks run whether or not a Model list is present.
  FlowOrderWarnings(data, warnings);
  SpeedWarnings(file, data, model, warnings);
  return warnings;
}

TCurveFindings ReferenceCurveFindings(TFan& fan) {
  TCurveFindings findings;
  // The data flows are copied here, and fan itself is passed by non-const reference to
  // ReferenceDutyPoint below.
  const std::vector<double> flows = fan.ModelData.Qa;
  double highest = 0, highestAt = 0;
  for (std::size_t i = 0; i < flows.size(); ++i) {
    // Evaluates each data flow and the midpoint to the next one; the last flow is evaluated twice.
    // For example, flows {1, 2, 4} are read at 1, 1.5, 2, 3, 4 and 4.
    for (const double flow : {flows[i], i + 1 < flows.size() ? 0.5 * (flows[i] + flows[i + 1]) : flows[i]}) {
      const TDutyPoint point = ReferenceDutyPoint(fan, flow);
      // The first point that cannot be computed ends the scan with one fault and no warnings, even
      // if an efficiency above 100 % was already seen.
      if (!point.Computed) {
        findings.Faults.push_back("figures beyond the range of numbers at " + RoundTripNumber(flow) +
                                  " m³/s: " + StatusText(fsDataError));
        return findings;
      }
      if (point.DutyEfficiency > highest) {
        highest = point.DutyEfficiency;
        highestAt = flow;
      }
    }
  }
  // Only the highest efficiency and the flow where it occurs are reported, as one warning.
  if (highest > 100)
    findings.Warnings.push_back(Format("fan efficiency reaches %0.0f %% at %s m³/s (above 100 %%)", highest,
                                       RoundTripNumber(highestAt)));
  return findings;
}

}  // namespace tarvex
