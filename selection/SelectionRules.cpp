/*
 * Maps each TBestBy rule to its project-file name, user text, column heading and search order
 * through one table. It also reads the figure that a rule compares from a model answer, and judges
 * answers against the rules turned into search filters. BrokenRule and BreaksRule share
 * FirstBrokenRule, so both check the limits, then the speed limits, then ecodesign, in that order,
 * and stop at the first rule broken.
 */
#include "selection/SelectionRules.h"

#include <string_view>

#include "fan/FanSet.h"

namespace tarvex {

namespace {

struct TBestByWords {
  TBestBy By;
  const char* Name;
  const char* Text;
  const char* Heading;
  TSearchOrder Order;
};

// WordsOf indexes these rows by the enum value, so they must stay in the order of TBestBy's
// enumerators.
constexpr TBestByWords kWords[] = {
    {TBestBy::LowestPower, "lowest-power", "Lowest shaft power", "Shaft power (kW)", TSearchOrder::Power},
    {TBestBy::HighestEfficiency, "highest-efficiency", "Highest efficiency", "Efficiency (%)",
     TSearchOrder::Efficiency},
    {TBestBy::NearestBep, "nearest-bep", "Nearest the best-efficiency flow", "Flow / best-efficiency flow",
     TSearchOrder::Bep},
    {TBestBy::LowestLwA, "lowest-lwa", "Lowest LwA", "Sound (dB)", TSearchOrder::Sound},
    {TBestBy::NominalFlow, "nominal-flow", "The catalogue's rule (nominal flow)", "Deviation",
     TSearchOrder::Deviation},
};

const TBestByWords& WordsOf(TBestBy by) { return kWords[static_cast<int>(by)]; }

}  // namespace

const char* BestByName(TBestBy by) { return WordsOf(by).Name; }
const char* BestByText(TBestBy by) { return WordsOf(by).Text; }
const char* BestByHeading(TBestBy by) { return WordsOf(by).Heading; }
TSearchOrder BestByOrder(TBestBy by) { return WordsOf(by).Order; }

std::optional<double> BestByFigure(const TModelAnswer& answer, TBestBy by, int running) {
  if (!answer.Point.Computed) return std::nullopt;
  const TDutyPoint& p = answer.Point;
  switch (by) {
    // Power is multiplied by the running count, so two fans at 3.1 kW each compare as 6.2 kW.
    // Efficiency is per fan.
    case TBestBy::LowestPower: return running * p.DutyPower;
    case TBestBy::HighestEfficiency: return p.DutyEfficiency;
    case TBestBy::NearestBep: return answer.Figures ? answer.Figures->BepFlowRatio : std::nullopt;
    // Sound is combined for the running fans by SetSoundPower rather than multiplied.
    case TBestBy::LowestLwA: return SetSoundPower(p.DutySoundPower, running);
    case TBestBy::NominalFlow: return answer.Deviation;
  }
  // Reached only for a value outside the enumerators.
  return std::nullopt;
}

// Exact, case-sensitive match on the project-file names; an unknown name gives nullopt. The name
// must point to a valid C string.
std::optional<TBestBy> BestByFromName(const char* name) {
  for (const TBestByWords& words : kWords)
    if (std::string_view(name) == words.Name) return words.By;
  return std::nullopt;
}

TSearchFilters RuleFilters(const TSelectionRules& rules, double minFei) {
  TSearchFilters filters;
  filters.MaxSound = rules.MaxLwA;
  filters.MinEfficiency = rules.MinEfficiency;
  // minFei comes in separately because TSelectionRules holds no FEI limit.
  filters.MinFei = minFei;
  filters.MaxSpeedFraction = rules.MaxSpeedFraction;
  filters.EcodesignPass = rules.EcodesignRequired;
  return filters;
}

namespace {

enum class TBrokenRule { None, Limit, SpeedLimits, Ecodesign };

TBrokenRule FirstBrokenRule(const TModelAnswer& answer, const TSearchFilters& filters) {
  if (!PassesLimits(answer, filters)) return TBrokenRule::Limit;
  if (BeyondSpeedLimits(answer.Figures)) return TBrokenRule::SpeedLimits;
  // An answer without figures passes the ecodesign rule.
  if (filters.EcodesignPass && answer.Figures && answer.Figures->Ecodesign.Verdict != TEcodesignVerdict::Meets)
    return TBrokenRule::Ecodesign;
  return TBrokenRule::None;
}

}  // namespace

std::string BrokenRule(const TModelAnswer& answer, const TSearchFilters& filters) {
  switch (FirstBrokenRule(answer, filters)) {
    case TBrokenRule::None: return "";
    case TBrokenRule::Limit: return PassedLimit(answer, filters);
    case TBrokenRule::SpeedLimits: return SelectionStatusText(answer.Status, answer.Figures);
    case TBrokenRule::Ecodesign:
      return std::string("ecodesign ") + EcodesignVerdictText(answer.Figures->Ecodesign.Verdict) +
             ", a pass required";
  }
  return "";
}

TJudgedFigures JudgedFiguresOf(const TSelectionRules& rules) {
  // The ecodesign verdict is judged only when required, and the BEP flow ratio only when the rule
  // is NearestBep.
  return {rules.EcodesignRequired, rules.BestBy == TBestBy::NearestBep};
}

bool BreaksRule(const TModelAnswer& answer, const TSearchFilters& filters) {
  return FirstBrokenRule(answer, filters) != TBrokenRule::None;
}

}  // namespace tarvex
