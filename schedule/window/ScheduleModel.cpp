#include "schedule/window/ScheduleModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "selection/SelectionOutput.h"
#include "common/Format.h"
#include "common/NumberConvert.h"
#include "schedule/window/AirText.h"
#include "selection/Csv.h"
#include "selection/ReadingNumbers.h"
#include "fan/FanSet.h"
#include "fan/LoadProfile.h"
#include "fan/SettingRanges.h"
#include "schedule/core/ProjectEnergy.h"
#include "schedule/core/RowSolve.h"
#include "schedule/core/RowTextLimit.h"
#include "schedule/core/RowTexts.h"
#include "schedule/window/ScheduleCommands.h"
#include "schedule/window/ScheduleDocument.h"

namespace tarvex {

namespace {

// Header labels, the unit on a line of its own so that the columns stay as
// narrow as their figures; the duty figures get their display unit.
constexpr std::array<const char*, colCount> kColumnTitles = {
    "Tag", "Qty", "Service", "Location", "Flow", "Static pressure", "Air", "Category", "Scope", "Fans", "Arrangement",
    "Offset", "Load profile", "Catalogue", "Model", "Operating\nflow", "Operating\npressure", "Speed\n(rpm)",
    "Shaft power\n(kW)", "Motor\n(kW)", "Motor", "Efficiency\n(%)", "Sound\n(dB)", "LwA\n(dB(A))", "LpA\n(dB(A))",
    "FEI", "FEI\nverdict", "Ecodesign\n(estimated)", "Annual energy\n(kWh/a, estimated)", "Annual cost", "Warnings",
    "Status"};

// How an edit of a duty column names it in the undo texts.
constexpr std::array<const char*, colCatalogue> kFieldNames = {
    "tag", "quantity", "service", "location", "flow", "static pressure", "air", "category", "scope", "fans",
    "arrangement", "offset", "load profile"};

const char* const kAllCatalogues = "All catalogues";

// A status that is not Ready and a verdict that fails.
const QColor kFailingColour(200, 0, 0);
// A Ready status with warnings to look at; plain Ready.
const QColor kCautionColour(176, 96, 0);
const QColor kReadyColour(0, 110, 0);

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The columns typed in the project's flow or pressure unit.
bool IsDutyFigure(int column) { return column == colFlow || column == colPressure || column == colOffset; }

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

// The columns whose figures are in the project's flow or pressure unit.
bool IsFlowColumn(int column) { return column == colFlow || column == colOperatingFlow; }
bool IsPressureColumn(int column) {
  return column == colPressure || column == colOffset || column == colOperatingPressure;
}

// Where a row holds the figure of a duty column.
double TScheduleRow::*DutyField(int column) {
  if (column == colFlow) return &TScheduleRow::Flow;
  return column == colOffset ? &TScheduleRow::Offset : &TScheduleRow::Pressure;
}

// The flow and pressure not given yet (a row pasted with its tag alone)
// show empty; an offset of 0 is one given.
bool ShowsNotGiven(const TScheduleRow& row, int column) {
  return column != colOffset && !IsGiven(row.*DutyField(column));
}

// A duty figure in the column's display unit, formatted as the unit has it.
QString DutyText(const TProject& project, const TScheduleRow& row, int column) {
  if (ShowsNotGiven(row, column)) return {};
  return Text(column == colFlow ? FlowNumber(row.Flow, project.FlowUnits)
                                : PressureNumber(row.*DutyField(column), project.PressureUnits));
}

// The same with every digit, for editing, so that an edit left as it was
// changes nothing.
QString DutyEditText(const TScheduleDocument& document, const TScheduleRow& row, int column) {
  if (ShowsNotGiven(row, column)) return {};
  const TColumnUnits units = ColumnUnits(document, column);
  std::string format, label;
  double offset = 0, factor = 1;
  GetUnitInfo(units.Kind, units.Index, units.Base, format, label, offset, factor);
  return Text(Format("%g", ToDisplay(offset, factor, row.*DutyField(column))));
}

// A typed or pasted duty figure in the data's unit, read as a CSV import
// reads a number of a tab-separated file ("1.200" is refused, not 1.2);
// value is set when the problem returned is empty.
QString ReadDutyText(const TScheduleDocument& document, int column, const QString& text, double& value) {
  const std::string typed = text.toStdString();
  double number = 0;
  const TCsvNumberRead read = ReadCsvNumber(typed, '\t', number);
  if (const std::string problem = CsvNumberProblem(typed, read); !problem.empty()) return Text(problem);
  const TColumnUnits units = ColumnUnits(document, column);
  std::string format, label;
  double offset = 0, factor = 1;
  GetUnitInfo(units.Kind, units.Index, units.Base, format, label, offset, factor);
  value = FromDisplay(offset, factor, number);
  if (read == TCsvNumberRead::OutOfRange || !std::isfinite(value)) return Text("'" + typed + "' is out of range");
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
  const QString name = column == colFlow     ? QStringLiteral("Flow")
                       : column == colOffset ? QStringLiteral("Offset")
                                             : QStringLiteral("Static pressure");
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
    return QStringLiteral("Static pressure must not be below the row's offset, %1.")
        .arg(DutyText(document.Project(), row, colOffset) + QLatin1Char(' ') +
             Text(PressureUnitLabel(document.Project().PressureUnits)));
  row.*DutyField(column) = value;
  return {};
}

// The count of fans typed, with the spare: empty when taken, else why not.
QString ReadFans(TScheduleRow& row, const QString& text) {
  const std::optional<TFanSet> set = FansFromText(text.toStdString(), row.Set.Arrangement);
  if (!set)
    return QStringLiteral("Fans must be a count from 1 to %1, with +1 for a spare: 2 or 2+1.").arg(kMaxFansInSet);
  row.Set = *set;
  return {};
}

QString ReadArrangement(TScheduleRow& row, const QString& text) {
  const std::optional<TArrangement> arrangement = ArrangementFromName(text.trimmed().toStdString());
  if (!arrangement) return QStringLiteral("Arrangement must be Parallel or Series.");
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
    row.Profile = LoadProfileFromText(typed.toStdString());
  } catch (const std::invalid_argument& error) {
    return QString::fromUtf8(error.what());
  }
  return {};
}

// The row's own load profile, or the project's it runs by.
const TLoadProfile& ProfileOf(const TProject& project, const TScheduleRow& row) {
  return row.Profile ? *row.Profile : project.Settings.Profile;
}

// A figure written for reading; empty when there is none.
QString ReadingText(std::optional<double> value, std::string (*reading)(double)) {
  return value ? Text(reading(*value)) : QString();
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
    case colOperatingFlow: return Text(FlowNumber(point.DutyFlow, project.FlowUnits));
    case colOperatingPressure: return Text(PressureNumber(point.DutyPStatic, project.PressureUnits));
    case colSpeed: return Text(Format("%0.0f", point.DutySpeed));
    case colPower: return Text(Format("%0.2f", point.DutyPower));
    case colMotor: return figures ? Text(FigureText(figures->MotorKw, "%g", "")) : QString();
    case colEfficiency: return Text(Format("%0.1f", point.DutyEfficiency));
    case colSound: return Text(Format("%0.1f", point.DutySoundPower));
    case colFei: return figures ? Text(FigureText(figures->FeiTotal, "%0.2f", "")) : QString();
    case colWarnings: return Text(WarningCodes(figures));
    default: break;
  }
  if (!figures) return {};
  switch (column) {
    case colMotorType: return Text(MotorText(*figures));
    case colLwA: return figures->Sound ? Text(SoundReading(figures->Sound->LwA)) : QString();
    case colLpA: return figures->Sound ? Text(SoundReading(figures->Sound->LpA)) : QString();
    case colFeiVerdict: return Text(FeiVerdictText(figures->FeiMeets));
    case colEcodesign: return QString::fromUtf8(EcodesignVerdictText(figures->Ecodesign.Verdict));
    default: return {};
  }
}

