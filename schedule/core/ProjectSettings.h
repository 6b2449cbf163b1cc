#pragma once
// What a project says about every one of its rows: who and what it is for,
// the electric supply, where its sound pressure levels are given, the region
// whose verdicts it shows and their limits (the FEI's of the energy code, the
// specific fan power class), the paper of its datasheets, the year its fans
// run and what their energy costs.
#include <optional>
#include <string>

#include "fan/LoadProfile.h"
#include "fan/OctaveSound.h"
#include "selection/SelectionRules.h"
#include "selection/Region.h"
#include "selection/SystemOutput.h"

namespace tarvex {

// The names a submittal carries on every page.
struct TProjectIdentity {
  std::string Number;
  std::string Client;
  std::string Site;
  std::string Engineer;
  std::string Checker;
  std::string Revision;
  std::string RevisionDate;  // as the engineer writes it, e.g. "2026-12-17"
  bool operator==(const TProjectIdentity&) const = default;
};

enum class TPaperSize { A4, Letter };

struct TProjectSettings {
  std::string Supply = "400 V 3~ 50 Hz";
  TSoundOptions Sound;     // distance 1.5 m, hemisphere
  double FeiLimit = 1.00;  // ASHRAE 90.1 / IECC: the least FEI at the duty; a rule of the choice too
  TSelectionRules Rules;   // the other rules of the choice
  TLoadProfile Profile = DefaultLoadProfile();  // the rows' hours at part load, unless a row has its own
  TEnergyPrice Price;                           // of the energy the fans use
  // None: a project from before regions, which shows the ecodesign and FEI
  // verdicts both, as it always did.
  std::optional<TRegion> Region;
  std::optional<int> SfpLimitClass;  // 0..kHighestSfpClass: the highest class the fans may reach
  TPaperSize Paper = TPaperSize::A4;             // of the datasheets
  bool operator==(const TProjectSettings&) const = default;
};

}  // namespace tarvex
