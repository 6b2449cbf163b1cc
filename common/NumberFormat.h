#pragma once
// How a language writes numbers: its decimal separator, the marks it puts
// between groups of three digits, and the separator of lists of numbers
// (";" where the decimal separator is a comma). The writer keeps the digits
// of the "." form and changes only the decimal separator; it never groups,
// so that spreadsheets and the reader read every number back exactly.
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

enum class TLanguage { English, German, French };

struct TNumberFormat {
  char Decimal = '.';
  std::vector<std::string> GroupMarks;  // UTF-8; none: no grouping is read
  char ListSeparator = ',';
  // How the numbers are written, for the reader's messages: "a decimal point
  // and commas between groups of three digits".
  std::string Description;
};

// English 1,234.5; German 1.234,5; French 1 234,5 (a space, a no-break space
// or a narrow no-break space between groups).
const TNumberFormat& NumberFormatOf(TLanguage language);

// The numbers of a comma-separated file (a decimal point, no grouping: a comma
// would be a field's end) and of a semicolon-separated one (a decimal comma,
// grouped with points or spaces as German and French spreadsheets write).
const TNumberFormat& CommaCsvNumbers();
const TNumberFormat& SemicolonCsvNumbers();

// A number text written with a decimal point ("1234.5", "1.5E-3") in the
// format: "1234,5", "1,5E-3". The digits stay as they are.
std::string LocalNumberText(std::string_view pointText, const TNumberFormat& format);

}  // namespace tarvex
