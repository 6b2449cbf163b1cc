#include "common/NumberRead.h"

#include "common/NumberConvert.h"

namespace tarvex {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks, no-break and narrow no-break spaces around a number go.
std::string_view TrimSpaces(std::string_view text) {
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string_view space : {" ", "\t", "\r", "\n", "\xC2\xA0", "\xE2\x80\xAF"}) {
      while (text.starts_with(space)) text.remove_prefix(space.size()), trimmed = true;
      while (text.ends_with(space)) text.remove_suffix(space.size()), trimmed = true;
    }
  }
  return text;
}

// The length of the format's group mark at the start of text; 0 for none.
std::size_t GroupMarkAt(std::string_view text, const TNumberFormat& format) {
  for (const std::string& mark : format.GroupMarks)
    if (text.starts_with(mark)) return mark.size();
  return 0;
}

// Reads the digits at pos into plain; their count.
std::size_t TakeDigits(std::string_view text, std::size_t& pos, std::string& plain) {
  const std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) plain += text[pos++];
  return pos - start;
}

// The text in the form ReadReal reads ("-1500.25E3"), or empty when the
// format does not write it so.
std::string PlainNumber(std::string_view text, const TNumberFormat& format) {
  std::string plain;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) plain += text[pos++];
  const std::size_t firstGroup = TakeDigits(text, pos, plain);
  std::size_t digits = firstGroup;
  bool grouped = false;
  while (const std::size_t mark = GroupMarkAt(text.substr(pos), format)) {
    // A group mark stands after 1 to 3 digits that are not a lone 0 and before exactly three.
    if (firstGroup == 0 || firstGroup > 3 || (!grouped && text[pos - 1] == '0' && firstGroup == 1)) return {};
    pos += mark;
    if (TakeDigits(text, pos, plain) != 3) return {};
    digits += 3;
    grouped = true;
  }
  if (pos < text.size() && text[pos] == format.Decimal) {
    plain += '.';
    ++pos;
    digits += TakeDigits(text, pos, plain);
  }
  if (digits == 0) return {};
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    plain += text[pos++];
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) plain += text[pos++];
    if (TakeDigits(text, pos, plain) == 0) return {};
  }
  return pos == text.size() ? plain : std::string();
}

// Whether the text is made of what numbers are written with in any
// language: digits, signs, points, commas, an exponent's E, spaces.
bool LooksNumeric(std::string_view text) {
  bool digit = false;
  for (const char c : text) {
    if (IsDigit(c)) digit = true;
    else if (std::string_view("+-.,eE '\xC2\xA0\xE2\x80\xAF").find(c) == std::string_view::npos) return false;
  }
  return digit;
}

}  // namespace

TNumberRead ReadNumber(std::string_view text, const TNumberFormat& format, double& value) {
  text = TrimSpaces(text);
  const std::string plain = PlainNumber(text, format);
  if (plain.empty()) return LooksNumeric(text) ? TNumberRead::OtherFormat : TNumberRead::NotANumber;
  switch (ReadReal(plain, value)) {
    case TRealRead::Ok: return TNumberRead::Ok;
    case TRealRead::OutOfRange: return TNumberRead::OutOfRange;
    case TRealRead::NotANumber: break;
  }
  return TNumberRead::NotANumber;
}

std::string NumberProblem(std::string_view text, TNumberRead read, const TNumberFormat& format) {
  const std::string quoted = "'" + std::string(TrimSpaces(text)) + "'";
  switch (read) {
    case TNumberRead::Ok: return {};
    case TNumberRead::NotANumber: return quoted + " is not a number";
    case TNumberRead::OtherFormat: return quoted + " is not a number with " + format.Description;
    case TNumberRead::OutOfRange: return quoted + " is out of range";
  }
  return {};
}

double NumberFromText(std::string_view text, const TNumberFormat& format) {
  double value = 0;
  const TNumberRead read = ReadNumber(text, format, value);
  if (read != TNumberRead::Ok) throw EConvertError(NumberProblem(text, read, format));
  return value;
}

}  // namespace tarvex
