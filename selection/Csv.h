#pragma once
// CSV as RFC 4180 has it, read and written: fields separated by commas (or
// the semicolons or tabs that spreadsheets write), a field wrapped in double
// quotes may hold separators, line breaks and quotes (doubled). Lines may end
// in CR LF, LF or CR. A line that begins with '#' is a comment.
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
// ReadCsvNumber reads it) after a single quote ', so that it shows as text;
// then quoted when it holds the separator, a quote or a line break, or
// begins with '#' (so that it is not read back as a comment).
std::string CsvField(std::string_view text, char separator = ',');
// A record of fields, without its line end.
std::string CsvRecord(const std::vector<std::string>& fields, char separator = ',');

// A number of a CSV field. Its decimal mark follows the separator: in a
// comma-separated file a point; with semicolons, which spreadsheets write
// where the decimal mark is a comma, a comma or a point; with tabs either.
// A number that has, or may have, a thousands separator is refused rather
// than read as another number:
//   Grouped       a blank, an apostrophe or a no-break space between digits
//                 ("1 200", "1'200"), or two marks ("1.200,5", "1,200.5",
//                 "1.200.000");
//   CommaAmongCommas  a comma in a (quoted) field of a comma-separated file,
//                 where it is either a thousands separator or a decimal
//                 comma;
//   MaybeGrouped  one mark that may separate thousands (the point, and in a
//                 tab-separated file the comma as well) after one to three
//                 digits that are not a lone 0 and before exactly three
//                 ("1.200", "12.500", "-100.000"): 1200 in one spreadsheet,
//                 1.2 in another.
// "0.125", "1.25", "1,2500", "1234.567" and "1.2e3" are read; so is "1,200"
// in a semicolon-separated file (1.2), whose comma is the decimal mark.
enum class TCsvNumberRead { Ok, NotANumber, OutOfRange, Grouped, CommaAmongCommas, MaybeGrouped };
TCsvNumberRead ReadCsvNumber(std::string_view text, char separator, double& value);  // value set for Ok only
// Why a field read as read is no number, for the user: "'1.200' might have a
// thousands separator; ..."; empty for Ok and OutOfRange, whose range the
// reader of the field knows.
std::string CsvNumberProblem(std::string_view text, TCsvNumberRead read);

// A header field split into its name and the unit in brackets after it:
// "flow (l/s)" gives "flow" and "l/s", "tag" no unit. Blanks around either go.
struct TColumnName {
  std::string_view Name;
  std::optional<std::string_view> Unit;
};
TColumnName SplitColumnUnit(std::string_view text);

}  // namespace tarvex
