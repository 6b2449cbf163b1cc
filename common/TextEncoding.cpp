/*
 * Converts between UTF-8, UTF-16 little-endian and Windows-1252. Every UTF-8 decode goes through
 * NextUtf8, which either takes one whole code point or rejects a single byte, so broken input
 * turns into U+FFFD byte by byte instead of failing. AppendUtf8 and AppendUtf16Le each encode one
 * code point, and kHigh serves Windows-1252 in both directions.
 */
#include "common/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace tarvex {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Picks 1 to 4 bytes by range: U+20AC is below 0x10000, so it becomes 0xE2 0x82 0xAC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Code points from 0x10000 become a surrogate pair: after subtracting 0x10000, the high 10 bits go
// into the first unit and the low 10 bits into the second, each unit written low byte first.
void AppendUtf16Le(std::string& out, char32_t c) {
  const auto unit = [&out](std::uint32_t u) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>((u >> 8) & 0xFF);
  };
  if (c < 0x10000) {
    unit(c);
  } else {
    const std::uint32_t v = c - 0x10000;
    unit(0xD800 | (v >> 10));
    unit(0xDC00 | (v & 0x3FF));
  }
}

// Decodes one code point at pos and advances pos; a broken sequence yields
// nothing and advances by one byte.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& pos) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  std::size_t length = 0;
  char32_t c = 0, minimum = 0;
  // The lead's high bits give the length, and its remaining bits start c; minimum is the smallest
  // code point that needs this length.
  if ((lead & 0xE0) == 0xC0) length = 2, c = lead & 0x1F, minimum = 0x80;
  else if ((lead & 0xF0) == 0xE0) length = 3, c = lead & 0x0F, minimum = 0x800;
  else if ((lead & 0xF8) == 0xF0) length = 4, c = lead & 0x07, minimum = 0x10000;
  // A stray continuation byte, a lead from 0xF8 up, or a sequence cut off by the end is refused.
  // Each refusal consumes only one byte, so decoding resumes at the next one.
  if (length == 0 || pos + length > text.size()) {
    ++pos;
    return std::nullopt;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return std::nullopt;
    }
    c = (c << 6) | (byte(pos + i) & 0x3F);
  }
  // Refuses overlong forms (0xC0 0x80 decodes to 0, below minimum 0x80), values past U+10FFFF, and
  // surrogate code points.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return std::nullopt;
  }
  pos += length;
  return c;
}

// Code points of the Windows-1252 bytes 0x80 to 0x9F; the five unassigned
// bytes map to the C1 control of the same number.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

bool IsValidUtf8(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  for (std::size_t pos = 0; pos < text.size();) {
    // Runs of ASCII, eight bytes at a time: most of a catalogue is ASCII.
    std::uint64_t word = 0;
    while (pos + sizeof word <= text.size()) {
      std::memcpy(&word, text.data() + pos, sizeof word);
      // A byte with its top bit set stops the fast scan; NextUtf8 then decodes one code point from
      // the start of that word, and the outer loop resumes the scan.
      if ((word & kHighBits) != 0) break;
      pos += sizeof word;
    }
    if (pos < text.size() && !NextUtf8(text, pos)) return false;
  }
  return true;
}

std::optional<TUtf8Break> FirstUtf8Break(std::string_view text) {
  // Valid text costs one fast scan. Broken text gets a full pass that keeps decoding after the
  // first break, so OtherwiseUtf8 reflects the whole text.
  if (IsValidUtf8(text)) return std::nullopt;
  TUtf8Break found;
  bool broken = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t at = pos;
    const std::optional<char32_t> c = NextUtf8(text, pos);
    if (!c && !broken) {
      found.Offset = at;
      broken = true;
    }
    found.OtherwiseUtf8 = found.OtherwiseUtf8 || (c && *c >= 0x80);
  }
  return found;
}

std::string ValidUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string out;
  // A cut sequence such as 0xE2 0x82 at the end yields two U+FFFD, one for each refused byte.
  for (std::size_t pos = 0; pos < text.size();) AppendUtf8(out, NextUtf8(text, pos).value_or(kReplacement));
  return out;
}

std::string Utf16LeToUtf8(std::string_view bytes) {
  std::string out;
  const std::size_t units = bytes.size() / 2;
  const auto unit = [&bytes](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                 (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  };
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t u = unit(i);
    // 0xD83D then 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; a lone surrogate of either
    // kind becomes U+FFFD instead.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    } else {
      AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? kReplacement : u);
    }
  }
  return out;
}

std::string Utf8ToUtf16Le(std::string_view text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) AppendUtf16Le(out, NextUtf8(text, pos).value_or(kReplacement));
  return out;
}

std::string Windows1252ToUtf8(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    // Outside 0x80 to 0x9F, every byte is its own code point.
    AppendUtf8(out, (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : b);
  }
  return out;
}

std::string Utf8ToWindows1252(std::string_view text, char missing) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = NextUtf8(text, pos).value_or(kReplacement);
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) {
      out += static_cast<char>(c);
      continue;
    }
    // Controls, and the C1 controls that stand for unassigned bytes, have no character.
    const auto high = std::find(kHigh.begin(), kHigh.end(), c);
    // Looking up only code points from 0x100 means the C1 entries of kHigh never match. A match's
    // index gives the byte (index 0 gives 0x80), and U+FFFD, absent from the table, becomes
    // missing.
    out += (c >= 0x100 && high != kHigh.end()) ? static_cast<char>(0x80 + (high - kHigh.begin())) : missing;
  }
  return out;
}

}  // namespace tarvex
