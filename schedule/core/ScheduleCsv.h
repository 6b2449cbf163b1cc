#pragma once
// A schedule as CSV, with the columns of tarvex-cli batch (tag, flow and
// pressure with their units in the header, model, speed, power, efficiency,
// sound, the figures of merit, the annual energy and cost, status) followed
// by the schedule's own (service, air, scope, catalogue, whether the fan is
// chosen, the set of fans, its system curve's offset and load profile), so that a schedule made in a
// spreadsheet comes in and goes back out.
#include <stdexcept>
#include <string>
#include <vector>

#include "common/NumberFormat.h"
#include "schedule/core/Project.h"
#include "selection/SelectionOutput.h"

namespace tarvex {

// A CSV text that cannot be taken in: the message names the row and the field.
class EScheduleCsvError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How a schedule's CSV separates its fields and writes its decimals: Comma
// with a decimal point, or Semicolon with a decimal comma, as spreadsheets
// set up for a decimal comma read and write it.
enum class TCsvDialect { Comma, Semicolon };

// The rows and their results (results.size() == rows.size()), in the
// project's display units; the air columns in kg/m³, °C, m and %, filled
// for the row's kind of air; a flow or pressure not given is empty. The
// catalogue and model columns hold the fan chosen for a row or else the one
// its result found, and the choice column says which: "chosen" or "best of
// scope". The annual energy (kWh) and cost (in the project's currency)
// are those of one set of the row; the offset is in the project's pressure
// unit, the load profile empty for the project's. UTF-8 with a byte-order
// mark, CR LF line ends.
// Figures are rounded for reading unless the precision is Full.
std::string ScheduleCsv(const TProject& project, const std::vector<TRowResult>& results,
                        TCsvPrecision precision = TCsvPrecision::Reading, TCsvDialect dialect = TCsvDialect::Comma);

// Another title of a column a schedule reads ("Volumenstrom" for "flow"), as
// a window shows it in its language.
struct TColumnTitle {
  std::string Title;
  std::string Column;  // the column's name: "tag", "flow", "pressure", "quantity", ...
};

// How to read a schedule's CSV beyond what its text says: the number format of
// a tab-separated file (the language's; a comma- or semicolon-separated file's
// follows its separator) and the titles of the window's language.
struct TScheduleCsvReading {
  TNumberFormat TabNumbers = NumberFormatOf(TLanguage::English);
  std::vector<TColumnTitle> Titles;
};

// The rows read, and the header's titles of the columns not read (the results).
struct TScheduleCsvRead {
  std::vector<TScheduleRow> Rows;
  std::vector<std::string> Ignored;
};

// The air is given by the air density, by the temperature, altitude and
// humidity, or in an air column in the texts of the window's Air cell
// ("35 °C, 1500 m, 40 %"), in the number format of the file.
// The rows of a CSV file's bytes: UTF-8 with or without a byte-order mark
// (or UTF-16 with one), other bytes read as Windows-1252; the fields
// separated by commas, semicolons or tabs, as the header has it, and numbers
// read in the format of that separator (CsvNumberFormat). The header names
// the columns by their names, the window's titles ("Qty", "Static pressure")
// or the reading's titles, with their units (the units of the unit table, or
// as spreadsheets spell them: "Flow (m3/h)", "Pressure (in wg)"); the other
// columns are ignored. A row keeps a model as its choice only with its catalogue, and
// not when the choice column says "best of scope" (an empty one: chosen). A file
// without the columns of the set holds one fan in parallel, no offset and the
// project's load profile.
// Comment lines and blank rows are skipped. A row without a tag is read as
// the editor and the project file keep it: no tag, the row named by its
// number. A row the schedule could not hold (a flow or pressure that is not
// positive, air out of range,
// an altitude or humidity without a temperature, a count of fans, an
// arrangement, offset or load profile the solve cannot use) is refused, and with it
// the whole text. Raises EScheduleCsvError naming the row and the column.
TScheduleCsvRead ReadScheduleCsv(const std::string& bytes, const TScheduleCsvReading& reading = {});

}  // namespace tarvex
