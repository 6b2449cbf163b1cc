/*
 * Filters and orders model answers for search. kOrders is the one table used both to read an
 * order's name and to list the names. FirstFailedFilter checks five figure limits in a fixed
 * order; PassedLimit, PassesLimits and LeftOutReason all build on it. SortKept puts kept results
 * (those with an empty Reason) first. KeepBestResults then cuts the list at the limit, while
 * OrderResults keeps every result and gives a reason to the kept ones past the limit.
 */
#include "selection/Search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "common/Format.h"
#include "platform/FileSearch.h"
#include "platform/FileSystem.h"
#include "fan/FanSet.h"

namespace tarvex {

namespace {

// The table's order is the order that SearchOrderNames lists the names in.
constexpr std::pair<const char*, TSearchOrder> kOrders[] = {
    {"power", TSearchOrder::Power}, {"efficiency", TSearchOrder::Efficiency}, {"fei", TSearchOrder::Fei},
    {"sound", TSearchOrder::Sound}, {"speed", TSearchOrder::Speed},           {"deviation", TSearchOrder::Deviation},
    {"bep", TSearchOrder::Bep},
};

// A filter on one figure: a maximum or a minimum.
struct TFilter {
  // What names the figure in the reason text, and Value is the answer's figure.
  const char* What;
  std::optional<double> Value, Limit;
  // True means the figure must be at most Limit; false means at least Limit. A NaN figure fails
  // either way because the comparison is negated.
  bool Maximum;
  const char* ValueFormat;