// The figures behind a verdict or a motor, for the tooltips of their cells.
QString ResultToolTip(const TProjectSettings& settings, const TRowResult& result, int column) {
  if (!ShowsOperatingPoint(result) || !result.Figures) return {};
  const TSelectionFigures& figures = *result.Figures;
  switch (column) {
    case colMotorType:
      if (!figures.Motor.ElectricInput) return {};
      return Text("Electric input " + PowerReading(*figures.Motor.ElectricInput) + " kW, estimated");
    case colLpA:
      return Text(Format("At %g m, ", settings.Sound.Distance) + DirectivityText(settings.Sound.Directivity));
    case colFeiVerdict:
      if (!figures.FeiTotal) return {};
      return Text("FEI " + FeiText(figures.FeiTotal) + Format(" against the limit %0.2f (", settings.FeiLimit) +
                  kFeiBasis + ")");
    case colEcodesign: {
      const TEcodesign& verdict = figures.Ecodesign;
      QStringList parts{QStringLiteral("Category ") + QString::fromUtf8(CategoryName(verdict.Category))};
      if (verdict.Efficiency) parts << Text("efficiency " + EfficiencyReading(*verdict.Efficiency) + " %");
      if (verdict.Target) parts << Text("target " + EfficiencyReading(*verdict.Target) + " %");
      if (const std::optional<double> margin = verdict.Margin())
        parts << Text("margin " + std::string(*margin >= 0 ? "+" : "") + EfficiencyReading(*margin) + " points");
      parts << QStringLiteral("estimated from shaft power, ") + QString::fromUtf8(kEcodesignSource);
      return parts.join(QStringLiteral(", "));
    }
    default: return {};
  }
}

