// Fuzzed clipboard text pasted into the schedule: split into lines and cells
// as a spreadsheet's copy is read, and every cell read as the columns read
// a pasted cell, in each language. A number is read or refused with a
// reason, never both; a number read is finite.
#include <QString>
#include <QStringList>
#include <cmath>
#include <stdexcept>
#include <string>

#include "common/NumberRead.h"
#include "fan/FanSet.h"
#include "fan/LoadProfile.h"
#include "fuzz/FuzzTargets.h"
#include "schedule/core/RowTextLimit.h"
#include "schedule/window/ScheduleTsv.h"

namespace tarvex {

void FuzzPasteOnce(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const QStringList& line : ReadTsv(text)) {
    for (const QString& cell : line) {
      const std::string typed = cell.toStdString();
      for (const TLanguage language : {TLanguage::English, TLanguage::German, TLanguage::French}) {
        const TNumberFormat& format = NumberFormatOf(language);
        double value = 0;
        const TNumberRead read = ReadNumber(typed, format, value);
        if ((read == TNumberRead::Ok) != NumberProblem(typed, read, format).empty()) __builtin_trap();
        if (read == TNumberRead::Ok && !std::isfinite(value)) __builtin_trap();
        try {
          LoadProfileFromText(typed, format);
        } catch (const std::invalid_argument&) {
        }
      }
      RowTextProblem(typed);
      FansFromText(typed, TArrangement::Parallel);
    }
  }
}

}  // namespace tarvex
