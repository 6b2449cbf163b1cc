#include "platform/TextDecode.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/TextEncoding.h"

namespace tarvex {

namespace {

// How many leading byte pairs the guess of a UTF-16 byte order looks at.
constexpr std::size_t kPairsLookedAt = 4096;

// The byte order of UTF-16 text without a mark: in text mostly of the ASCII
// range every other byte is zero. At least half of the pairs must be an ASCII
// character of that order, and it must outnumber those of the other order
// fourfold; a stray zero byte in 8-bit text does neither.
TTextEncoding GuessUtf16Order(std::string_view bytes) {
  const std::size_t pairs = std::min(bytes.size() / 2, kPairsLookedAt);
  std::size_t lowFirst = 0, highFirst = 0;
  for (std::size_t i = 0; i < pairs; ++i) {
    const bool firstZero = bytes[2 * i] == '\0', secondZero = bytes[2 * i + 1] == '\0';
    lowFirst += !firstZero && secondZero;
    highFirst += firstZero && !secondZero;
  }
  if (pairs == 0) return TTextEncoding::teUtf8;
  if (2 * lowFirst >= pairs && lowFirst > 4 * highFirst) return TTextEncoding::teUtf16Le;
  if (2 * highFirst >= pairs && highFirst > 4 * lowFirst) return TTextEncoding::teUtf16Be;
  return TTextEncoding::teUtf8;
}

std::string SwapBytePairs(std::string_view bytes) {
  std::string swapped(bytes.substr(0, bytes.size() & ~std::size_t{1}));
  for (std::size_t i = 0; i + 1 < swapped.size(); i += 2) std::swap(swapped[i], swapped[i + 1]);
  return swapped;
}

// Control bytes other than tab, line and page ends and the old end-of-file
// mark (26) are not text.
bool NonTextByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 && (byte < '\t' || byte > '\r') && byte != 26;
}

bool HoldsNonTextBytes(std::string_view bytes) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighBits = 0x8080808080808080ull;
  for (std::size_t pos = 0; pos < bytes.size();) {
    // Eight bytes none of which lies below 0x20 are passed at once (the test
    // may also stop at bytes from 0x80 up, which are then looked at singly).
    if (pos + sizeof(std::uint64_t) <= bytes.size()) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes.data() + pos, sizeof word);
      if (((word - 0x20 * kOnes) & ~word & kHighBits) == 0) {
        pos += sizeof word;
        continue;
      }
    }
    const std::size_t end = std::min(pos + sizeof(std::uint64_t), bytes.size());
    for (; pos < end; ++pos)
      if (NonTextByte(bytes[pos])) return true;
  }
  return false;
}

}  // namespace

TDecodedText DecodeText(std::string_view bytes) {
  TTextEncoding utf16 = TTextEncoding::teUtf8;
  if (bytes.starts_with("\xFF\xFE")) {
    utf16 = TTextEncoding::teUtf16Le;
    bytes.remove_prefix(2);
  } else if (bytes.starts_with("\xFE\xFF")) {
    utf16 = TTextEncoding::teUtf16Be;
    bytes.remove_prefix(2);
  } else if (!bytes.starts_with("\xEF\xBB\xBF")) {
    utf16 = GuessUtf16Order(bytes);
  }
  if (utf16 == TTextEncoding::teUtf16Le) return {Utf16LeToUtf8(bytes), utf16};
  if (utf16 == TTextEncoding::teUtf16Be) return {Utf16LeToUtf8(SwapBytePairs(bytes)), utf16};
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  const bool utf8 = IsValidUtf8(bytes);
  const TTextEncoding encoding = HoldsNonTextBytes(bytes) ? TTextEncoding::teNotText
                                 : utf8                   ? TTextEncoding::teUtf8
                                                          : TTextEncoding::teWindows1252;
  return {utf8 ? std::string(bytes) : Windows1252ToUtf8(bytes), encoding};
}

std::string DecodeTextFile(std::string_view bytes) { return DecodeText(bytes).Text; }

}  // namespace tarvex
