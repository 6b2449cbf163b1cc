#pragma once
// Identical fans that meet one duty together: N in parallel (each takes the
// flow's share at the full pressure) or in series (each the full flow at the
// pressure's share), with one spare installed for "N+1".
#include <optional>
#include <string>
#include <string_view>

namespace tarvex {

enum class TArrangement { Parallel, Series };

inline constexpr int kMaxFansInSet = 8;  // fans that meet the duty, spare not counted

struct TFanSet {
  int Count = 1;                                    // fans that meet the duty together
  TArrangement Arrangement = TArrangement::Parallel;
  bool Redundant = false;                           // one more installed: "N+1"
  int Installed() const { return Count + (Redundant ? 1 : 0); }
  bool operator==(const TFanSet&) const = default;
};

// "parallel" or "series": the name in project files, JSON and the command line.
const char* ArrangementName(TArrangement arrangement);
std::optional<TArrangement> ArrangementFromName(std::string_view name);
// "Parallel" or "Series": the name shown to the user.
const char* ArrangementText(TArrangement arrangement);

// "2", or "2+1" with a spare.
std::string FansText(const TFanSet& set);
// The count and spare of "2" or "2+1" (spaces allowed around the parts); none
// for anything else or a count outside 1..kMaxFansInSet.
std::optional<TFanSet> FansFromText(std::string_view text, TArrangement arrangement);

// Throws std::invalid_argument, with a message for the user, for a count
// outside 1..kMaxFansInSet.
void CheckFanSet(const TFanSet& set);

// The duty of one fan when running fans of the set share the set's duty.
struct TFanShare {
  double Flow = 0;      // m³/s
  double Pressure = 0;  // Pa
};
TFanShare FanShare(TArrangement arrangement, int running, double flow, double pressure);

// Sound power of running identical fans together: one fan's + 10·log10 N.
double SetSoundPower(double oneFan, int running);

}  // namespace tarvex
