// Fuzzed clipboard text pasted into the schedule: split into lines and cells
// as a spreadsheet's copy is read, and every cell read as the columns read
// a pasted cell. A number is read or refused with a reason, never both; a
// number read is finite.
#include <QString>
#include <QStringList>
#include <cmath>
#include <stdexcept>
#include <string>

#include "fan/FanSet.h"
#include "fan/LoadProfile.h"
#include "fuzz/FuzzTargets.h"
#include "schedule/core/RowTextLimit.h"
#include "schedule/window/ScheduleTsv.h"
#include "selection/Csv.h"

namespace tarvex {

void FuzzPasteOnce(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const QStringList& line : ReadTsv(text)) {
    for (const QString& cell : line) {
      const std::string typed = cell.toStdString();
      double value = 0;
      const TCsvNumberRead read = ReadCsvNumber(typed, '\t', value);
      const bool number = read == TCsvNumberRead::Ok || read == TCsvNumberRead::OutOfRange;
      if (number != CsvNumberProblem(typed, read).empty()) __builtin_trap();
      if (read == TCsvNumberRead::Ok && !std::isfinite(value)) __builtin_trap();
      RowTextProblem(typed);
      FansFromText(typed, TArrangement::Parallel);
      try {
        LoadProfileFromText(typed);
      } catch (const std::invalid_argument&) {
      }
    }
  }
}

}  // namespace tarvex
