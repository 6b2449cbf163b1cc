#include "schedule/window/ScheduleModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "selection/SelectionOutput.h"
#include "common/Format.h"
#include "common/NumberConvert.h"
#include "schedule/window/AirText.h"
#include "selection/ReadingNumbers.h"
#include "schedule/core/RowSolve.h"
#include "schedule/core/RowTexts.h"
#include "schedule/window/ScheduleCommands.h"
#include "schedule/window/ScheduleDocument.h"

namespace tarvex {

namespace {

// Header labels, the unit on a line of its own so that the columns stay as
// narrow as their figures; the duty figures get their display unit.
constexpr std::array<const char*, colCount> kColumnTitles = {
    "Tag", "Qty", "Service", "Location", "Flow", "Static pressure", "Air", "Category", "Scope", "Catalogue", "Model",
    "Operating\nflow", "Operating\npressure", "Speed\n(rpm)", "Shaft power\n(kW)", "Motor\n(kW)", "Motor",
    "Efficiency\n(%)", "Sound\n(dB)", "LwA\n(dB(A))", "LpA\n(dB(A))", "FEI", "FEI\nverdict", "Ecodesign",
    "Warnings", "Status"};

// How an edit of a duty column names it in the undo texts.
constexpr std::array<const char*, colCatalogue> kFieldNames = {
    "tag", "quantity", "service", "location", "flow", "static pressure", "air", "category", "scope"};

const char* const kAllCatalogues = "All catalogues";

// A status that is not Ready and a verdict that fails.
const QColor kFailingColour(200, 0, 0);

QString Text(const std::string& text) { return QString::fromStdString(text); }

bool IsDutyFigure(int column) { return column == colFlow || column == colPressure; }

// The columns of figures, aligned right.
bool IsFigureColumn(int column) {
  switch (column) {
    case colQuantity: case colFlow: case colPressure: case colOperatingFlow: case colOperatingPressure:
    case colSpeed: case colPower: case colMotor: case colEfficiency: case colSound: case colLwA: case colLpA:
    case colFei:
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
bool IsPressureColumn(int column) { return column == colPressure || column == colOperatingPressure; }

double DutyValue(const TScheduleRow& row, int column) { return column == colFlow ? row.Flow : row.Pressure; }

// A duty figure in the column's display unit, formatted as the unit has it.
QString DutyText(const TProject& project, const TScheduleRow& row, int column) {
  return Text(column == colFlow ? FlowNumber(row.Flow, project.FlowUnits)
                                : PressureNumber(row.Pressure, project.PressureUnits));
}

// The same with every digit, for editing, so that an edit left as it was
// changes nothing.
QString DutyEditText(const TScheduleDocument& document, const TScheduleRow& row, int column) {
  const TColumnUnits units = ColumnUnits(document, column);
  std::string format, label;
  double offset = 0, factor = 1;
  GetUnitInfo(units.Kind, units.Index, units.Base, format, label, offset, factor);
  return Text(Format("%g", ToDisplay(offset, factor, DutyValue(row, column))));
}

// A typed duty figure in the data's unit, or none when it is not a number above 0.
std::optional<double> ReadDutyText(const TScheduleDocument& document, int column, const QString& text) {
  const std::optional<double> typed = TryStrToFloat(text.toStdString());
  if (!typed) return std::nullopt;
  const TColumnUnits units = ColumnUnits(document, column);
  std::string format, label;
  double offset = 0, factor = 1;
  GetUnitInfo(units.Kind, units.Index, units.Base, format, label, offset, factor);
  const double value = FromDisplay(offset, factor, *typed);
  if (!(value > 0) || !std::isfinite(value)) return std::nullopt;
  return value;
}

QString ResultText(const TProject& project, const TRowResult& result, int column) {
  switch (column) {
    case colCatalogue: return Text(result.Catalogue);
    case colModel: return Text(result.Model);
    case colStatus: return Text(result.Status);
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
      return Text("FEI " + FeiText(figures.FeiTotal) + Format(" against the limit %0.2f", settings.FeiLimit));
    case colEcodesign: {
      const TEcodesign& verdict = figures.Ecodesign;
      QStringList parts{QStringLiteral("Category ") + QString::fromUtf8(CategoryName(verdict.Category))};
      if (verdict.Efficiency) parts << Text("efficiency " + EfficiencyReading(*verdict.Efficiency) + " %");
      if (verdict.Target) parts << Text("target " + EfficiencyReading(*verdict.Target) + " %");
      if (const std::optional<double> margin = verdict.Margin())
        parts << Text("margin " + std::string(*margin >= 0 ? "+" : "") + EfficiencyReading(*margin) + " points");
      if (verdict.ElectricInput) parts << QStringLiteral("electric input estimated");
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
  if (column == colPressure) return {utAirPressDrop, document.Project().PressureUnits, 1};  // held in Pa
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
          return role == Qt::EditRole ? DutyEditText(*document_, row, column)
                                      : DutyText(document_->Project(), row, column);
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
      if (column == colStatus) return QBrush(result.Ready ? QColor(0, 110, 0) : kFailingColour);
      if (FailingCell(result, column)) return QBrush(kFailingColour);
      return {};
    case Qt::FontRole:
      // A fan the row did not choose, but the best of its scope for the duty.
      if ((column == colCatalogue || column == colModel) && row.Model.empty()) {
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
  if (!IsFlowColumn(section) && !IsPressureColumn(section)) return title;
  const TProject& project = document_->Project();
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
  if (IsDutyFigure(column)) {
    const std::optional<double> value = ReadDutyText(*document_, column, text);
    if (!value) {
      const QString name = column == colFlow ? QStringLiteral("Flow") : QStringLiteral("Static pressure");
      return name + QStringLiteral(" must be a number above 0.");
    }
    (column == colFlow ? row.Flow : row.Pressure) = *value;
    return {};
  }
  switch (column) {
    case colTag: row.Tag = text.toStdString(); return {};
    case colQuantity: {
      const std::optional<int> quantity = ReadQuantity(text);
      if (!quantity) return QStringLiteral("Qty must be a whole number of 1 or more.");
      row.Quantity = *quantity;
      return {};
    }
    case colService: row.Service = text.toStdString(); return {};
    case colLocation: row.Location = text.toStdString(); return {};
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
