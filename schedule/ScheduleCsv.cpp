#include "schedule/ScheduleCsv.h"
// Placeholder, replaced by the implementation.
