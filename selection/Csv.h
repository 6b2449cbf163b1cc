#pragma once
// CSV as RFC 4180 has it, read and written: fields separated by commas (or
// the semicolons or tabs that spreadsheets write), a field wrapped in double
// quotes may hold separators, line breaks and quotes (doubled). Lines may end
// in CR LF, LF or CR. A line that begins with '#' is a comment.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/NumberFormat.h"

namespace tarvex {

struct TCsvRecord {
  std::size_t Row = 0;              // 1 for the first record of the text
  std::string Text;                 // the record as written, without its line end
  std::vector<std::string> Fields;  // none for a comment
  bool Comment = false;
  bool QuoteLeftOpen = false;       // the text ended inside a quoted field
};

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The separator of a CSV text: of comma, semicolon and tab the one found
// most often outside quotes in its first line that is neither blank nor a
// comment (the header); a comma when there is none.
char DetectCsvSeparator(std::string_view text);

// The records of a CSV text; a UTF-8 byte-order mark at its start is skipped,
// and so is the quote that CsvField puts before a text a spreadsheet would
// take for a formula.
std::vector<TCsvRecord> ReadCsv(std::string_view text, char separator = ',');

// One field as written: a text that a spreadsheet would take for a formula
// (one that begins with =, +, -, @, a tab or a CR and is no number as
// the format of the separator reads it) after a single quote ', so that it shows as text;
// then quoted when it holds the separator, a quote or a line break, or
// begins with '#' (so that it is not read back as a comment).
std::string CsvField(std::string_view text, char separator = ',');
// A record of fields, without its line end.
std::string CsvRecord(const std::vector<std::string>& fields, char separator = ',');

// The number format of a CSV file's fields, by its separator: a comma-separated
// file's (a decimal point, no thousands separator), a semicolon-separated
// one's (a decimal comma, as spreadsheets set up for one write it), and for a
// tab-separated one, which any spreadsheet writes, tabFormat (the language's).
const TNumberFormat& CsvNumberFormat(char separator, const TNumberFormat& tabFormat);

// A header field split into its name and the unit in brackets after it:
// "flow (l/s)" gives "flow" and "l/s", "tag" no unit. Blanks around either go.
struct TColumnName {
  std::string_view Name;
  std::optional<std::string_view> Unit;
};
TColumnName SplitColumnUnit(std::string_view text);

}  // namespace tarvex
