#include "common/Translate.h"

namespace tarvex {

namespace {
// Set once at start, before any thread reads it.
TTranslator translator = nullptr;
}  // namespace

void SetTranslator(TTranslator newTranslator) { translator = newTranslator; }

std::string Tx(const char* context, const char* english) {
  return translator ? translator(context, english) : std::string(english);
}

}  // namespace tarvex
