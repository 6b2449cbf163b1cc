#include "schedule/CandidatesDialog.h"
// Placeholder, replaced by the implementation.
namespace tarvex {
std::optional<TCandidate> ChooseCandidate(QWidget*, const TScheduleRow&, const std::string&) { return std::nullopt; }
}  // namespace tarvex
