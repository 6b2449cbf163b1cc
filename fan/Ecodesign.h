#pragma once
// The minimum efficiency of Regulation (EU) 2024/1834, Annex II (in force
// since 24 July 2026): the fan's efficiency at its best-efficiency point, at
// its highest allowed speed and 1.2 kg/m³, electric input estimated through
// the drive and the reference motor, against the minimum for its type and
// measurement category.
#include <cstdint>
#include <optional>

#include "fan/Fan.h"

namespace tarvex {

// Measurement categories: A free inlet and outlet, B free inlet and ducted
// outlet, C ducted inlet and free outlet, D ducted both sides. A and C are
// judged on static pressure, B and D on total pressure.
enum class TMeasurementCategory { A, B, C, D };

enum class TEcodesignVerdict { Meets, Fails, OutsideScope };

// "A".."D"; and the letter read back (either case), or none.
const char* CategoryName(TMeasurementCategory category);
std::optional<TMeasurementCategory> CategoryFromName(const char* name);
bool StaticCategory(TMeasurementCategory category);

// "meets", "fails", "outside scope".
const char* EcodesignVerdictText(TEcodesignVerdict verdict);

// The efficiency grade N of a kind (index into KindNames) on a category at an
// electric input power Pe (kW); none for kind None (its type is unknown).
std::optional<double> EfficiencyGrade(std::uint8_t kind, TMeasurementCategory category, double electricInput);

// The minimum efficiency, %: 4.56·ln(Pe) − 10.5 + N below 10 kW, 1.1·ln(Pe) −
// 2.6 + N from 10 kW. None for kind None.
std::optional<double> EcodesignTarget(std::uint8_t kind, TMeasurementCategory category, double electricInput);

struct TEcodesign {
  TMeasurementCategory Category = TMeasurementCategory::D;
  std::optional<double> Flow;           // m³/s at the best-efficiency point
  std::optional<double> Pressure;       // Pa, static (A, C) or total (B, D)
  std::optional<double> ElectricInput;  // kW, estimated
  std::optional<double> Efficiency;     // %, 100·q·Δp / Pe
  std::optional<double> Target;         // %, the minimum
  TEcodesignVerdict Verdict = TEcodesignVerdict::OutsideScope;
  // The margin, percentage points (Efficiency − Target); none without both.
  std::optional<double> Margin() const;
};

// The verdict for the loaded model: its catalogue point of best efficiency on
// the category's pressure, carried to the highest allowed speed and 1.2
// kg/m³. Outside scope for kind None, without a point that has an efficiency,
// and for an electric input below 0.125 kW or above 500 kW.
TEcodesign Ecodesign(const TFan& fan, TMeasurementCategory category);

}  // namespace tarvex
