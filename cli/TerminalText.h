#pragma once
// Catalogue texts, model names and paths shown on a terminal: control
// characters are written as escapes, so that no text can move the cursor,
// change colours or send commands to the user's terminal.
#include <string>
#include <string_view>

namespace tarvex {

// The text with every control character (codes 0 to 31, 127 and 128 to 159)
// written as \xNN, e.g. ESC as \x1b, and every broken UTF-8 sequence as U+FFFD.
std::string EscapeControls(std::string_view text);

}  // namespace tarvex
