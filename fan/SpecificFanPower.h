#pragma once
// The specific fan power of EN 16798-3:2017: the electric input of the
// running fans over the air flow they move, in W/(m³/s), and its class SFP 0
// to SFP 7. The input is the motor's estimate (catalogues give shaft power
// only), so the figure and its class are estimates too.
#include <optional>

namespace tarvex {

inline constexpr const char* kSfpSource = "EN 16798-3:2017";

// The highest class: above the limit of SFP 6.
inline constexpr int kHighestSfpClass = 7;

struct TSpecificFanPower {
  double Value = 0;  // W/(m³/s)
  int Class = 0;     // 0..kHighestSfpClass
};

// The class of a specific fan power: the lowest whose upper limit it does not
// pass (SFP 0 ≤ 300, 1 ≤ 500, 2 ≤ 750, 3 ≤ 1,250, 4 ≤ 2,000, 5 ≤ 3,000,
// 6 ≤ 4,500 W/(m³/s), 7 above).
int SfpClass(double sfp);

// The specific fan power of an electric input (kW) over a flow (m³/s); none
// without a positive input and flow.
std::optional<TSpecificFanPower> SpecificFanPower(std::optional<double> electricInputKw, double flow);

// Whether a class meets a limit class (it is no higher); none without a limit
// or without a class.
std::optional<bool> SfpMeets(const std::optional<TSpecificFanPower>& sfp, std::optional<int> limitClass);

}  // namespace tarvex
