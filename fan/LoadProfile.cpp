#include "fan/LoadProfile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "common/Format.h"
#include "common/ListSplit.h"
#include "common/NumberConvert.h"
#include "common/NumberRead.h"
#include "common/StringUtil.h"

namespace tarvex {

TLoadProfile DefaultLoadProfile() {
  return {{100, 876}, {75, 2628}, {50, 3504}, {30, 1752}};
}

namespace {

void CheckStepCount(std::size_t steps) {
  if (steps > kMaxLoadSteps)
    throw std::invalid_argument("Load profile: " + std::to_string(steps) + " steps are more than the " +
                                std::to_string(kMaxLoadSteps) + " a profile may hold");
}

}  // namespace

std::string LoadProfileText(const TLoadProfile& profile, const TNumberFormat& format) {
  const char* const between = format.Decimal == ',' ? "%:" : ":";
  std::string text;
  for (const auto& step : profile) {
    if (!text.empty()) text += format.ListSeparator;
    // In the fewest digits that read back: a profile written to a file and
    // read again is the same profile.
    text += LocalNumberText(ShortestNumberText(step.Percent), format) + between +
            LocalNumberText(ShortestNumberText(step.Hours), format);
  }
  return text;
}

namespace {

// A number of a step; none when the format does not read it for certain.
std::optional<double> StepNumber(std::string_view text, const TNumberFormat& format) {
  double value = 0;
  return ReadNumber(text, format, value) == TNumberRead::Ok ? std::optional(value) : std::nullopt;
}

// A profile as the format writes it, for messages: "100:876", and where the
// steps are not separated by commas, two steps to show their separator.
std::string ExampleText(const TNumberFormat& format) {
  return format.ListSeparator == ',' ? "100:876" : LoadProfileText({{100, 876}, {75, 2628.5}}, format);
}

}  // namespace

TLoadProfile LoadProfileFromText(std::string_view text, const TNumberFormat& format) {
  const char separator = format.ListSeparator;
  // Counted before the steps are split out, so that a text of a million
  // steps is refused without holding them.
  CheckStepCount(static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1);
  std::vector<std::string> steps;
  SplitStrings(text, separator, steps);
  TLoadProfile profile;
  for (const auto& step : steps) {
    // One colon between the share (with or without its percent sign) and the
    // hours: "100:1.500,50:2.000" with a decimal comma is no step.
    const auto colon = step.find(':');
    std::string_view share = TrimBlanks(std::string_view(step).substr(0, colon));
    if (share.ends_with('%')) share.remove_suffix(1);
    const auto percent = StepNumber(share, format);
    const auto hours = colon == std::string::npos || step.find(':', colon + 1) != std::string::npos
                           ? std::nullopt
                           : StepNumber(std::string_view(step).substr(colon + 1), format);
    if (!percent || !hours)
      throw std::invalid_argument("Load profile: '" + step + "' is not percent:hours, as in " + ExampleText(format));
    profile.push_back({*percent, *hours});
  }
  CheckLoadProfile(profile);
  return profile;
}

void CheckLoadProfile(const TLoadProfile& profile) {
  if (profile.empty()) throw std::invalid_argument("Load profile: give at least one step, as in 100:876");
  CheckStepCount(profile.size());
  double hours = 0;
  for (const auto& step : profile) {
    if (!(step.Percent > 0 && step.Percent <= kMaxLoadPercent))
      throw std::invalid_argument(
          Format("Load profile: a flow of %g %% is not above 0 and at most %g %%", step.Percent, kMaxLoadPercent));
    if (!(step.Hours >= 0) || !std::isfinite(step.Hours))
      throw std::invalid_argument(Format("Load profile: %g hours at %g %% is not a number of at least 0",
                                         step.Hours, step.Percent));
    hours += step.Hours;
  }
  if (!(hours > 0)) throw std::invalid_argument("Load profile: the steps have no hours");
  if (hours > kHoursPerYear)
    throw std::invalid_argument(Format("Load profile: %g hours are more than a year's %g", hours, kHoursPerYear));
}

double SystemCurvePressure(double flow, double designFlow, double designPressure, double offset) {
  const double share = flow / designFlow;
  return offset + (designPressure - offset) * share * share;
}

void CheckSystemOffset(double offset, double designPressure) {
  if (!(offset >= 0 && offset <= designPressure))
    throw std::invalid_argument(
        Format("System offset must be a number from 0 to the duty pressure, %g Pa", designPressure));
}

}  // namespace tarvex
