/*
 * Turns the facts of a selection into coded warnings, checked in a fixed order; a check whose
 * optional fact is none adds nothing.
 */
#include "fan/SelectionWarnings.h"

#include <cmath>

#include "common/Format.h"
#include "common/Translate.h"

namespace tarvex {

std::vector<TSelectionWarning> SelectionWarnings(const TWarningFacts& facts) {
  std::vector<TSelectionWarning> warnings;
  const auto warn = [&warnings](const char* code, std::string text) { warnings.push_back({code, std::move(text)}); };
  const auto& flow = facts.ReferredFlow;
  // The bound is inclusive: with the peak at 2.0 m³/s, any referred flow up to 2.2 m³/s warns.
  if (flow && facts.PeakPressureFlow && *flow <= 1.1 * *facts.PeakPressureFlow)
    warn(kWarnNearStall, Tx("Warnings", "Near stall: the flow is close to or left of the peak of the pressure curve"));
  // At most one speed warning is raised. High speed is warned of only within the limits; for
  // example, a fraction of 0.93 prints as 93 %.
  if (facts.SpeedLimit == TSpeedLimit::AboveMax) warn(kWarnAboveMaxSpeed, SpeedLimitText(facts.SpeedLimit));
  else if (facts.SpeedLimit == TSpeedLimit::BelowMin) warn(kWarnBelowMinSpeed, SpeedLimitText(facts.SpeedLimit));
  else if (facts.SpeedFraction && *facts.SpeedFraction > 0.9)
    warn(kWarnHighSpeed, Format(Tx("Warnings", "Speed is %0.0f %% of the fan's maximum"), 100 * *facts.SpeedFraction));
  if (facts.DutyFlowRatio && *facts.DutyFlowRatio > 1.05)
    warn(kWarnOverDuty,
         Format(facts.ListedSpeed ? Tx("Warnings", "Delivers %0.0f %% of the duty flow at the listed speed %0.0f rpm")
                                  : Tx("Warnings", "Delivers %0.0f %% of the duty flow at %0.0f rpm"),
                100 * *facts.DutyFlowRatio, facts.Speed));
  // A ratio of 0.75 lies 0.25 from 1, so it warns as 75 %.
  if (facts.BepFlowRatio && std::abs(*facts.BepFlowRatio - 1) > 0.2)
    warn(kWarnOffBep,
         Format(Tx("Warnings", "Flow is %0.0f %% of the best-efficiency flow"), 100 * *facts.BepFlowRatio));
  if (facts.FeiTotal && *facts.FeiTotal < facts.MinFei)
    warn(kWarnLowFei, Format(Tx("Warnings", "FEI %0.2f is below the limit of %0.2f"), *facts.FeiTotal, facts.MinFei));
  if (facts.HighestEfficiency && *facts.HighestEfficiency > 100)
    warn(kWarnEfficiencyOver100, Format(Tx("Warnings", "Catalogue data give an efficiency of %0.0f %%, above 100 %%"),
                                        *facts.HighestEfficiency));
  // Both data bounds are inclusive, so a flow equal to the first or last point does not warn.
  if (flow && !(facts.MinDataFlow <= *flow && *flow <= facts.MaxDataFlow))
    warn(kWarnFlowOutsideData, Tx("Warnings", "Flow lies outside the catalogue data at this speed"));
  // A zero demand means no shaft power, so a missing rating then raises nothing.
  if (!facts.MotorKw && facts.MotorDemand > 0)
    warn(kWarnNoStandardMotor,
         Format(Tx("Warnings", "No standard motor: %0.1f kW needed, above 500 kW"), facts.MotorDemand));
  return warnings;
}

}  // namespace tarvex
