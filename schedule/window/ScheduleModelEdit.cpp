// The cells the user types into: reading a typed or pasted text into a row,
// copying a cell for fill down, and the edit as an undo command.
#include <QString>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/ProgramLanguage.h"
#include "common/NumberRead.h"
#include "fan/Ecodesign.h"
#include "fan/FanSet.h"
#include "fan/LoadProfile.h"
#include "fan/SettingRanges.h"
#include "schedule/core/RowTextLimit.h"
#include "schedule/core/RowTexts.h"
#include "schedule/core/AirText.h"
#include "schedule/window/ScheduleCommands.h"
#include "schedule/window/ScheduleDocument.h"
#include "schedule/window/ScheduleModel.h"
#include "schedule/window/ScheduleModelCells.h"

namespace tarvex {

using namespace model_cells;

namespace {

// How an edit of a duty column names it in the undo texts.
constexpr std::array<const char*, colCatalogue> kFieldNames = {
    QT_TRANSLATE_NOOP("ScheduleWindow", "tag"),         QT_TRANSLATE_NOOP("ScheduleWindow", "quantity"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "service"),     QT_TRANSLATE_NOOP("ScheduleWindow", "location"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "flow"),        QT_TRANSLATE_NOOP("ScheduleWindow", "static pressure"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "air"),         QT_TRANSLATE_NOOP("ScheduleWindow", "category"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "scope"),       QT_TRANSLATE_NOOP("ScheduleWindow", "fans"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "arrangement"), QT_TRANSLATE_NOOP("ScheduleWindow", "offset"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "load profile")};

// The columns typed in the project's flow or pressure unit.
bool IsDutyFigure(int column) { return column == colFlow || column == colPressure || column == colOffset; }

// A typed quantity, or none when it is not a whole number of 1 or more.
std::optional<int> ReadQuantity(const QString& text) {
  bool ok = false;
  const int quantity = text.trimmed().toInt(&ok);
  if (!ok || quantity < 1) return std::nullopt;
  return quantity;
}

std::optional<TMeasurementCategory> ReadCategory(const QString& text) {
  return CategoryFromName(text.trimmed().toStdString().c_str());
}

// A typed or pasted duty figure in the data's unit, read in the display
// language's number format (German "1.200" is 1200; English "1,5" is
// refused); value is set when the problem returned is empty.
QString ReadDutyText(const TScheduleDocument& document, int column, const QString& text, double& value) {
  const std::string typed = text.toStdString();
  const TNumberFormat& numbers = DisplayNumberFormat();
  double number = 0;
  const TNumberRead read = ReadNumber(typed, numbers, number);
  if (read != TNumberRead::Ok && read != TNumberRead::OutOfRange) return Text(NumberProblem(typed, read, numbers));
  const TColumnUnits units = ColumnUnits(document, column);
  std::string format, label;
  double offset = 0, factor = 1;
  GetUnitInfo(units.Kind, units.Index, units.Base, format, label, offset, factor);
  value = FromDisplay(offset, factor, number);
  if (read == TNumberRead::OutOfRange || !std::isfinite(value)) return Text("'" + typed + "' is out of range");
  return {};
}

// A duty figure typed or pasted into row, with the checks of an import:
// empty when taken, else why not. A flow or pressure left empty is one not
// given, as its cell shows it.
QString ReadDutyFigure(const TScheduleDocument& document, TScheduleRow& row, int column, const QString& text) {
  if (column != colOffset && text.trimmed().isEmpty()) {
    row.*DutyField(column) = kNotGiven;
    return {};
  }
  const QString name = column == colFlow     ? Tr("ScheduleWindow", "Flow")
                       : column == colOffset ? Tr("ScheduleWindow", "Offset")
                                             : Tr("ScheduleWindow", "Static pressure");
  double value = 0;
  if (const QString problem = ReadDutyText(document, column, text, value); !problem.isEmpty())
    return name + QStringLiteral(": ") + problem + QLatin1Char('.');
  try {
    if (column == colOffset) CheckSystemOffset(value, row.Pressure);
    else CheckInRange(value, column == colFlow ? kDutyFlowRange : kDutyPressureRange,
                      column == colFlow ? "Flow (m³/s)" : "Static pressure (Pa)");
  } catch (const std::invalid_argument& error) {
    return QString::fromUtf8(error.what());
  }
  // A pressure below the row's offset is refused, as an offset above it is.
  if (column == colPressure && value < row.Offset)
    return Tr("ScheduleWindow", "Static pressure must not be below the row's offset, %1.")
        .arg(DutyText(document.Project(), row, colOffset) + QLatin1Char(' ') +
             Text(PressureUnitLabel(document.Project().PressureUnits)));
  row.*DutyField(column) = value;
  return {};
}

// The count of fans typed, with the spare: empty when taken, else why not.
QString ReadFans(TScheduleRow& row, const QString& text) {
  const std::optional<TFanSet> set = FansFromText(text.toStdString(), row.Set.Arrangement);
  if (!set)
    return Tr("ScheduleWindow", "Fans must be a count from 1 to %1, with +1 for a spare: 2 or 2+1.").arg(kMaxFansInSet);
  row.Set = *set;
  return {};
}

QString ReadArrangement(TScheduleRow& row, const QString& text) {
  const std::optional<TArrangement> arrangement = ArrangementFromName(text.trimmed().toStdString());
  if (!arrangement) return Tr("ScheduleWindow", "Arrangement must be Parallel or Series.");
  row.Set.Arrangement = *arrangement;
  return {};
}

// A tag, service or location typed: empty when taken, else why not.
QString ReadUserText(std::string& field, const QString& name, const QString& text) {
  std::string typed = text.toStdString();
  if (const std::string problem = RowTextProblem(typed); !problem.empty())
    return name + QStringLiteral(": ") + QString::fromStdString(problem) + QLatin1Char('.');
  field = std::move(typed);
  return {};
}

// A row's load profile typed: empty for the project's.
QString ReadProfile(TScheduleRow& row, const QString& text) {
  const QString typed = text.trimmed();
  if (typed.isEmpty()) {
    row.Profile.reset();
    return {};
  }
  try {
    row.Profile = LoadProfileFromText(typed.toStdString(), DisplayNumberFormat());
  } catch (const std::invalid_argument& error) {
    return QString::fromUtf8(error.what());
  }
  return {};
}

// A fan chosen outside the new scope gives way to the best of the scope.
void SetScope(TScheduleRow& row, const std::string& scope) {
  row.Scope = scope;
  if (!row.Scope.empty() && row.Scope != row.Catalogue) {
    row.Catalogue.clear();
    row.Model.clear();
  }
}

}  // namespace

QString TScheduleModel::InputError(const QModelIndex& index, const QString& text) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  TScheduleRow row = document_->Row(index.row());
  return ReadCell(row, index.column(), text);
}