bool FailingCell(const TRowResult& result, int column) {
  if (!ShowsOperatingPoint(result) || !result.Figures) return false;
  if (column == colFeiVerdict) return result.Figures->FeiMeets == false;
  if (column == colEcodesign) return result.Figures->Ecodesign.Verdict == TEcodesignVerdict::Fails;
  return false;
}

QString WarningTexts(const TRowResult& result) {
  QStringList lines;
  if (result.Figures)
    for (const TSelectionWarning& warning : result.Figures->Warnings)
      lines << Text(warning.Code) + QStringLiteral(": ") + Text(warning.Text);
  return lines.join(QLatin1Char('\n'));
}

QVariant ToolTip(const TProject& project, const TScheduleRow& row, const TRowResult& result, int column) {
  switch (column) {
    case colAir: return QStringLiteral("Density: ") + Text(AirDensityText(row.Air));
    case colCategory: return CategoryDescription(row.Category);
    case colCatalogue:
    case colModel:
      if (row.Model.empty() && !result.Model.empty())
        return QStringLiteral("The best model of the scope for the duty; Select... or Find best to choose one.");
      return {};
    case colProfile:
      return row.Profile ? QStringLiteral("This row's own load profile, percent of the design flow:hours; clear it "
                                          "for the project's")
                         : QStringLiteral("The project's load profile (File > Project properties); type one for "
                                          "this row");
    case colEnergy:
    case colCost:
      return QStringLiteral("Of one set of the row's fans, a year at its load profile; estimated from shaft power "
                            "through the motor and drive");
    case colWarnings: return WarningTexts(result);
    case colStatus: return Text(result.Status);
    default: {
      const QString tip = ResultToolTip(project.Settings, result, column);
      return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
  }
}

}  // namespace

QString CategoryDescription(TMeasurementCategory category) {
  switch (category) {
    case TMeasurementCategory::A: return QStringLiteral("A: free inlet, free outlet");
    case TMeasurementCategory::B: return QStringLiteral("B: free inlet, ducted outlet");
    case TMeasurementCategory::C: return QStringLiteral("C: ducted inlet, free outlet");
    case TMeasurementCategory::D: return QStringLiteral("D: ducted inlet, ducted outlet");
  }
  return {};
}

bool ShowsFailingVerdict(const TRowResult& result) {
  return FailingCell(result, colFeiVerdict) || FailingCell(result, colEcodesign);
}

QString RowName(const TScheduleDocument& document, int row) {
  const std::string& tag = document.Row(row).Tag;
  return tag.empty() ? QStringLiteral("row %1").arg(row + 1) : Text(tag);
}

TColumnUnits ColumnUnits(const TScheduleDocument& document, int column) {
  if (column == colFlow) return {utAirFlowPrim, document.Project().FlowUnits, 0};
  if (column == colPressure || column == colOffset)
    return {utAirPressDrop, document.Project().PressureUnits, 1};  // held in Pa
  return {};
}

TScheduleModel::TScheduleModel(TScheduleDocument* document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {
  connect(document, &TScheduleDocument::rowChanged, this,
          [this](int row) { emit dataChanged(index(row, 0), index(row, colCount - 1)); });
  connect(document, &TScheduleDocument::rowsAboutToBeInserted, this,
          [this](int first, int last) { beginInsertRows({}, first, last); });
  connect(document, &TScheduleDocument::rowsInserted, this, [this] { endInsertRows(); });
  connect(document, &TScheduleDocument::rowsAboutToBeRemoved, this,
          [this](int first, int last) { beginRemoveRows({}, first, last); });
  connect(document, &TScheduleDocument::rowsRemoved, this, [this] { endRemoveRows(); });
  connect(document, &TScheduleDocument::aboutToReset, this, [this] { beginResetModel(); });
  connect(document, &TScheduleDocument::reset, this, [this] { endResetModel(); });
  connect(document, &TScheduleDocument::resultsChanged, this, [this] {
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, colCount - 1));
  });
  // The cost's header names the project's currency.
  connect(document, &TScheduleDocument::propertiesChanged, this,
          [this] { emit headerDataChanged(Qt::Horizontal, colCost, colCost); });
  connect(document, &TScheduleDocument::unitsChanged, this, [this] {
    emit headerDataChanged(Qt::Horizontal, colFlow, colOperatingPressure);
    if (rowCount() > 0) emit dataChanged(index(0, colFlow), index(rowCount() - 1, colOperatingPressure));
  });
}

int TScheduleModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : document_->RowCount();
}

int TScheduleModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colCount; }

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
          return Text(LoadProfileText(ProfileOf(document_->Project(), row)));
        case colAir: return Text(AirCellText(row.Air));
        case colScope:
          if (role == Qt::EditRole) return Text(row.Scope);
          return row.Scope.empty() ? QString::fromUtf8(kAllCatalogues) : Text(row.Scope);
        default: return ResultText(document_->Project(), result, column);
      }
    case SortRole: {
      const QString text = data(index, Qt::DisplayRole).toString();
      if (!IsFigureColumn(column)) return text;
      bool ok = false;
      const double figure = text.toDouble(&ok);
      return ok ? QVariant(figure) : QVariant();
    }
    case Qt::ToolTipRole:
      return ToolTip(document_->Project(), row, result, column);
    case Qt::TextAlignmentRole:
      if (IsFigureColumn(column)) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    case Qt::ForegroundRole:
      if (column == colProfile && !row.Profile)
        return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
      if (column == colStatus)
        return QBrush(!result.Ready ? kFailingColour : result.Caution ? kCautionColour : kReadyColour);
      if (FailingCell(result, column)) return QBrush(kFailingColour);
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

QVariant TScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= colCount)
    return QAbstractTableModel::headerData(section, orientation, role);
  const QString title = QString::fromUtf8(kColumnTitles[static_cast<std::size_t>(section)]);
  const TProject& project = document_->Project();
  if (section == colCost)
    return title + QStringLiteral("\n(") + Text(project.Settings.Price.Currency) + QStringLiteral("/a, estimated)");
  if (!IsFlowColumn(section) && !IsPressureColumn(section)) return title;
  const std::string unit =
      IsFlowColumn(section) ? FlowUnitLabel(project.FlowUnits) : PressureUnitLabel(project.PressureUnits);
  return title + QStringLiteral("\n(") + Text(unit) + QLatin1Char(')');
}

Qt::ItemFlags TScheduleModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.isValid() && index.column() < colCatalogue) flags |= Qt::ItemIsEditable;
  return flags;
}

QString TScheduleModel::InputError(const QModelIndex& index, const QString& text) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  TScheduleRow row = document_->Row(index.row());
  return ReadCell(row, index.column(), text);
}

namespace {

// A fan chosen outside the new scope gives way to the best of the scope.
void SetScope(TScheduleRow& row, const std::string& scope) {
  row.Scope = scope;
  if (!row.Scope.empty() && row.Scope != row.Catalogue) {
    row.Catalogue.clear();
    row.Model.clear();
  }
}

}  // namespace

QString TScheduleModel::ReadCell(TScheduleRow& row, int column, const QString& text) const {
  if (IsDutyFigure(column)) return ReadDutyFigure(*document_, row, column, text);
  switch (column) {
    case colTag: return ReadUserText(row.Tag, QStringLiteral("Tag"), text);
    case colQuantity: {
      const std::optional<int> quantity = ReadQuantity(text);
      if (!quantity) return QStringLiteral("Qty must be a whole number of 1 or more.");
      row.Quantity = *quantity;
      return {};
    }
    case colService: return ReadUserText(row.Service, QStringLiteral("Service"), text);
    case colLocation: return ReadUserText(row.Location, QStringLiteral("Location"), text);
    case colCategory: {
      const std::optional<TMeasurementCategory> category = ReadCategory(text);
      if (!category) return QStringLiteral("Category must be A, B, C or D.");
      row.Category = *category;
      return {};
    }
    case colAir:
      try {
        row.Air = ParseAirCellText(text.toStdString());
      } catch (const std::invalid_argument& error) {
        return QString::fromUtf8(error.what());
      }
      return {};
    case colScope: SetScope(row, text.toStdString()); return {};
    case colFans: return ReadFans(row, text);
    case colArrangement: return ReadArrangement(row, text);
    case colProfile: return ReadProfile(row, text);
    default: return QStringLiteral("This column is not typed into.");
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
  const QString undoText = QStringLiteral("Edit %1 of %2")
                               .arg(QString::fromUtf8(kFieldNames[static_cast<std::size_t>(column)]),
                                    RowName(*document_, index.row()));
  document_->UndoStack()->push(new TChangeRowCommand(document_, index.row(), row, undoText, column));
  return true;
}

}  // namespace tarvex
