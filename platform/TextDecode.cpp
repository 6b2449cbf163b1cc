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

// How the bytes are read: their encoding, the length of a byte-order mark to
// drop, and whether the rest stays as it is (valid UTF-8).
struct TReading {
  TTextEncoding Encoding = TTextEncoding::teUtf8;
  std::size_t Mark = 0;
  bool AsItIs = false;
};

TReading ReadingOf(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return {TTextEncoding::teUtf16Le, 2, false};
  if (bytes.starts_with("\xFE\xFF")) return {TTextEncoding::teUtf16Be, 2, false};
  TReading reading;
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    reading.Mark = 3;
  } else if (const TTextEncoding utf16 = GuessUtf16Order(bytes); utf16 != TTextEncoding::teUtf8) {
    return {utf16, 0, false};
  }
  const std::string_view text = bytes.substr(reading.Mark);
  reading.AsItIs = IsValidUtf8(text);
  reading.Encoding = HoldsNonTextBytes(text) ? TTextEncoding::teNotText
                     : reading.AsItIs        ? TTextEncoding::teUtf8
                                             : TTextEncoding::teWindows1252;
  return reading;
}

// The text of bytes that do not stay as they are.
std::string Converted(std::string_view bytes, const TReading& reading) {
  bytes.remove_prefix(reading.Mark);
  if (reading.Encoding == TTextEncoding::teUtf16Le) return Utf16LeToUtf8(bytes);
  if (reading.Encoding == TTextEncoding::teUtf16Be) return Utf16LeToUtf8(SwapBytePairs(bytes));
  return Windows1252ToUtf8(bytes);
}

}  // namespace

TDecodedText DecodeText(std::string_view bytes) { return DecodeTextInPlace(std::string(bytes)); }

TDecodedText DecodeTextInPlace(std::string bytes) {
  const TReading reading = ReadingOf(bytes);
  if (!reading.AsItIs) return {Converted(bytes, reading), reading.Encoding};
  bytes.erase(0, reading.Mark);
  return {std::move(bytes), reading.Encoding};
}

std::string DecodeTextFile(std::string_view bytes) { return DecodeText(bytes).Text; }

}  // namespace tarvex
