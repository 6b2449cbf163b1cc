#include "schedule/RowSolve.h"
// Placeholder, replaced by the implementation.
