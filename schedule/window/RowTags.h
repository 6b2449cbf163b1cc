#pragma once
// New rows and the tags of copies. A new row is "Fan N"; a copy of a row gets
// its original's tag with a number in brackets that no other row has: "SF-01"
// → "SF-01 (2)", a copy of "SF-01 (2)" → "SF-01 (3)".
#include <string>
#include <vector>

#include "schedule/core/ScheduleRow.h"

namespace tarvex {

// A new row that becomes the project's rowNumber-th: tagged "Fan 4", and
// without a duty until the engineer gives its flow and pressure, so that it
// is never solved for figures nobody asked for.
TScheduleRow NewRow(int rowNumber);

// A tag for a copy of the row tagged tag, unlike every tag of taken. An empty
// tag stays empty: the row is named by its number.
std::string CopyTag(const std::string& tag, const std::vector<std::string>& taken);

}  // namespace tarvex
