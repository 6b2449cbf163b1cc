#pragma once
// CSV as RFC 4180 has it, read and written: fields separated by commas, a
// field wrapped in double quotes may hold commas, line breaks and quotes
// (doubled). Lines may end in CR LF, LF or CR. A line that begins with '#'
// is a comment.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

struct TCsvRecord {
  std::size_t Row = 0;              // 1 for the first record of the text
  std::string Text;                 // the record as written, without its line end
  std::vector<std::string> Fields;  // none for a comment
  bool Comment = false;
  bool QuoteLeftOpen = false;       // the text ended inside a quoted field
};

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The records of a CSV text; a UTF-8 byte-order mark at its start is skipped,
// and so is the quote that CsvField puts before a text a spreadsheet would
// take for a formula.
std::vector<TCsvRecord> ReadCsv(std::string_view text);

// One field as written: a text that a spreadsheet would take for a formula
// (one that begins with =, +, -, @, a tab or a CR and is no number) after a
// single quote ', so that it shows as text; then quoted when it holds a
// comma, a quote or a line break, or begins with '#' (so that it is not read
// back as a comment).
std::string CsvField(std::string_view text);
// A record of fields, without its line end.
std::string CsvRecord(const std::vector<std::string>& fields);

// A header field split into its name and the unit in brackets after it:
// "flow (l/s)" gives "flow" and "l/s", "tag" no unit. Blanks around either go.
struct TColumnName {
  std::string_view Name;
  std::optional<std::string_view> Unit;
};
TColumnName SplitColumnUnit(std::string_view text);

}  // namespace tarvex
