/*
 * Converts fan sets and arrangements to and from their file and display text, checks set counts,
 * and splits a set's duty and sound among its running fans. FansFromText reads the count before
 * any '+' through CountFromText and accepts only "1" after it. FanShare and SetSoundPower take the
 * running count from the caller.
 */
#include "fan/FanSet.h"

#include <cmath>
#include <stdexcept>

#include "common/Format.h"
#include "common/NumberConvert.h"
#include "common/StringUtil.h"

namespace tarvex {

namespace {

// A count of 1..kMaxFansInSet.
std::optional<int> CountFromText(std::string_view text) {
  // Blanks around the count are trimmed before it is read.
  const auto count = TryStrToInt(TrimBlanks(text));
  if (!count || *count < 1 || *count > kMaxFansInSet) return std::nullopt;
  return count;
}

}  // namespace

const char* ArrangementName(TArrangement arrangement) {
  return arrangement == TArrangement::Series ? "series" : "parallel";
}

std::optional<TArrangement> ArrangementFromName(std::string_view name) {
  for (const auto arrangement : {TArrangement::Parallel, TArrangement::Series}) {
    if (SameText(name, ArrangementName(arrangement))) return arrangement;
  }
  return std::nullopt;
}

const char* ArrangementText(TArrangement arrangement) {
  return arrangement == TArrangement::Series ? "Series" : "Parallel";
}

std::string FansText(const TFanSet& set) {
  return std::to_string(set.Count) + (set.Redundant ? "+1" : "");
}

std::optional<TFanSet> FansFromText(std::string_view text, TArrangement arrangement) {
  const auto plus = text.find('+');
  const bool redundant = plus != std::string_view::npos;
  // Anything after '+' other than "1" is refused, so "2+2" gives none.
  if (redundant && TrimBlanks(text.substr(plus + 1)) != "1") return std::nullopt;
  // Without a '+', plus is npos and substr takes the whole text.
  const auto count = CountFromText(text.substr(0, plus));
  if (!count) return std::nullopt;
  return TFanSet{*count, arrangement, redundant};
}

void CheckFanSet(const TFanSet& set) {
  if (set.Count < 1 || set.Count > kMaxFansInSet)
    throw std::invalid_argument(Format("Fans must be 1 to %d, not %d", kMaxFansInSet, set.Count));
}

TFanShare FanShare(TArrangement arrangement, int running, double flow, double pressure) {
  // Series fans each carry the full flow at a share of the pressure (600 Pa over 2 is 300 Pa
  // each); parallel fans each carry a share of the flow (4 m³/s over 2 is 2 each) at the full
  // pressure.
  if (arrangement == TArrangement::Series) return {flow, pressure / running};
  return {flow / running, pressure};
}

// Two running fans add 10·log10 2, about 3.01 dB, to one fan's level.
double SetSoundPower(double oneFan, int running) { return oneFan + 10 * std::log10(running); }

}  // namespace tarvex
