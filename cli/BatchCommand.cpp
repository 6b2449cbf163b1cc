// batch: one Find per row of a duty schedule (CSV with the header
// tag,flow,pressure), CSV out. A malformed row is reported with its line
// number and skipped; the rest still runs.
#include <fstream>
#include <ostream>

#include "cli/CliCommand.h"
#include "cli/DutyValidation.h"
#include "cli/Json.h"
#include "common/StringUtil.h"
#include "fan/OperatingPoint.h"

namespace tarvex {

namespace {

// Splits one CSV line; fields may be wrapped in double quotes, with "" for a
// quote inside. False when a quote is left open.
bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields) {
  fields.assign(1, "");
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') fields.back() += line[++i];
      else if (c == '"') quoted = false;
      else fields.back() += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return !quoted;
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + '"';
}

// Rows between progress lines on stderr; shorter schedules show none.
constexpr std::size_t kProgressEvery = 100;

}  // namespace

int RunBatch(const TCliArgs& args, TCliStreams& io) {
  std::ifstream schedule(args.Positional[1]);
  if (!schedule) {
    io.Err << args.Positional[1] << ": cannot be read\n";
    return ceFault;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(schedule, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  std::vector<std::string> fields;
  if (lines.empty() || !SplitCsvLine(lines[0], fields) || fields.size() != 3 || !SameText(TrimBlanks(fields[0]), "tag") ||
      !SameText(TrimBlanks(fields[1]), "flow") || !SameText(TrimBlanks(fields[2]), "pressure")) {
    io.Err << args.Positional[1] << ": the first line must be tag,flow,pressure\n";
    return ceUsage;
  }
  TFan fan;
  if (!OpenCatalogue(fan, args.Positional[0], io.Err)) return ceFault;

  io.Out << "tag,flow,pressure,model,speed,power,efficiency,sound,status\n";
  bool allReady = true;
  const std::size_t rows = lines.size() - 1;
  for (std::size_t row = 1; row <= rows; ++row) {
    if (rows >= kProgressEvery && row % kProgressEvery == 0) io.Err << "row " << row << " of " << rows << '\n';
    if (TrimBlanks(lines[row]).empty()) continue;
    std::optional<double> flow, pressure;
    if (SplitCsvLine(lines[row], fields) && fields.size() == 3) {
      flow = TryQuantity(fields[1], args.Flow);
      pressure = TryQuantity(fields[2], args.Pressure);
    }
    if (!flow || !pressure) {
      io.Err << "line " << row + 1 << ": not a row of tag,flow,pressure: " << lines[row] << '\n';
      allReady = false;
      continue;
    }
    const TFindResult found = FindDutyPoint(fan, *flow, *pressure);
    if (const auto fault = DutyFault(fan, found.Point, DutyWords("flow", fields[1], "pressure", fields[2]))) {
      io.Err << "line " << row + 1 << ": " << *fault << '\n';
      allReady = false;
      continue;
    }
    const int status = found.Index < 0 && ReportStatus(fan) == fsReady ? fsModelNotFound : ReportStatus(fan);
    const TDutyPoint& p = found.Point;
    io.Out << CsvField(fields[0]) << ',' << RoundTripNumber(*flow) << ',' << RoundTripNumber(*pressure) << ','
           << CsvField(found.Index < 0 ? "" : fan.ModelData.ModelName) << ',' << RoundTripNumber(p.DutySpeed) << ','
           << RoundTripNumber(p.DutyPower) << ',' << RoundTripNumber(p.DutyEfficiency) << ','
           << RoundTripNumber(p.DutySoundPower) << ',' << CsvField(StatusText(status)) << '\n';
    allReady = allReady && status == fsReady;
  }
  return allReady ? ceOk : ceFault;
}

}  // namespace tarvex
