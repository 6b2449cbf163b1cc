#include "selection/Csv.h"

#include <algorithm>
#include <array>

#include "common/NumberConvert.h"
#include "common/StringUtil.h"

namespace tarvex {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::array kSeparators = {',', ';', '\t'};

constexpr char kFormulaGuard = '\'';

// A field a spreadsheet would take for a formula: one that begins with =, +,
// -, @, a tab or a CR and is no number (-12.5 stays a number, and so does
// -12,5 where the comma is a decimal mark). A field that begins with the
// guard's quote before such a text is guarded too, so that reading strips
// exactly the quote that writing added.
bool NeedsFormulaGuard(std::string_view text, char separator) {
  if (text.empty()) return false;
  double number = 0;
  const TCsvNumberRead read = ReadCsvNumber(text, separator, number);
  if (read == TCsvNumberRead::Ok || read == TCsvNumberRead::OutOfRange) return false;
  if (text.front() == kFormulaGuard) return NeedsFormulaGuard(text.substr(1), separator);
  return std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

// The length of a mark that groups digits at pos other than a point or a
// comma: a blank, an apostrophe (straight or curly), a no-break, narrow
// no-break or thin space; 0 for none.
std::size_t GroupMarkLength(std::string_view text, std::size_t pos) {
  for (const std::string_view mark : {" ", "'", "\xE2\x80\x99", "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89"})
    if (text.substr(pos).starts_with(mark)) return mark.size();
  return 0;
}

// Whether the text holds no separator, only blanks: a line that is not a
// header.
bool IsEmptyLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) {
    return static_cast<unsigned char>(c) <= ' ' || std::ranges::find(kSeparators, c) != kSeparators.end();
  });
}

// Reads the fields of one record from pos up to its line end (line breaks in
// quoted fields belong to the field).
void ReadFields(std::string_view text, std::size_t& pos, TCsvRecord& record, char separator) {
  record.Fields.assign(1, "");
  bool quoted = false, atFieldStart = true;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (quoted) {
      if (c != '"') record.Fields.back() += c;
      else if (pos + 1 < text.size() && text[pos + 1] == '"') record.Fields.back() += text[++pos];
      else quoted = false;
    } else if (c == '"' && atFieldStart) {
      quoted = true;
      atFieldStart = false;
    } else if (c == separator) {
      record.Fields.emplace_back();
      atFieldStart = true;
    } else if (IsLineEnd(c)) {
      break;
    } else {
      record.Fields.back() += c;  // a quote inside an unquoted field is kept as it stands
      atFieldStart = false;
    }
  }
  record.QuoteLeftOpen = quoted;
  for (auto& field : record.Fields)
    if (field.starts_with(kFormulaGuard) && NeedsFormulaGuard(std::string_view(field).substr(1), separator))
      field.erase(0, 1);
}

}  // namespace

char DetectCsvSeparator(std::string_view text) {
  if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
  std::string_view line;
  while (!text.empty() && (line.empty() || line.starts_with('#') || IsEmptyLine(line))) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  std::array<std::size_t, kSeparators.size()> counts{};
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') quoted = !quoted;
    for (std::size_t i = 0; i < kSeparators.size(); ++i) counts[i] += !quoted && c == kSeparators[i];
  }
  return kSeparators[std::max_element(counts.begin(), counts.end()) - counts.begin()];
}

