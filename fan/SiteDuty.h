#pragma once
// A duty in the air of its site. The catalogue's curves hold at its density;
// at one speed and flow, pressures and shaft power scale with the density,
// flow, efficiency and sound power do not. So a site duty's pressure is
// referred to the catalogue's density, solved on the catalogue's curves, and
// the pressures and shaft power found are scaled back to the site's density.
//
// Without a site density every figure is that of the catalogue's air,
// unchanged to the last bit.
#include <optional>

#include "fan/OperatingPoint.h"

namespace tarvex {

struct TAirDensities {
  double Catalogue = 0;  // kg/m³, the density the catalogue's curves hold at
  double Site = 0;       // kg/m³, the density of the duty's air
};

// The catalogue's density and the site's: the one given, or the catalogue's
// own when none is given.
TAirDensities DutyAir(const TFan& fan, std::optional<double> siteDensity);

// A site pressure referred to the catalogue's density.
double ToCatalogueAir(double sitePressure, const TAirDensities& air);
// A pressure in the catalogue's air carried to the site's density.
double ToSiteAir(double cataloguePressure, const TAirDensities& air);

// The operating point's static, dynamic and total pressure and shaft power
// scaled to the site's density.
TDutyPoint ToSiteAir(TDutyPoint point, const TAirDensities& air);

// SolveDutyPoint, BrowseDutyPoint, PressureAtSpeed and FindDutyPoint for a
// duty in site air. A site density with a catalogue density that is not
// positive cannot be referred: the fan's Status becomes "Data error".
TDutyPoint SolveSiteDutyPoint(TFan& fan, double flow, double sitePressure, std::optional<double> siteDensity,
                              TSpeedSolve* solve = nullptr);
TDutyPoint BrowseSiteDutyPoint(TFan& fan, std::optional<double> siteDensity);
std::optional<double> SitePressureAtSpeed(TFan& fan, double flow, double speed, std::optional<double> siteDensity);
TFindResult FindSiteDutyPoint(TFan& fan, double flow, double sitePressure, std::optional<double> siteDensity);

}  // namespace tarvex
