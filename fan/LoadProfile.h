#pragma once
// How a variable-air-volume system turns its fan down over a year: the
// system curve that keeps a duct static pressure, and the hours the fan runs
// at each share of its design flow.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/NumberFormat.h"

namespace tarvex {

// Hours a year at one share of the design flow.
struct TLoadStep {
  double Percent = 100;  // of the design flow
  double Hours = 0;
  bool operator==(const TLoadStep&) const = default;
};
using TLoadProfile = std::vector<TLoadStep>;

inline constexpr double kHoursPerYear = 8760;
inline constexpr double kMaxLoadPercent = 200;
// Steps a profile may hold: far more than a year's hours are ever split
// into, and few enough that every step's point is computed at once.
inline constexpr std::size_t kMaxLoadSteps = 100;

// 100 % for 10 % of the year, 75 % for 30 %, 50 % for 40 %, 30 % for 20 %.
TLoadProfile DefaultLoadProfile();

// "100:876,75:2628,...": the form of the command line and project files. In
// a format with a decimal comma the numbers take it, the steps are separated
// by its ";", and the shares have a percent sign, "100%:876;75%:2628,5": the
// spreadsheets of such a language take "100:52" for a time of day, and
// "100%:52" for text.
std::string LoadProfileText(const TLoadProfile& profile,
                            const TNumberFormat& format = NumberFormatOf(TLanguage::English));
// The profile of that form, in the format (blanks allowed around the numbers,
// a percent sign after the share). Throws std::invalid_argument, with a
// message for the user naming the text, for a step that is not percent:hours
// in the format or a profile that CheckLoadProfile refuses.
TLoadProfile LoadProfileFromText(std::string_view text,
                                 const TNumberFormat& format = NumberFormatOf(TLanguage::English));

// Throws std::invalid_argument, with a message for the user, for a profile
// without steps or with more than kMaxLoadSteps, a share not above 0 or above kMaxLoadPercent, hours below 0,
// no hours at all, or more hours than a year has.
void CheckLoadProfile(const TLoadProfile& profile);

// The static pressure of a system curve that keeps the offset p0 (the duct
// static set point) at no flow and passes through the design duty:
// p0 + (p_design − p0)·(Q / Q_design)².
double SystemCurvePressure(double flow, double designFlow, double designPressure, double offset);

// Throws std::invalid_argument, with a message for the user, for an offset
// below 0, above the design pressure or not a number.
void CheckSystemOffset(double offset, double designPressure);

}  // namespace tarvex