std::vector<TCsvRecord> ReadCsv(std::string_view text, char separator) {
  if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
  std::vector<TCsvRecord> records;
  for (std::size_t pos = 0; pos < text.size();) {
    TCsvRecord& record = records.emplace_back();
    record.Row = records.size();
    const std::size_t start = pos;
    if (text[pos] == '#') {
      record.Comment = true;
      while (pos < text.size() && !IsLineEnd(text[pos])) ++pos;
    } else {
      ReadFields(text, pos, record, separator);
    }
    record.Text = text.substr(start, pos - start);
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
  return records;
}

std::string CsvField(std::string_view text, char separator) {
  const std::string guarded =
      NeedsFormulaGuard(text, separator) ? kFormulaGuard + std::string(text) : std::string(text);
  if (guarded.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos && !guarded.starts_with('#'))
    return guarded;
  std::string quoted = "\"";
  for (const char c : guarded) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + '"';
}

TColumnName SplitColumnUnit(std::string_view text) {
  text = TrimBlanks(text);
  const std::size_t open = text.rfind('(');
  if (!text.ends_with(')') || open == std::string_view::npos) return {text, std::nullopt};
  return {TrimBlanks(text.substr(0, open)), TrimBlanks(text.substr(open + 1, text.size() - open - 2))};
}

std::string CsvRecord(const std::vector<std::string>& fields, char separator) {
  std::string record;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) record += separator;
    record += CsvField(fields[i], separator);
  }
  return record;
}

TCsvNumberRead ReadCsvNumber(std::string_view text, char separator, double& value) {
  text = TrimBlanks(text);
  const std::size_t signLength = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
  const std::string_view mantissa = text.substr(signLength, text.find_first_of("eE") - signLength);
  const bool exponent = signLength + mantissa.size() < text.size();
  // The mantissa holds digits, marks and, between digits, group marks, or it is no number.
  std::size_t marks = 0, lastMark = 0;
  bool grouped = false, marksBetweenDigits = true;
  for (std::size_t pos = 0; pos < mantissa.size();) {
    const char c = mantissa[pos];
    const bool afterDigit = pos > 0 && IsDigit(mantissa[pos - 1]);
    if (c == '.' || c == ',') {
      ++marks;
      lastMark = pos++;
      marksBetweenDigits = marksBetweenDigits && afterDigit && pos < mantissa.size() && IsDigit(mantissa[pos]);
    } else if (IsDigit(c)) {
      ++pos;
    } else if (const std::size_t length = GroupMarkLength(mantissa, pos);
               length && afterDigit && pos + length < mantissa.size() && IsDigit(mantissa[pos + length])) {
      grouped = true;
      pos += length;
    } else {
      return TCsvNumberRead::NotANumber;
    }
  }
  if (grouped || (marks > 1 && marksBetweenDigits)) return TCsvNumberRead::Grouped;
  const bool comma = marks == 1 && mantissa[lastMark] == ',';
  if (comma && separator == ',') return TCsvNumberRead::CommaAmongCommas;
  if (marks == 1 && !exponent) {
    const bool mayGroup = comma ? separator == '\t' : separator != ',';
    const std::string_view whole = mantissa.substr(0, lastMark);
    if (mayGroup && mantissa.size() - lastMark == 4 && !whole.empty() && whole.size() <= 3 && whole.front() != '0')
      return TCsvNumberRead::MaybeGrouped;
  }
  std::string withPoint(text);
  if (comma) withPoint[signLength + lastMark] = '.';
  switch (ReadReal(withPoint, value)) {
    case TRealRead::Ok:
      return TCsvNumberRead::Ok;
    case TRealRead::OutOfRange:
      return TCsvNumberRead::OutOfRange;
    case TRealRead::NotANumber:
      break;
  }
  return TCsvNumberRead::NotANumber;
}

std::string CsvNumberProblem(std::string_view text, TCsvNumberRead read) {
  const std::string quoted = "'" + std::string(TrimBlanks(text)) + "'";
  switch (read) {
    case TCsvNumberRead::Ok:
    case TCsvNumberRead::OutOfRange:
      return {};
    case TCsvNumberRead::NotANumber:
      return quoted + " is not a number";
    case TCsvNumberRead::Grouped:
      return quoted + " has a thousands separator; write the number without one";
    case TCsvNumberRead::CommaAmongCommas:
      return quoted + " has a comma; in a comma-separated file a number takes a decimal point and no thousands "
                      "separator";
    case TCsvNumberRead::MaybeGrouped:
      return quoted + " might have a thousands separator; write it without one, or with other than three decimals";
  }
  return {};
}

}  // namespace tarvex
