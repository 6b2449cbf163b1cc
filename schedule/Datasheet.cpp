#include "schedule/Datasheet.h"
// Placeholder, replaced by the implementation.
namespace tarvex {
void WriteDatasheet(const TProject&, const std::vector<TRowResult>&, const std::vector<std::size_t>&,
                    const std::string&, const std::string&) {}
}  // namespace tarvex
