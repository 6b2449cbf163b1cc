#include "selection/Csv.h"

#include "common/NumberConvert.h"
#include "common/StringUtil.h"

namespace tarvex {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

constexpr char kFormulaGuard = '\'';

// A field a spreadsheet would take for a formula: one that begins with =, +,
// -, @, a tab or a CR and is no number (-12.5 stays a number). A field that
// begins with the guard's quote before such a text is guarded too, so that
// reading strips exactly the quote that writing added.
bool NeedsFormulaGuard(std::string_view text) {
  if (text.empty()) return false;
  double number = 0;
  if (ReadReal(text, number) != TRealRead::NotANumber) return false;
  if (text.front() == kFormulaGuard) return NeedsFormulaGuard(text.substr(1));
  return std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

// Reads the fields of one record from pos up to its line end (line breaks in
// quoted fields belong to the field).
void ReadFields(std::string_view text, std::size_t& pos, TCsvRecord& record) {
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
    } else if (c == ',') {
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
    if (field.starts_with(kFormulaGuard) && NeedsFormulaGuard(std::string_view(field).substr(1))) field.erase(0, 1);
}

}  // namespace

std::vector<TCsvRecord> ReadCsv(std::string_view text) {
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
      ReadFields(text, pos, record);
    }
    record.Text = text.substr(start, pos - start);
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
  return records;
}

std::string CsvField(std::string_view text) {
  const std::string guarded = NeedsFormulaGuard(text) ? kFormulaGuard + std::string(text) : std::string(text);
  if (guarded.find_first_of(",\"\r\n") == std::string::npos && !guarded.starts_with('#')) return guarded;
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

std::string CsvRecord(const std::vector<std::string>& fields) {
  std::string record;
  for (std::size_t i = 0; i < fields.size(); ++i) record += (i ? "," : "") + CsvField(fields[i]);
  return record;
}

}  // namespace tarvex
