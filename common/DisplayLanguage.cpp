/*
 * Keeps the display language in one process-wide atomic, English until SetDisplayLanguage changes
 * it, so threads can set and read it without a data race.
 */
#include "common/DisplayLanguage.h"

#include <atomic>

namespace tarvex {

namespace {

std::atomic<TLanguage> displayLanguage{TLanguage::English};

}  // namespace

void SetDisplayLanguage(TLanguage language) { displayLanguage = language; }

TLanguage DisplayLanguage() { return displayLanguage; }

const TNumberFormat& DisplayNumberFormat() { return NumberFormatOf(DisplayLanguage()); }

}  // namespace tarvex
