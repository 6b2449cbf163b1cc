#pragma once
// The minimum efficiency of Regulation (EU) 2024/1834 as amended by (EU)
// 2025/2481, Annex II (applies from 24 July 2026): the fan's efficiency at its
// best-efficiency point on its fitted curve at the inherent speed and 1.2
// kg/m³, electric input estimated through the drive and the reference motor,
// against the minimum for its type and measurement category.
#include <cstdint>
#include <optional>
#include <string>

#include "fan/Fan.h"

namespace tarvex {

// Measurement categories: A free inlet and outlet, B free inlet and ducted
// outlet, C ducted inlet and free outlet, D ducted both sides. A and C are
// judged on static pressure, B and D on total pressure.
enum class TMeasurementCategory { A, B, C, D };

enum class TEcodesignVerdict { Meets, Fails, OutsideScope };

// The regulation every verdict and product information names.
inline constexpr const char* kEcodesignSource = "Regulation (EU) 2024/1834 as amended by (EU) 2025/2481";

// A best-efficiency point at this speed or faster is outside the regulation.
inline constexpr double kEcodesignHighestSpeed = 8000;  // rpm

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

// Every figure of the verdict is an estimate: catalogues give shaft power,
// and the electric input comes from it through the reference motor.
struct TEcodesign {
  std::string Maker;                    // the catalogue's
  std::string Model;                    // the model identifier
  std::uint8_t Kind = 0;                // the fan's type: index into KindNames
  TMeasurementCategory Category = TMeasurementCategory::D;
  bool VsdAssumed = false;              // the fan's speed is varied by a drive (its inherent speed is its maximum)
  std::optional<double> Speed;          // rpm, the inherent speed of the best-efficiency point
  std::optional<double> Flow;           // m³/s at the best-efficiency point
  std::optional<double> Pressure;       // Pa, static (A, C) or total (B, D)
  std::optional<double> ElectricInput;  // kW, estimated
  std::optional<double> Efficiency;     // %, 100·q·Δp / Pe
  std::optional<double> Grade;          // N of the fan's type and category
  std::optional<double> Target;         // %, the minimum
  TEcodesignVerdict Verdict = TEcodesignVerdict::OutsideScope;
  // The margin, percentage points (Efficiency − Target); none without both.
  std::optional<double> Margin() const;
};

// The fan type the regulation names for a kind: "axial", "centrifugal
// forward curved", ...; "not known" for kind None.
const char* EcodesignFanType(std::uint8_t kind);

// The verdict for the loaded model: the point of best efficiency on the
// category's pressure, found on its fitted curve (the catalogue's curve where
// the fit failed) over its catalogue flows, carried to the inherent speed
// (HighestAllowedSpeed: the maximum of a fan with a drive, the speed of a
// fixed-speed fan) and 1.2 kg/m³. Outside scope for kind None, without a
// point that has an efficiency, for an electric input below 0.125 kW or
// above 500 kW, and for an inherent speed of 8,000 rpm or more.
TEcodesign Ecodesign(const TFan& fan, TMeasurementCategory category);

}  // namespace tarvex
