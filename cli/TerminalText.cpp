/*
 * Prepares text for a terminal: its UTF-8 is repaired first, then C0 controls, DEL and C1 controls
 * are written as \xNN escapes and every other byte is copied unchanged.
 */
#include "cli/TerminalText.h"

#include <cstdio>

#include "common/TextEncoding.h"

namespace tarvex {

namespace {

void AppendEscape(std::string& out, unsigned code) {
  char escape[8];
  std::snprintf(escape, sizeof escape, "\\x%02x", code);
  out += escape;
}

}  // namespace

std::string EscapeControls(std::string_view text) {
  const std::string valid = ValidUtf8(text);
  std::string out;
  out.reserve(valid.size());
  for (std::size_t i = 0; i < valid.size(); ++i) {
    const auto byte = static_cast<unsigned char>(valid[i]);
    const auto next = i + 1 < valid.size() ? static_cast<unsigned char>(valid[i + 1]) : 0u;
    if (byte < 0x20 || byte == 0x7F) {
      AppendEscape(out, byte);
    } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {  // U+0080 to U+009F in UTF-8
      AppendEscape(out, next);
      ++i;
    } else {
      out += valid[i];
    }
  }
  return out;
}

}  // namespace tarvex
