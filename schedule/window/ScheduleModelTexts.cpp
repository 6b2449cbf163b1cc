// The texts of the schedule's cells, and how they look: the duty as the user
// gave it, in the project's display units, and the results of its solve.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <optional>
#include <string>

#include "app/ProgramLanguage.h"
#include "common/Format.h"
#include "common/NumberRead.h"
#include "fan/Ecodesign.h"
#include "fan/FanSet.h"
#include "fan/LoadProfile.h"
#include "schedule/core/ProjectEnergy.h"
#include "schedule/core/RowSolve.h"
#include "schedule/core/RowTexts.h"
#include "schedule/core/AirText.h"
#include "schedule/core/SubmittalTexts.h"
#include "schedule/window/ScheduleDocument.h"
#include "schedule/window/ScheduleModel.h"
#include "schedule/window/ScheduleModelCells.h"
#include "selection/ReadingNumbers.h"
#include "selection/SelectionOutput.h"

namespace tarvex {

using namespace model_cells;

namespace {

const char* const kAllCatalogues = QT_TRANSLATE_NOOP("ScheduleWindow", "All catalogues");

// A status that is not Ready and a verdict that fails.
const QColor kFailingColour(200, 0, 0);
// A Ready status with warnings to look at; plain Ready.
const QColor kCautionColour(176, 96, 0);
const QColor kReadyColour(0, 110, 0);

// The columns of figures, aligned right.
bool IsFigureColumn(int column) {
  switch (column) {
    case colQuantity: case colFlow: case colPressure: case colOperatingFlow: case colOperatingPressure:
    case colSpeed: case colPower: case colMotor: case colEfficiency: case colSound: case colLwA: case colLpA:
    case colFei: case colOffset: case colEnergy: case colCost:
      return true;
    default:
      return false;
  }
}

// The flow and pressure not given yet (a row pasted with its tag alone)
// show empty; an offset of 0 is one given.
bool ShowsNotGiven(const TScheduleRow& row, int column) {
  return column != colOffset && !IsGiven(row.*DutyField(column));
}

// The same with every digit, for editing, so that an edit left as it was
// changes nothing.
QString DutyEditText(const TScheduleDocument& document, const TScheduleRow& row, int column) {
  if (ShowsNotGiven(row, column)) return {};
  const TColumnUnits units = ColumnUnits(document, column);
  std::string format, label;
  double offset = 0, factor = 1;
  GetUnitInfo(units.Kind, units.Index, units.Base, format, label, offset, factor);
  return Shown(Format("%g", ToDisplay(offset, factor, row.*DutyField(column))));
}

// The row's own load profile, or the project's it runs by.
const TLoadProfile& ProfileOf(const TProject& project, const TScheduleRow& row) {
  return row.Profile ? *row.Profile : project.Settings.Profile;
}

// A figure written for reading; empty when there is none.
QString ReadingText(std::optional<double> value, std::string (*reading)(double)) {
  return value ? Shown(reading(*value)) : QString();
}

QString ResultText(const TProject& project, const TRowResult& result, int column) {
  switch (column) {
    case colCatalogue: return Text(result.Catalogue);
    case colModel: return Text(result.Model);
    case colStatus: return Text(result.Status);
    // Whenever known, as the project's sum in the status bar counts them.
    case colEnergy: return ReadingText(RowAnnualEnergy(result), EnergyReading);
    case colCost: return ReadingText(RowAnnualCost(result, project.Settings), CostReading);
    default: break;
  }
  // The figures of a row that is not Ready would mislead; its status says
  // why. A fan beyond its speed limits keeps them, under its status.
  if (!ShowsOperatingPoint(result)) return {};
  const TDutyPoint& point = result.Point;
  const std::optional<TSelectionFigures>& figures = result.Figures;
  switch (column) {
    case colOperatingFlow: return Shown(FlowNumber(point.DutyFlow, project.FlowUnits));
    case colOperatingPressure: return Shown(PressureNumber(point.DutyPStatic, project.PressureUnits));
    case colSpeed: return Shown(Format("%0.0f", point.DutySpeed));
    case colPower: return Shown(Format("%0.2f", point.DutyPower));
    case colMotor: return figures ? Shown(FigureText(figures->MotorKw, "%g", "")) : QString();
    case colEfficiency: return Shown(Format("%0.1f", point.DutyEfficiency));
    case colSound: return Shown(Format("%0.1f", point.DutySoundPower));
    case colFei: return figures ? Shown(FigureText(figures->FeiTotal, "%0.2f", "")) : QString();
    case colWarnings: return Text(WarningCodes(figures));
    default: break;
  }
  if (!figures) return {};
  switch (column) {
    case colMotorType: return Shown(MotorText(*figures));
    case colLwA: return figures->Sound ? Shown(SoundReading(figures->Sound->LwA)) : QString();
    case colLpA: return figures->Sound ? Shown(SoundReading(figures->Sound->LpA)) : QString();
    case colFeiVerdict: return Text(FeiVerdictText(figures->FeiMeets));
    case colEcodesign: return Tr("Verdicts", EcodesignVerdictText(figures->Ecodesign.Verdict));
    case colIeClass: return Text(IeClassText(*figures));
    case colSfp: return Text(SfpClassText(RowSfp(result), project.Settings));
    default: return {};
  }
}

}  // namespace

namespace model_cells {

// Where a row holds the figure of a duty column.
double TScheduleRow::*DutyField(int column) {
  if (column == colFlow) return &TScheduleRow::Flow;
  return column == colOffset ? &TScheduleRow::Offset : &TScheduleRow::Pressure;
}

// A duty figure in the column's display unit, formatted as the unit has it.
QString DutyText(const TProject& project, const TScheduleRow& row, int column) {
  if (ShowsNotGiven(row, column)) return {};
  return Shown(column == colFlow ? FlowNumber(row.Flow, project.FlowUnits)
                                 : PressureNumber(row.*DutyField(column), project.PressureUnits));
}

}  // namespace model_cells

QVariant TScheduleModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const TScheduleRow& row = document_->Row(index.row());
  const TRowResult& result = document_->Result(index.row());
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      switch (column) {
        case colTag: return Text(row.Tag);
        case colQuantity: return QString::number(row.Quantity);
        case colService: return Text(row.Service);
        case colLocation: return Text(row.Location);
        case colCategory: return QString::fromUtf8(CategoryName(row.Category));
        case colFlow:
        case colPressure:
        case colOffset:
          return role == Qt::EditRole ? DutyEditText(*document_, row, column)
                                      : DutyText(document_->Project(), row, column);
        case colFans: return Text(FansText(row.Set));
        case colArrangement: return QString::fromUtf8(ArrangementText(row.Set.Arrangement));
        case colProfile:
          // An empty cell shows the project's profile, which the row runs by.
          if (role == Qt::EditRole && !row.Profile) return QString();
          return Text(LoadProfileText(ProfileOf(document_->Project(), row), DisplayNumberFormat()));
        case colAir: return Text(AirCellText(row.Air, DisplayNumberFormat()));
        case colScope:
          if (role == Qt::EditRole) return Text(row.Scope);
          return row.Scope.empty() ? Tr("ScheduleWindow", kAllCatalogues) : Text(row.Scope);
        default: return ResultText(document_->Project(), result, column);
      }
    case SortRole: {
      const QString text = data(index, Qt::DisplayRole).toString();
      if (!IsFigureColumn(column)) return text;
      double figure = 0;
      const bool ok = ReadNumber(text.toStdString(), DisplayNumberFormat(), figure) == TNumberRead::Ok;
      return ok ? QVariant(figure) : QVariant();
    }
    case Qt::ToolTipRole:
      return CellToolTip(document_->Project(), row, result, column);
    case Qt::TextAlignmentRole:
      if (IsFigureColumn(column)) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    case Qt::ForegroundRole:
      if (column == colProfile && !row.Profile)
        return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
      if (column == colStatus)
        return QBrush(!result.Ready ? kFailingColour : result.Caution ? kCautionColour : kReadyColour);
      if (FailingCell(result, column)) return QBrush(kFailingColour);
      if (column == colSfp && ShowsOperatingPoint(result) &&
          SfpMeets(RowSfp(result), document_->Project().Settings.SfpLimitClass) == false)
        return QBrush(kFailingColour);
      return {};
    case Qt::FontRole:
      // A fan the row did not choose, but the best of its scope for the duty;
      // the project's load profile, which the row did not give.
      if (((column == colCatalogue || column == colModel) && row.Model.empty()) ||
          (column == colProfile && !row.Profile)) {
        QFont font;
        font.setItalic(true);
        return font;
      }
      return {};
    default:
      return {};
  }
}

}  // namespace tarvex
