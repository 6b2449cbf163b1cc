#pragma once
// search: every model of many catalogues answering one duty, kept when it
// ends Ready and passes the filters, best first by the chosen order.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "selection/ModelChoice.h"

namespace tarvex {

// The orders a search can list its results in, by name: power, efficiency,
// fei, sound, speed, deviation, bep (duty flow nearest the best-efficiency
// flow).
enum class TSearchOrder { Power, Efficiency, Fei, Sound, Speed, Deviation, Bep };
std::optional<TSearchOrder> SearchOrderNamed(std::string_view name);
// "power, efficiency, ...": the names, for messages.
std::string SearchOrderNames();

// Limits a result must keep to; none: no limit.
struct TSearchFilters {
  std::optional<double> MaxSound;          // dB
  std::optional<double> MinEfficiency;     // %
  std::optional<double> MinFei;            // total FEI
  std::optional<double> MaxSpeedFraction;  // duty speed / MaxSpeed
  std::optional<double> MaxPower;          // kW, shaft power
  bool EcodesignPass = false;              // the ecodesign verdict must be "meets"
};

struct TSearchResult {
  std::string Catalogue;  // the catalogue file
  TModelAnswer Answer;
  std::string Reason;     // why it was left out; empty for a result kept
};

// The catalogue files of the paths given: a folder stands for its .tfn files
// (in name order, without regard to case) followed by the .tfn entries that
// are no file (a FIFO, a link that leads nowhere), so that opening them tells
// why they cannot be read; any other path stands for itself. A folder without
// catalogues adds nothing; one that cannot be listed goes to Unlisted with the
// reason.
struct TCatalogueFiles {
  std::vector<std::string> Files;
  std::vector<std::pair<std::string, std::string>> Unlisted;  // folder, reason
};
TCatalogueFiles CatalogueFiles(const std::vector<std::string>& paths);

// The answer's figure for the order, lower is better; a missing figure last.
// With running fans sharing the duty (the answer is one of them), power and
// sound are the set's.
double OrderKey(const TModelAnswer& answer, TSearchOrder order, int running = 1);

// The first limit of the filters that the figures of a Ready answer pass
// ("sound 81.4 dB above the limit of 75"); the ecodesign verdict is not
// judged here. Empty when none.
std::string PassedLimit(const TModelAnswer& answer, const TSearchFilters& filters);
// Whether it passes them all: PassedLimit is empty, found without its text.
bool PassesLimits(const TModelAnswer& answer, const TSearchFilters& filters);

// Why an answer is left out: its status when it is not Ready, or the first
// filter it fails; empty when it is kept.
std::string LeftOutReason(const TModelAnswer& answer, const TSearchFilters& filters);

// The results kept, best first by the order (equals in the order searched,
// those within their speed limits ahead of those beyond them),
// the first limit of them, then the others in the order searched; the kept
// ones beyond the limit are left out, with that as their reason.
void OrderResults(std::vector<TSearchResult>& results, TSearchOrder order, std::size_t limit);

// The results that OrderResults would list first, and only those: the kept
// ones within the limit, best first. Called on the results gathered so far,
// and again with more appended, it leaves what one call on all of them would:
// a search that lists only the kept results holds no more than the limit.
void KeepBestResults(std::vector<TSearchResult>& results, TSearchOrder order, std::size_t limit);

}  // namespace tarvex
