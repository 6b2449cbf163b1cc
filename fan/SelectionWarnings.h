#pragma once
// Warnings about a selected duty, each a stable code for scripts and a short
// text for people.
#include <optional>
#include <string>
#include <vector>

#include "fan/SpeedLimits.h"

namespace tarvex {

inline constexpr const char* kWarnNearStall = "near-stall";
inline constexpr const char* kWarnHighSpeed = "high-speed";
inline constexpr const char* kWarnAboveMaxSpeed = "above-max-speed";
inline constexpr const char* kWarnBelowMinSpeed = "below-min-speed";
inline constexpr const char* kWarnOverDuty = "over-duty";
inline constexpr const char* kWarnOffBep = "off-bep";
inline constexpr const char* kWarnLowFei = "low-fei";
inline constexpr const char* kWarnEfficiencyOver100 = "efficiency-over-100";
inline constexpr const char* kWarnFlowOutsideData = "flow-outside-data";
inline constexpr const char* kWarnNoStandardMotor = "no-standard-motor";

struct TSelectionWarning {
  std::string Code;
  std::string Text;
};

// What the warnings judge. Flows are referred to the reference speed, so they
// compare with the catalogue points directly; a figure that could not be
// computed is none and raises no warning.
struct TWarningFacts {
  std::optional<double> ReferredFlow;      // m³/s
  std::optional<double> PeakPressureFlow;  // m³/s, the point of highest static pressure
  double MinDataFlow = 0;                  // m³/s, the first catalogue point
  double MaxDataFlow = 0;                  // m³/s, the last catalogue point
  std::optional<double> SpeedFraction;     // duty speed / MaxSpeed
  TSpeedLimit SpeedLimit = TSpeedLimit::Within;
  double Speed = 0;                         // rpm, the speed the fan runs at
  std::optional<double> DutyFlowRatio;      // operating flow / duty flow
  bool ListedSpeed = false;                 // the model runs at listed speeds only
  std::optional<double> BepFlowRatio;      // duty flow / best-efficiency flow
  std::optional<double> FeiTotal;
  double MinFei = 1;
  std::optional<double> HighestEfficiency;  // %, of the catalogue points
  double MotorDemand = 0;                   // kW, shaft power with the margin
  std::optional<double> MotorKw;            // the standard rating chosen, if any
};

// Near stall: the referred flow at most 10 % right of the pressure peak (or
// left of it). The speed, judged once: above MaxSpeed or below MinSpeed, else
// high speed above 90 % of MaxSpeed. Over duty: the fan delivers more than
// 105 % of the duty flow (raised to a listed speed, it runs further up the
// system curve). Off BEP: more than 20 %
// from the best-efficiency flow. Low FEI: the total index below the limit.
// Efficiency over 100 %: in the catalogue data. Flow outside
// the data: beyond the first or last point at that speed. No standard motor:
// the demand exceeds the largest rating. In that order.
std::vector<TSelectionWarning> SelectionWarnings(const TWarningFacts& facts);

}  // namespace tarvex
