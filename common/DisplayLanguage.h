#pragma once
// The language the program shows its texts and numbers in: English unless
// a program sets another at its start (the command line never does, so it
// stays English).
#include "common/NumberFormat.h"

namespace tarvex {

void SetDisplayLanguage(TLanguage language);
TLanguage DisplayLanguage();
// The number format of the display language.
const TNumberFormat& DisplayNumberFormat();

}  // namespace tarvex
