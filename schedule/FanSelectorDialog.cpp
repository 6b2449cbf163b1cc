#include "schedule/FanSelectorDialog.h"
// Placeholder, replaced by the implementation.
namespace tarvex {
std::optional<TScheduleRow> SelectThroughFanSelector(QWidget*, const TScheduleRow&, const std::string&) {
  return std::nullopt;
}
}  // namespace tarvex
