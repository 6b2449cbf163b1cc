#pragma once
// The engineer's rules for choosing a fan automatically: limits a model must
// keep to at the duty, and the figure by which the best of those that keep
// to them is chosen. The least FEI is not here: it is the selection options'
// MinFei, which the FEI verdict and warning judge by too.
#include <optional>
#include <string>

#include "fan/SettingRanges.h"
#include "selection/Search.h"

namespace tarvex {

// What makes one model better than another.
enum class TBestBy {
  LowestPower,        // least shaft power at the duty
  HighestEfficiency,  // highest efficiency at the duty
  NearestBep,         // duty flow nearest the best-efficiency flow
  LowestLwA,          // lowest A-weighted sound power
  NominalFlow,        // the catalogue's rule: the model search's least deviation
};
inline constexpr TBestBy kBestBys[] = {TBestBy::LowestPower, TBestBy::HighestEfficiency, TBestBy::NearestBep,
                                       TBestBy::LowestLwA, TBestBy::NominalFlow};

// "lowest-power", ...: the name in project files.
const char* BestByName(TBestBy by);
std::optional<TBestBy> BestByFromName(const char* name);
// "Lowest shaft power", ...: the name shown to the user.
const char* BestByText(TBestBy by);
// "Shaft power (kW)", ...: the heading of the figure the rule compares.
const char* BestByHeading(TBestBy by);
// The search order that ranks as the rule does.
TSearchOrder BestByOrder(TBestBy by);
// The figure of the answer that the rule compares (under BestByHeading);
// none when it is not known. With running fans sharing the duty, power and
// sound are the set's.
std::optional<double> BestByFigure(const TModelAnswer& answer, TBestBy by, int running = 1);

struct TSelectionRules {
  double MaxSpeedFraction = 1.00;      // of the model's MaxSpeed
  std::optional<double> MinEfficiency;  // %, at the duty
  std::optional<double> MaxLwA;         // dB(A), at the duty
  bool EcodesignRequired = false;       // the ecodesign verdict must be "meets"
  TBestBy BestBy = TBestBy::LowestPower;
  bool operator==(const TSelectionRules&) const = default;
};

// The values a rule may take.
inline constexpr TValueRange kMaxSpeedFractionRange{0.01, 10};
inline constexpr TValueRange kMinEfficiencyRange{0, 100};  // %
inline constexpr TValueRange kMaxLwARange{0, 300};         // dB(A)
inline constexpr TValueRange kMaxPowerRange{0, 1e6};       // kW

// The rules as search filters, with the least total FEI.
TSearchFilters RuleFilters(const TSelectionRules& rules, double minFei);
// The judging figures that the rules read, of those that only some read.
TJudgedFigures JudgedFiguresOf(const TSelectionRules& rules);

// The first rule the answer breaks, in words ("efficiency 61.0 % below the
// limit of 65"); a speed beyond the model's limits breaks one too. Empty when
// it keeps to every rule. The answer is one whose duty solved to Ready.
std::string BrokenRule(const TModelAnswer& answer, const TSearchFilters& filters);
// Whether it breaks one: BrokenRule is not empty, found without its words.
bool BreaksRule(const TModelAnswer& answer, const TSearchFilters& filters);

}  // namespace tarvex
