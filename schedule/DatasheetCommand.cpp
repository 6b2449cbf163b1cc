#include "schedule/DatasheetCommand.h"
// Placeholder, replaced by the implementation.
namespace tarvex {
std::optional<int> RunDatasheetCommand(const QStringList&, const std::string&) { return std::nullopt; }
}  // namespace tarvex
