#pragma once
// The optional catalogue keys beyond the model data: Drive (header or model
// section) and Spectrum (model section). A value that cannot be read is taken
// as no key at all, so the model loads as before; tarvex-cli check names it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "fan/FanTypes.h"

namespace tarvex {

// "Direct" or "Belt", in any case; none for anything else.
std::optional<TDrive> ParseDrive(std::string_view value);

// Eight numbers separated by commas, each a level in kSpectrumLevelRange, the
// shape of the sound spectrum from 63 Hz to 8 kHz; none for anything else.
std::optional<std::array<double, 8>> ParseSpectrum(std::string_view value);

// Why a value of the key cannot be read ("Drive 'Chain' is neither Direct nor
// Belt", "Spectrum holds 7 values, not 8"), or none when it can. Keys other
// than Drive and Spectrum have no fault here.
std::optional<std::string> OptionalKeyFault(std::string_view key, std::string_view value);

}  // namespace tarvex
