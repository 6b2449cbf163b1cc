/*
 * Presents the document as a Qt table model. The document's structural signals are forwarded one
 * for one to the begin and end insert, remove and reset calls, so views never see rows and results
 * out of step. Its value signals become dataChanged or headerDataChanged over the affected rows
 * and columns. Free functions decide which columns a region shows, name rows for messages, and
 * give the units of the duty columns.
 */
#include "schedule/window/ScheduleModel.h"

#include <array>
#include <string>

#include "app/ProgramLanguage.h"
#include "schedule/core/RowTexts.h"
#include "schedule/window/ScheduleDocument.h"
#include "schedule/window/ScheduleModelCells.h"

namespace tarvex {

using namespace model_cells;

namespace {

// Header labels, the unit on a line of its own so that the columns stay as
// narrow as their figures; the duty figures get their display unit.
constexpr std::array<const char*, colCount> kColumnTitles = {
    QT_TRANSLATE_NOOP("ScheduleWindow", "Tag"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Qty"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Service"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Location"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Flow"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Static pressure"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Air"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Category"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Scope"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Fans"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Arrangement"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Offset"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Load profile"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Catalogue"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Model"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Operating\nflow"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Operating\npressure"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Speed\n(rpm)"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Shaft power\n(kW)"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Motor\n(kW)"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Motor"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Efficiency\n(%)"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Sound\n(dB)"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "LwA\n(dB(A))"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "LpA\n(dB(A))"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "FEI"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "FEI\nverdict"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Ecodesign\n(estimated)"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "IE class"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "SFP class\n(estimated)"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Annual energy\n(kWh/a, estimated)"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Annual cost"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Warnings"),
    QT_TRANSLATE_NOOP("ScheduleWindow", "Status")};

// The columns whose figures are in the project's flow or pressure unit.
bool IsFlowColumn(int column) { return column == colFlow || column == colOperatingFlow; }
bool IsPressureColumn(int column) {
  // The offset counts as a pressure column, so its header shows the pressure unit.
  return column == colPressure || column == colOffset || column == colOperatingPressure;
}

}  // namespace

// Europe hides the FEI and FEI verdict columns. Any other region hides the ecodesign, IE and SFP
// columns. With no region, the ecodesign and FEI columns are shown and only IE and SFP are hidden.
bool RegionShowsColumn(std::optional<TRegion> region, int column) {
  const bool europe = column == colEcodesign || column == colIeClass || column == colSfp;
  const bool northAmerica = column == colFei || column == colFeiVerdict;
  if (!region) return column != colIeClass && column != colSfp;
  if (*region == TRegion::Europe) return !northAmerica;
  return !europe;
}

QString RowName(const TScheduleDocument& document, int row) {
  const std::string& tag = document.Row(row).Tag;
  // The shown number is 1-based, so index 2 with an empty tag reads "row 3".
  return tag.empty() ? Tr("ScheduleWindow", "row %1").arg(row + 1) : Text(tag);
}

TColumnUnits ColumnUnits(const TScheduleDocument& document, int column) {
  // Base is the index of the unit the value is held in: 0 for flow and 1 for pressure. Every other
  // column gets a default TColumnUnits with Kind utNone.
  if (column == colFlow) return {utAirFlowPrim, document.Project().FlowUnits, 0};
  if (column == colPressure || column == colOffset)
    return {utAirPressDrop, document.Project().PressureUnits, 1};  // held in Pa
  return {};
}

TScheduleModel::TScheduleModel(TScheduleDocument* document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {
  // The whole row is refreshed, because its result columns change along with the edited cell.
  connect(document, &TScheduleDocument::rowChanged, this,
          [this](int row) { emit dataChanged(index(row, 0), index(row, colCount - 1)); });
  // The document resizes its vectors between the about-to and done signals, so the row count
  // changes inside each begin/end bracket.
  connect(document, &TScheduleDocument::rowsAboutToBeInserted, this,
          [this](int first, int last) { beginInsertRows({}, first, last); });
  connect(document, &TScheduleDocument::rowsInserted, this, [this] { endInsertRows(); });
  connect(document, &TScheduleDocument::rowsAboutToBeRemoved, this,
          [this](int first, int last) { beginRemoveRows({}, first, last); });
  connect(document, &TScheduleDocument::rowsRemoved, this, [this] { endRemoveRows(); });
  connect(document, &TScheduleDocument::aboutToReset, this, [this] { beginResetModel(); });
  connect(document, &TScheduleDocument::reset, this, [this] { endResetModel(); });
  connect(document, &TScheduleDocument::resultsChanged, this, [this] {
    // The guard avoids building index(-1, ...) on an empty table.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, colCount - 1));
  });
  // The cost's header names the project's currency.
  connect(document, &TScheduleDocument::propertiesChanged, this,
          [this] { emit headerDataChanged(Qt::Horizontal, colCost, colCost); });
  connect(document, &TScheduleDocument::unitsChanged, this, [this] {
    // The range colFlow to colOperatingPressure also covers the columns in between, such as Air
    // and Category, which are relabelled and refreshed too.
    emit headerDataChanged(Qt::Horizontal, colFlow, colOperatingPressure);
    if (rowCount() > 0) emit dataChanged(index(0, colFlow), index(rowCount() - 1, colOperatingPressure));
  });
}

int TScheduleModel::rowCount(const QModelIndex& parent) const {
  // A flat table: a valid parent has no children.
  return parent.isValid() ? 0 : document_->RowCount();
}

int TScheduleModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colCount; }

QVariant TScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Other orientations, other roles and out-of-range sections fall back to the base class.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= colCount)
    return QAbstractTableModel::headerData(section, orientation, role);
  const QString title = Tr("ScheduleWindow", kColumnTitles[static_cast<std::size_t>(section)]);
  const TProject& project = document_->Project();
  if (section == colCost)
    return Tr("ScheduleWindow", "%1\n(%2/a, estimated)").arg(title, Text(project.Settings.Price.Currency));
  if (!IsFlowColumn(section) && !IsPressureColumn(section)) return title;
  const std::string unit =
      IsFlowColumn(section) ? FlowUnitLabel(project.FlowUnits) : PressureUnitLabel(project.PressureUnits);
  // For example, "Flow" becomes "Flow", a line break, and the flow unit label in parentheses.
  return title + QStringLiteral("\n(") + Text(unit) + QLatin1Char(')');
}

Qt::ItemFlags TScheduleModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // Only tag through load profile are editable; every result column from colCatalogue on is
  // read-only.
  if (index.isValid() && index.column() < colCatalogue) flags |= Qt::ItemIsEditable;
  return flags;
}

}  // namespace tarvex
