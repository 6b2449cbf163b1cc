#pragma once
// The values each setting of a selection may take: one range for the
// window, the project file and tarvex-cli alike. Outside it a value is a
// typing error, and would only give figures hundreds of digits long or
// beyond the range of numbers.
#include <string>

namespace tarvex {

struct TValueRange {
  double Lowest;
  double Highest;
  bool Holds(double value) const { return value >= Lowest && value <= Highest; }
};

inline constexpr TValueRange kDutyFlowRange{1e-9, 1e4};         // m³/s
inline constexpr TValueRange kDutyPressureRange{1e-3, 1e7};     // Pa, static
inline constexpr TValueRange kSoundDistanceRange{0.01, 10000};  // m
inline constexpr TValueRange kEnergyPriceRange{0, 1e6};         // per kWh
inline constexpr TValueRange kMotorMarginRange{0, 1000};        // %
inline constexpr TValueRange kMinFeiRange{0, 10};               // the FEI limit
// A level of a catalogue's Spectrum, in dB: a shape, placed by the model's LwA.
inline constexpr TValueRange kSpectrumLevelRange{-200, 200};

// "from 0.01 to 10000".
std::string RangeText(const TValueRange& range);

// Throws std::invalid_argument ("Sound distance (m) must be a number from
// 0.01 to 10000, not 0") for a value outside the range.
void CheckInRange(double value, const TValueRange& range, const std::string& what);

}  // namespace tarvex
