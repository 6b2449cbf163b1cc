#include "selection/Csv.h"

#include <algorithm>
#include <array>

#include "common/NumberRead.h"
#include "common/StringUtil.h"

namespace tarvex {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

constexpr std::array kSeparators = {',', ';', '\t'};

constexpr char kFormulaGuard = '\'';

// A field a spreadsheet would take for a formula: one that begins with =, +,
// -, @, a tab or a CR and is no number (-12.5 stays a number, and so does
// -12,5 where the comma is a decimal mark, as in a semicolon- or
// tab-separated file). A field that begins with the
// guard's quote before such a text is guarded too, so that reading strips
// exactly the quote that writing added.
bool NeedsFormulaGuard(std::string_view text, char separator) {
  if (text.empty()) return false;
  for (const TNumberFormat* format : {&CommaCsvNumbers(), &CsvNumberFormat(separator, SemicolonCsvNumbers())}) {
    double number = 0;
    const TNumberRead read = ReadNumber(text, *format, number);
    if (read == TNumberRead::Ok || read == TNumberRead::OutOfRange) return false;
  }
  if (text.front() == kFormulaGuard) return NeedsFormulaGuard(text.substr(1), separator);
  return std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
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

const TNumberFormat& CsvNumberFormat(char separator, const TNumberFormat& tabFormat) {
  if (separator == '\t') return tabFormat;
  return separator == ';' ? SemicolonCsvNumbers() : CommaCsvNumbers();
}

}  // namespace tarvex