QString TScheduleModel::ReadCell(TScheduleRow& row, int column, const QString& text) const {
  if (IsDutyFigure(column)) return ReadDutyFigure(*document_, row, column, text);
  switch (column) {
    case colTag: return ReadUserText(row.Tag, Tr("ScheduleWindow", "Tag"), text);
    case colQuantity: {
      const std::optional<int> quantity = ReadQuantity(text);
      if (!quantity) return Tr("ScheduleWindow", "Qty must be a whole number of 1 or more.");
      row.Quantity = *quantity;
      return {};
    }
    case colService: return ReadUserText(row.Service, Tr("ScheduleWindow", "Service"), text);
    case colLocation: return ReadUserText(row.Location, Tr("ScheduleWindow", "Location"), text);
    case colCategory: {
      const std::optional<TMeasurementCategory> category = ReadCategory(text);
      if (!category) return Tr("ScheduleWindow", "Category must be A, B, C or D.");
      row.Category = *category;
      return {};
    }
    case colAir:
      try {
        row.Air = ParseAirCellText(text.toStdString(), DisplayNumberFormat());
      } catch (const std::invalid_argument& error) {
        return QString::fromUtf8(error.what());
      }
      return {};
    case colScope: SetScope(row, text.toStdString()); return {};
    case colFans: return ReadFans(row, text);
    case colArrangement: return ReadArrangement(row, text);
    case colProfile: return ReadProfile(row, text);
    default: return Tr("ScheduleWindow", "This column is not typed into.");
  }
}

void TScheduleModel::CopyCell(const TScheduleRow& from, TScheduleRow& to, int column) {
  switch (column) {
    case colTag: to.Tag = from.Tag; break;
    case colQuantity: to.Quantity = from.Quantity; break;
    case colService: to.Service = from.Service; break;
    case colLocation: to.Location = from.Location; break;
    case colFlow: to.Flow = from.Flow; break;
    case colPressure: to.Pressure = from.Pressure; break;
    case colCategory: to.Category = from.Category; break;
    case colAir: to.Air = from.Air; break;
    case colScope: SetScope(to, from.Scope); break;
    // The count and spare; the arrangement is a column of its own.
    case colFans:
      to.Set.Count = from.Set.Count;
      to.Set.Redundant = from.Set.Redundant;
      break;
    case colArrangement: to.Set.Arrangement = from.Set.Arrangement; break;
    case colOffset: to.Offset = from.Offset; break;
    case colProfile: to.Profile = from.Profile; break;
    default: break;
  }
}

bool TScheduleModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
      !(flags(index) & Qt::ItemIsEditable))
    return false;
  const QString text = value.toString();
  const int column = index.column();
  TScheduleRow row = document_->Row(index.row());
  if (!ReadCell(row, column, text).isEmpty()) return false;
  // An editor closed without a change leaves the row as it is.
  if (text == data(index, Qt::EditRole).toString() || row == document_->Row(index.row())) return true;
  const QString undoText =
      Tr("ScheduleWindow", "Edit %1 of %2")
          .arg(Tr("ScheduleWindow", kFieldNames[static_cast<std::size_t>(column)]), RowName(*document_, index.row()));
  document_->UndoStack()->push(new TChangeRowCommand(document_, index.row(), row, undoText, column));
  return true;
}


}  // namespace tarvex
