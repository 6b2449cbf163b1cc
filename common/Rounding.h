#pragma once
// Real to integer conversions with the system's rules, safe for any input:
// values beyond the int range are clamped and NaN gives 0, so no caller meets
// undefined behaviour when data is wild.
namespace tarvex {

// Nearest integer, halves to the even neighbour (Round(2.5) = 2, Round(3.5) = 4).
int RoundToInt(double value);
// Integer part, cutting toward zero (Trunc(-1.7) = -1).
int TruncToInt(double value);

}  // namespace tarvex
