// batch: one Find per row of a duty schedule (CSV with the header
// tag,flow,pressure, or batch's own output), CSV out. Every input row gives one output row in the
// same place: a row that fails carries its error in the status column,
// comment lines pass through, blank rows stay blank.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "cli/CliCommand.h"
#include "selection/Csv.h"
#include "cli/DutyValidation.h"
#include "selection/Json.h"
#include "selection/ModelChoice.h"
#include "selection/OrderedWork.h"
#include "cli/SelectionOptions.h"
#include "selection/SelectionOutput.h"
#include "cli/TerminalText.h"
#include "common/NumberConvert.h"
#include "common/StringUtil.h"
#include "units/UnitLookup.h"

namespace tarvex {

namespace {

// tag, flow, pressure, model, speed, power, efficiency, sound, operating flow
// and pressure, the figures of merit (fei total, fei static, motor, speed
// fraction, bep flow ratio, warnings), status
constexpr std::size_t kPointColumn = 4;
constexpr std::size_t kFiguresColumn = 10;
constexpr std::size_t kColumns = 17;

// Rows between progress lines on stderr; shorter schedules show none.
constexpr std::size_t kProgressEvery = 100;

// The fields of a record without the empty fields that end it (a spreadsheet
// writes one for every empty column it exports).
std::vector<std::string> UsedFields(const TCsvRecord& record) {
  std::vector<std::string> fields = record.Fields;
  while (!fields.empty() && TrimBlanks(fields.back()).empty()) fields.pop_back();
  return fields;
}

// A header column that names a duty quantity, as "flow" or "flow (l/s)": a
// unit there is the unit of the numbers, as its unit option would make it; an
// option that names another unit is a usage error.
bool IsQuantityColumn(std::string_view field, const char* name, TCliQuantity& quantity) {
  const TColumnName column = SplitColumnUnit(field);
  if (!SameText(column.Name, name)) return false;
  if (!column.Unit) return true;
  const std::string unit(*column.Unit);
  const int index = FindUnitIndex(quantity.Kind, unit);
  if (index < 0) throw ECliUsage("the header's " + std::string(name) + " unit '" + unit + "' is not known");
  if (quantity.Chosen && index != quantity.UnitIndex)
    throw ECliUsage("the header gives " + std::string(name) + " in " + unit + ", " + quantity.Option + " in " +
                    UnitLabel(quantity.Kind, quantity.UnitIndex));
  quantity.UnitIndex = index;
  return true;
}

// tag, flow, pressure (with units or without), then any columns, as batch's
// own output has them; the duty rows are read by the header's units.
bool IsScheduleHeader(const std::vector<std::string>& fields, TCliArgs& args) {
  return fields.size() >= 3 && SameText(TrimBlanks(fields[0]), "tag") &&
         IsQuantityColumn(fields[1], "flow", args.Flow) && IsQuantityColumn(fields[2], "pressure", args.Pressure);
}

// The output row of one duty row, of at most the header's columns (only the
// first three are read); false in ready when it is not Ready.
std::vector<std::string> DutyRow(TFan& fan, const TCliArgs& args, const TSelectionOptions& options,
                                 const TCsvRecord& record, std::size_t columns, bool& ready) {
  const std::vector<std::string> fields = UsedFields(record);
  std::vector<std::string> row(kColumns);
  if (fields.empty()) return row;  // a blank row stays blank
  ready = false;
  row[0] = fields[0];
  auto fail = [&row](const std::string& why) {
    row[kColumns - 1] = why;
    return row;
  };
  if (record.QuoteLeftOpen) return fail("a quote is left open");
  if (fields.size() < 3 || fields.size() > columns)
    return fail((columns == 3 ? "expected the 3 fields tag,flow,pressure, found "
                              : "expected tag,flow,pressure and at most " + std::to_string(columns) +
                                    " fields, found ") +
                std::to_string(fields.size()));
  // The duty is echoed as it was given, in the units of the header.
  const auto typedFlow = TryStrToFloat(fields[1]), typedPressure = TryStrToFloat(fields[2]);
  row[1] = typedFlow ? RoundTripNumber(*typedFlow) : fields[1];
  row[2] = typedPressure ? RoundTripNumber(*typedPressure) : fields[2];
  if (!typedFlow) return fail("flow '" + fields[1] + "' is not a number");
  if (!typedPressure) return fail("pressure '" + fields[2] + "' is not a number");
  const auto flow = TryQuantity(fields[1], args.Flow), pressure = TryQuantity(fields[2], args.Pressure);
  if (!flow) return fail("flow '" + fields[1] + "' is out of range");
  if (!pressure) return fail("pressure '" + fields[2] + "' is out of range");

  TModelAnswer answer;
  try {
    answer = FindAnswer(fan, *flow, *pressure, options);
  } catch (const EConvertError& error) {
    return fail(ConvertFaultText(error));
  }
  if (answer.BeyondNumbers)
    return fail(BeyondNumbersFault(DutyWords("flow", fields[1], "pressure", fields[2])));
  row[3] = answer.Model;
  const std::vector<std::string> point = PointCsvFields(answer.Point, DutyUnitsOf(args));
  std::copy(point.begin(), point.end(), row.begin() + kPointColumn);
  const std::vector<std::string> figures = FigureCsvFields(answer.Figures);
  std::copy(figures.begin(), figures.end(), row.begin() + kFiguresColumn);
  ready = AnswerReady(answer);
  return fail(AnswerStatusText(answer));
}

}  // namespace

int RunBatch(const TCliArgs& given, TCliStreams& io) {
  TCliArgs args = given;  // the units may come from the schedule's header
  const std::string& schedulePath = args.Positional[1];
  std::ifstream schedule(schedulePath, std::ios::binary);
  if (!schedule) {
    io.Err << EscapeControls(schedulePath) << ": cannot be read\n";
    return ceFault;
  }
  const std::string text{std::istreambuf_iterator<char>(schedule), std::istreambuf_iterator<char>()};
  const std::vector<TCsvRecord> records = ReadCsv(text);
  for (const auto& record : records) {
    if (record.Text.find('\0') != std::string::npos) {
      io.Err << EscapeControls(schedulePath) << ": row " << record.Row
             << " holds a NUL byte; a schedule is text (CSV, UTF-8)\n";
      return ceUsage;
    }
  }
  std::size_t header = 0;
  while (header < records.size() && (records[header].Comment || UsedFields(records[header]).empty())) ++header;
  if (header == records.size() || !IsScheduleHeader(UsedFields(records[header]), args)) {
    io.Err << EscapeControls(schedulePath) << ": the first row must be tag,flow,pressure\n";
    return ceUsage;
  }
  const std::size_t columns = UsedFields(records[header]).size();
  const TSelectionOptions options = SelectionOptionsOf(args);
  TFan fan;
  if (!OpenCatalogue(fan, args.Positional[0], io.Err)) return ceFault;

  if (text.starts_with(kUtf8Bom)) io.Out << kUtf8Bom;  // what the spreadsheet wrote, it reads back
  // The duty rows run over the machine's cores, each worker on its own fan
  // sharing the catalogue's parsed models; their output, and the messages of
  // the models each search loads, come out in row order.
  const std::size_t first = header + 1;
  const std::size_t rows = records.size() - first;
  struct TRowOutput {
    std::string Messages;
    std::string Line;
    bool Ready = true;
  };
  std::vector<TRowOutput> outputs(rows);
  bool allReady = true;
  for (std::size_t i = 0; i < first; ++i) {
    const TCsvRecord& record = records[i];
    if (record.Comment) io.Out << record.Text << '\n';
    else io.Out << CsvRecord(i == header ? DutyCsvHeader(DutyUnitsOf(args)) : std::vector<std::string>(kColumns)) << '\n';
  }
  RunInOrder(
      rows, [&fan] { return fan; },
      [&](TFan& own, std::size_t index) {
        const TCsvRecord& record = records[first + index];
        TRowOutput& output = outputs[index];
        if (record.Comment) {
          output.Line = record.Text;
          return;
        }
        std::ostringstream messages;
        SendMessagesTo(own, messages);
        output.Line = CsvRecord(DutyRow(own, args, options, record, columns, output.Ready));
        output.Messages = messages.str();
      },
      [&](std::size_t index) {
        const std::size_t row = index + 1;
        const bool comment = records[first + index].Comment;
        if (!comment && rows >= kProgressEvery && row % kProgressEvery == 0)
          io.Err << "row " << row << " of " << rows << '\n';
        TRowOutput& output = outputs[index];
        io.Err << output.Messages;
        io.Out << output.Line << '\n';
        allReady = allReady && output.Ready;
        output = TRowOutput{};
      });
  return allReady ? ceOk : ceFault;
}

}  // namespace tarvex
