#include "schedule/ProjectFile.h"
// Placeholder, replaced by the implementation.