  // A limit is set and the figure is not known or beyond it.
  bool Fails() const { return Limit && (!Value || !(Maximum ? *Value <= *Limit : *Value >= *Limit)); }
  // Called only after Fails, which requires Limit to be set. Sound 81.4 against a limit of 75
  // gives "sound 81.4 dB above the limit of 75".
  std::string Reason() const {
    if (!Value) return std::string(What) + " not known";
    return Format("%s %s %s the limit of %g", What, Format(ValueFormat, *Value), Maximum ? "above" : "below", *Limit);
  }
};

// The first filter that the answer's figures fail, the later ones left
// unjudged; none when it passes them all.
std::optional<TFilter> FirstFailedFilter(const TModelAnswer& answer, const TSearchFilters& filters) {
  // FEI and speed fraction come from Figures and are unknown when it is absent. An answer without
  // figures therefore fails any limit on them as "not known".
  const TDutyPoint& p = answer.Point;
  const std::optional<TSelectionFigures>& f = answer.Figures;
  // When several limits fail, this order decides which one is reported.
  const TFilter filtered[] = {
      {"sound", p.DutySoundPower, filters.MaxSound, true, "%0.1f dB"},
      {"efficiency", p.DutyEfficiency, filters.MinEfficiency, false, "%0.1f %%"},
      {"FEI", f ? f->FeiTotal : std::nullopt, filters.MinFei, false, "%0.2f"},
      {"speed fraction", f ? f->SpeedFraction : std::nullopt, filters.MaxSpeedFraction, true, "%0.3f"},
      {"power", p.DutyPower, filters.MaxPower, true, "%0.2f kW"},
  };
  for (const TFilter& filter : filtered)
    if (filter.Fails()) return filter;
  return std::nullopt;
}

}  // namespace

std::optional<TSearchOrder> SearchOrderNamed(std::string_view name) {
  for (const auto& [text, order] : kOrders)
    if (name == text) return order;
  return std::nullopt;
}

std::string SearchOrderNames() {
  std::string names;
  for (const auto& [text, order] : kOrders) names += (names.empty() ? "" : ", ") + std::string(text);
  return names;
}

// A path that is not an existing folder is added unchanged, even if nothing is there. Skipped
// entries come after the .tfn files found, and any folder that cannot be listed is recorded under
// the path given.
TCatalogueFiles CatalogueFiles(const std::vector<std::string>& paths) {
  TCatalogueFiles found;
  for (const auto& path : paths) {
    if (!DirectoryExists(path)) {
      found.Files.push_back(path);
      continue;
    }
    TSkippedEntries skipped;
    FindFiles(IncludeTrailingSlash(path), "*.tfn", found.Files, {}, false, &skipped);
    found.Files.insert(found.Files.end(), skipped.Others.begin(), skipped.Others.end());
    for (auto& [folder, reason] : skipped.UnlistedFolders) found.Unlisted.emplace_back(path, std::move(reason));
  }
  return found;
}

// Efficiency and FEI are negated so that higher sorts first: 78 % gives −78, which comes before
// −70. For bep, ratios of 0.9 and 1.1 both give 0.1. A missing FEI or BEP ratio gives infinity,
// which sorts last.
double OrderKey(const TModelAnswer& answer, TSearchOrder order, int running) {
  const TDutyPoint& p = answer.Point;
  constexpr double kLast = std::numeric_limits<double>::infinity();
  const std::optional<TSelectionFigures>& f = answer.Figures;
  switch (order) {
    case TSearchOrder::Power: return running * p.DutyPower;
    case TSearchOrder::Efficiency: return -p.DutyEfficiency;
    case TSearchOrder::Fei: return f && f->FeiTotal ? -*f->FeiTotal : kLast;
    case TSearchOrder::Sound: return SetSoundPower(p.DutySoundPower, running);
    case TSearchOrder::Speed: return p.DutySpeed;
    case TSearchOrder::Deviation: return answer.Deviation;
    case TSearchOrder::Bep: return f && f->BepFlowRatio ? std::abs(*f->BepFlowRatio - 1) : kLast;
  }
  return kLast;
}

std::string PassedLimit(const TModelAnswer& answer, const TSearchFilters& filters) {
  const auto failed = FirstFailedFilter(answer, filters);
  return failed ? failed->Reason() : "";
}

bool PassesLimits(const TModelAnswer& answer, const TSearchFilters& filters) {
  return !FirstFailedFilter(answer, filters);
}

// The status check comes first, so an answer that is not Ready, or lacks a point or figures,
// reports its status and never a filter. Ecodesign is judged last, and only when EcodesignPass is
// set.
std::string LeftOutReason(const TModelAnswer& answer, const TSearchFilters& filters) {
  if (answer.Status != fsReady || !answer.Point.Computed || !answer.Figures) return ModelStatusText(answer);
  if (std::string reason = PassedLimit(answer, filters); !reason.empty()) return reason;
  const TSelectionFigures& f = *answer.Figures;
  if (filters.EcodesignPass && f.Ecodesign.Verdict != TEcodesignVerdict::Meets)
    return std::string("ecodesign ") + EcodesignVerdictText(f.Ecodesign.Verdict) + " (--ecodesign-pass)";
  return "";
}

namespace {

// Puts the kept results first, best first by the order (stable), and returns
// the end of them.
std::vector<TSearchResult>::iterator SortKept(std::vector<TSearchResult>& results, TSearchOrder order) {
  // Stable, so kept results stay in search order before sorting, and rejected ones stay in search
  // order after them.
  const auto rest = std::stable_partition(results.begin(), results.end(),
                                          [](const TSearchResult& r) { return r.Reason.empty(); });
  // A model beyond its speed limits never goes ahead of one within them.
  std::stable_sort(results.begin(), rest, [order](const TSearchResult& a, const TSearchResult& b) {
    // The pair compares the speed-limit flag first, and false sorts before true. The order key
    // decides only among results that share that flag.
    return std::pair(BeyondSpeedLimits(a.Answer.Figures), OrderKey(a.Answer, order)) <
           std::pair(BeyondSpeedLimits(b.Answer.Figures), OrderKey(b.Answer, order));
  });
  return rest;
}

}  // namespace

void KeepBestResults(std::vector<TSearchResult>& results, TSearchOrder order, std::size_t limit) {
  const auto rest = SortKept(results, order);
  // Also erases every rejected result. With 10 kept and a limit of 3, three remain; with a limit
  // of 20, all ten remain; a limit of 0 empties the list.
  results.erase(results.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(limit, rest - results.begin())),
                results.end());
}

void OrderResults(std::vector<TSearchResult>& results, TSearchOrder order, std::size_t limit) {
  const auto rest = SortKept(results, order);
  // Every result is kept. With 5 kept and a limit of 2, the kept results at positions 2 to 4 get
  // "beyond --limit 2", while rejected ones keep their own reasons.
  for (auto it = results.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(limit, rest - results.begin()));
       it != rest; ++it)
    it->Reason = Format("beyond --limit %d", static_cast<int>(limit));
}

}  // namespace tarvex
