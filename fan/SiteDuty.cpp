/*
 * Moves duty points between the catalogue's air and the site's by scaling pressures and shaft
 * power with the density ratio. Solve and Find convert the site pressure to catalogue air, run the
 * catalogue solve, then scale the resulting point back to site air. Without a site density, both
 * densities are the header's and the ratio is exactly 1.
 */
#include "fan/SiteDuty.h"

namespace tarvex {

namespace {

// Site density over catalogue density; exactly 1 in the catalogue's own air.
double SiteRatio(const TAirDensities& air) { return air.Site == air.Catalogue ? 1 : air.Site / air.Catalogue; }

// The point scaled to site air; a data error when a site density was given
// but the catalogue's density cannot be referred to.
TDutyPoint AtSiteAir(TFan& fan, const TDutyPoint& point, std::optional<double> siteDensity) {
  const TAirDensities air = DutyAir(fan, siteDensity);
  // Only a computed point with a given site density is marked as a data error; the point is still
  // scaled and returned.
  if (siteDensity && !(air.Catalogue > 0) && point.Computed) fan.Status = fsDataError;
  return ToSiteAir(point, air);
}

}  // namespace

TAirDensities DutyAir(const TFan& fan, std::optional<double> siteDensity) {
  return {fan.Header.Density, siteDensity.value_or(fan.Header.Density)};
}

// Example: with site air at 1.0 and catalogue air at 1.2 kg/m³, 300 Pa at site gives 300 / (1.0 /
// 1.2) = 360 Pa in catalogue air.
double ToCatalogueAir(double sitePressure, const TAirDensities& air) { return sitePressure / SiteRatio(air); }

double ToSiteAir(double cataloguePressure, const TAirDensities& air) { return cataloguePressure * SiteRatio(air); }

// Flow and speed are left as they are; only the three pressures and the power scale.
TDutyPoint ToSiteAir(TDutyPoint point, const TAirDensities& air) {
  const double ratio = SiteRatio(air);
  point.DutyPStatic *= ratio;
  point.DutyPDynamic *= ratio;
  point.DutyPTotal *= ratio;
  point.DutyPower *= ratio;
  return point;
}

TDutyPoint SolveSiteDutyPoint(TFan& fan, double flow, double sitePressure, std::optional<double> siteDensity,
                              TSpeedSolve* solve) {
  const double pressure = ToCatalogueAir(sitePressure, DutyAir(fan, siteDensity));
  return AtSiteAir(fan, SolveDutyPoint(fan, flow, pressure, solve), siteDensity);
}

TDutyPoint BrowseSiteDutyPoint(TFan& fan, std::optional<double> siteDensity) {
  return AtSiteAir(fan, BrowseDutyPoint(fan), siteDensity);
}

std::optional<double> SitePressureAtSpeed(TFan& fan, double flow, double speed, std::optional<double> siteDensity) {
  const auto pressure = PressureAtSpeed(fan, flow, speed);
  if (!pressure) return std::nullopt;
  return *pressure * SiteRatio(DutyAir(fan, siteDensity));
}

TFindResult FindSiteDutyPoint(TFan& fan, double flow, double sitePressure, std::optional<double> siteDensity) {
  const double pressure = ToCatalogueAir(sitePressure, DutyAir(fan, siteDensity));
  TFindResult result = FindDutyPoint(fan, flow, pressure);
  result.Point = AtSiteAir(fan, result.Point, siteDensity);
  return result;
}

}  // namespace tarvex
