#include "selection/Csv.h"

namespace tarvex {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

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
  if (text.find_first_of(",\"\r\n") == std::string_view::npos && !text.starts_with('#')) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + '"';
}

std::string CsvRecord(const std::vector<std::string>& fields) {
  std::string record;
  for (std::size_t i = 0; i < fields.size(); ++i) record += (i ? "," : "") + CsvField(fields[i]);
  return record;
}

}  // namespace tarvex
