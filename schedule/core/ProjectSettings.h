#pragma once
// What a project says about every one of its rows: who and what it is for,
// the electric supply, where its sound pressure levels are given and the FEI
// limit of the energy code it is designed to, the year its fans run and
// what their energy costs.
#include <string>

#include "fan/LoadProfile.h"
#include "fan/OctaveSound.h"
#include "selection/SelectionRules.h"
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

struct TProjectSettings {
  std::string Supply = "400 V 3~ 50 Hz";
  TSoundOptions Sound;     // distance 1.5 m, hemisphere
  double FeiLimit = 1.00;  // ASHRAE 90.1 / IECC: the least FEI at the duty; a rule of the choice too
  TSelectionRules Rules;   // the other rules of the choice
  TLoadProfile Profile = DefaultLoadProfile();  // the rows' hours at part load, unless a row has its own
  TEnergyPrice Price;                           // of the energy the fans use
  bool operator==(const TProjectSettings&) const = default;
};

}  // namespace tarvex
