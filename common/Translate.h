#pragma once
// Texts a user reads, in the program's language. The engine passes each text
// through Tx with the context it belongs to; a Qt program installs its
// translator at start, and without one (tarvex-cli, the tests) Tx gives the
// English text unchanged. Composed texts translate the whole template
// (Format(Tx("Warnings", "Speed is %0.0f %% of the fan's maximum"), ...)).
#include <string>

namespace tarvex {

using TTranslator = std::string (*)(const char* context, const char* english);

// Installs the translator every later Tx call uses; nullptr removes it.
void SetTranslator(TTranslator translator);

std::string Tx(const char* context, const char* english);

// Marks a text kept in a constant or table for translation where it is shown
// (Tx(context, text)); gives the English text.
constexpr const char* TxNoop(const char* /*context*/, const char* english) { return english; }

}  // namespace tarvex
