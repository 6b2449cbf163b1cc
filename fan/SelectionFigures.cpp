/*
 * Works out the figures and warnings of a duty point on the loaded fan and wraps them into a
 * selection. JudgingFigures fills the part that judges and orders selections. SelectionFigures
 * starts from that part, adds the static FEI, motor, duty flow ratio, sound and specific fan
 * power, and passes them to SelectionWarnings as a TWarningFacts. The Solve, Browse and Find calls
 * run the site-air duty solve first, which can change the fan's status, and then attach figures.
 */
#include "fan/SelectionFigures.h"

#include <cmath>
#include <stdexcept>

#include "fan/AirAtSite.h"
#include "fan/CurveFeatures.h"
#include "fan/FanEnergyIndex.h"
#include "fan/MotorRating.h"
#include "fan/SettingRanges.h"

namespace tarvex {

namespace {

// The duty flow carried to the reference speed; none without speeds.
std::optional<double> ReferredFlow(const TFanModel& model, const TDutyPoint& point) {
  // Written as !(x > 0) so that a zero, negative or NaN speed gives none. Example: reference 1450
  // rpm and duty 2 m³/s at 1160 rpm give 1450 × 2 / 1160 = 2.5 m³/s.
  if (!(model.RefSpeed > 0) || !(point.DutySpeed > 0)) return std::nullopt;
  return model.RefSpeed * point.DutyFlow / point.DutySpeed;
}

// num / den; none when either is missing, den is not positive or the
// quotient is not a number.
std::optional<double> Quotient(std::optional<double> num, std::optional<double> den) {
  // The test !(*den > 0) also rejects a NaN denominator, and the finiteness test catches an
  // infinite or NaN numerator and an overflowing quotient.
  if (!num || !den || !(*den > 0) || !std::isfinite(*num / *den)) return std::nullopt;
  return *num / *den;
}

TSelection WithFigures(const TFan& fan, const TDutyPoint& point, const TSelectionOptions& options, int index = -1) {
  TSelection selection{point, std::nullopt, index};
  // Figures stay none unless the model is valid and the solve computed the point, so callers must
  // check before reading them; Index keeps -1 for Solve and Browse.
  if (fan.ModelValid && point.Computed) selection.Figures = SelectionFigures(fan, point, options);
  return selection;
}

}  // namespace

void CheckSelectionOptions(const TSelectionOptions& options) {
  // The site density is checked only when it is given, and the first failing check throws, so
  // later options go unchecked.
  if (options.SiteDensity) CheckedAirDensity(*options.SiteDensity);
  CheckInRange(options.MotorMarginPercent, kMotorMarginRange, "Motor margin (%)");
  CheckInRange(options.MinFei, kMinFeiRange, "Minimum FEI");
  CheckSoundOptions(options.Sound);
}

TSelectionFigures JudgingFigures(const TFan& fan, const TDutyPoint& point, const TSelectionOptions& options,
                                 TJudgedFigures judged) {
  const TFanModel& model = fan.ModelData;
  const TAirDensities air = DutyAir(fan, options.SiteDensity);
  TSelectionFigures figures;
  figures.AirDensity = air.Site;
  figures.CatalogueDensity = air.Catalogue;
  figures.FeiTotal = FanEnergyIndex(point.DutyFlow, point.DutyPTotal, air.Site, point.DutyPower, TFeiBasis::Total);
  figures.SpeedFraction = Quotient(point.DutySpeed, model.MaxSpeed);
  // A duty the engine moved to a speed limit is its status's fault already.
  figures.SpeedLimit = fan.Status == fsReady ? DutySpeedLimit(model, point.DutySpeed, point.RootSpeed)
                                             : SpeedLimitOf(model, point.DutySpeed);
  const auto referred = ReferredFlow(model, point);
  const auto peak = PeakPressureFlow(fan);
  // False when either flow is missing, and a duty exactly at the peak flow is not left of it.
  figures.LeftOfPressurePeak = referred && peak && *referred < *peak;
  if (judged.Ecodesign) figures.Ecodesign = Ecodesign(fan, options.Category);
  if (figures.FeiTotal) figures.FeiMeets = *figures.FeiTotal >= options.MinFei;
  // None when either flow is missing or the best-efficiency flow is not positive.
  if (judged.BepFlowRatio) figures.BepFlowRatio = Quotient(ReferredFlow(model, point), BestEfficiencyFlow(fan));
  return figures;
}

TSelectionFigures SelectionFigures(const TFan& fan, const TDutyPoint& point, const TSelectionOptions& options) {
  const TFanModel& model = fan.ModelData;
  // The default TJudgedFigures asks for both the ecodesign verdict and the BEP flow ratio, so
  // every judging figure is filled here and reused below.
  TSelectionFigures figures = JudgingFigures(fan, point, options);
  figures.FeiStatic = FanEnergyIndex(point.DutyFlow, point.DutyPStatic, figures.AirDensity, point.DutyPower,
                                     TFeiBasis::Static);
  figures.MotorKw = MotorRating(point.DutyPower, options.MotorMarginPercent);
  // The fan laws move the flow with the speed, so a speed raised from the
  // solved one moves the flow by the same ratio.
  figures.DutyFlowRatio = Quotient(point.DutySpeed, point.RootSpeed);
  // Needs MotorKw from the line above, and Sfp below reads Motor.ElectricInput, so these three
  // lines must keep their order.
  figures.Motor = MotorData(fan.Header, model, point.DutyPower, figures.MotorKw);
  figures.Sfp = SpecificFanPower(figures.Motor.ElectricInput, point.DutyFlow);
  figures.Sound = OctaveSound(point.DutySoundPower, point.DutySpeed, fan.Header.Kind, model.Spectrum, options.Sound);

  // The facts reuse figures already computed, so this block must follow them; flows are referred
  // to the reference speed to match the catalogue points.
  TWarningFacts facts;
  facts.ReferredFlow = ReferredFlow(model, point);
  facts.PeakPressureFlow = PeakPressureFlow(fan);
  facts.MinDataFlow = fan.MinFlow();
  facts.MaxDataFlow = fan.MaxFlow();
  facts.SpeedFraction = figures.SpeedFraction;
  facts.SpeedLimit = figures.SpeedLimit;
  facts.Speed = point.DutySpeed;
  facts.DutyFlowRatio = figures.DutyFlowRatio;
  facts.ListedSpeed = model.HasSpeeds && !model.Speeds.empty();
  facts.BepFlowRatio = figures.BepFlowRatio;
  facts.FeiTotal = figures.FeiTotal;
  facts.MinFei = options.MinFei;
  facts.HighestEfficiency = HighestPointEfficiency(fan);
  facts.MotorDemand = MotorDemand(point.DutyPower, options.MotorMarginPercent);
  facts.MotorKw = figures.MotorKw;
  figures.Warnings = SelectionWarnings(facts);
  return figures;
}

bool SelectionReady(int status, const std::optional<TSelectionFigures>& figures) {
  // A selection without figures counts as within the limits, so then only the engine status
  // decides.
  return status == fsReady && !BeyondSpeedLimits(figures);
}

bool BeyondSpeedLimits(const std::optional<TSelectionFigures>& figures) {
  return figures && figures->SpeedLimit != TSpeedLimit::Within;
}

std::string SelectionStatusText(int status, const std::optional<TSelectionFigures>& figures) {
  if (status == fsReady && BeyondSpeedLimits(figures))
    return SpeedLimitText(figures->SpeedLimit);
  return StatusText(status);
}

TSelection SolveSelection(TFan& fan, double flow, double pressure, const TSelectionOptions& options) {
  return WithFigures(fan, SolveSiteDutyPoint(fan, flow, pressure, options.SiteDensity), options);
}

TSelection BrowseSelection(TFan& fan, const TSelectionOptions& options) {
  return WithFigures(fan, BrowseSiteDutyPoint(fan, options.SiteDensity), options);
}

TSelection FindSelection(TFan& fan, double flow, double pressure, const TSelectionOptions& options) {
  const TFindResult found = FindSiteDutyPoint(fan, flow, pressure, options.SiteDensity);
  return WithFigures(fan, found.Point, options, found.Index);
}

}  // namespace tarvex
