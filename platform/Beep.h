#pragma once
// The desktop's default warning sound.

namespace tarvex {

void DefaultBeep();

}  // namespace tarvex
