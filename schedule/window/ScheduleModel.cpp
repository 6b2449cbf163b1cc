#include "schedule/window/ScheduleModel.h"

#include <array>
#include <string>

#include "schedule/core/RowTexts.h"
#include "schedule/window/ScheduleDocument.h"
#include "schedule/window/ScheduleModelCells.h"

namespace tarvex {

using namespace model_cells;

namespace {

// Header labels, the unit on a line of its own so that the columns stay as
// narrow as their figures; the duty figures get their display unit.
constexpr std::array<const char*, colCount> kColumnTitles = {
    "Tag", "Qty", "Service", "Location", "Flow", "Static pressure", "Air", "Category", "Scope", "Fans", "Arrangement",
    "Offset", "Load profile", "Catalogue", "Model", "Operating\nflow", "Operating\npressure", "Speed\n(rpm)",
    "Shaft power\n(kW)", "Motor\n(kW)", "Motor", "Efficiency\n(%)", "Sound\n(dB)", "LwA\n(dB(A))", "LpA\n(dB(A))",
    "FEI", "FEI\nverdict", "Ecodesign\n(estimated)", "IE class", "SFP class\n(estimated)",
    "Annual energy\n(kWh/a, estimated)", "Annual cost", "Warnings", "Status"};

// The columns whose figures are in the project's flow or pressure unit.
bool IsFlowColumn(int column) { return column == colFlow || column == colOperatingFlow; }
bool IsPressureColumn(int column) {
  return column == colPressure || column == colOffset || column == colOperatingPressure;
}

}  // namespace

bool RegionShowsColumn(std::optional<TRegion> region, int column) {
  const bool europe = column == colEcodesign || column == colIeClass || column == colSfp;
  const bool northAmerica = column == colFei || column == colFeiVerdict;
  if (!region) return column != colIeClass && column != colSfp;
  if (*region == TRegion::Europe) return !northAmerica;
  return !europe;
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

}  // namespace tarvex
