#pragma once
// The schedule as a table: one row a fan, the duty columns the user edits
// (shown and typed in the project's display units) and the result columns.
// An edit becomes an undo command on the document's stack; the model only
// mirrors what the document's signals report.
#include <QAbstractTableModel>

#include "schedule/core/ProjectSettings.h"
#include "schedule/core/ScheduleRow.h"
#include "units/Conv.h"

namespace tarvex {

class TScheduleDocument;

// The columns the user edits come first (up to colCatalogue), the results after.
enum TScheduleColumn {
  colTag, colQuantity, colService, colLocation, colFlow, colPressure, colAir, colCategory, colScope,  // the duty
  colFans, colArrangement, colOffset, colProfile,                                                   // the set
  colCatalogue, colModel, colOperatingFlow, colOperatingPressure, colSpeed, colPower, colMotor, colMotorType,
  colEfficiency, colSound, colLwA, colLpA, colFei, colFeiVerdict, colEcodesign, colIeClass, colSfp, colEnergy,
  colCost, colWarnings, colStatus, colCount
};

// Whether the schedule shows a column in a region: Europe its ecodesign, IE
// and SFP classes, North America its FEI and FEI verdict; without a region
// every column but the IE and SFP classes, as before regions.
bool RegionShowsColumn(std::optional<TRegion> region, int column);

// What a row is called in messages and undo texts: its tag, or "row 3".
QString RowName(const TScheduleDocument& document, int row);

// How a measurement category installs the fan: "ducted inlet, free outlet".
QString CategoryDescription(TMeasurementCategory category);

// Whether a row shows a verdict that fails: its FEI below the project's
// limit, or its ecodesign efficiency below the target.
bool ShowsFailingVerdict(const TRowResult& result);

// The display unit of a duty column: kind, index in the project and the
// index of the unit the data is held in.
struct TColumnUnits {
  TUnitsType Kind = utNone;
  int Index = 0;
  int Base = 0;
};
TColumnUnits ColumnUnits(const TScheduleDocument& document, int column);

class TScheduleModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // What the rows are sorted by for viewing: the figure of a figure column
  // (none where the cell is empty), the text of the others.
  static constexpr int SortRole = Qt::UserRole + 1;

  explicit TScheduleModel(TScheduleDocument* document, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Pushes the edit as an undo command; false for a text the cell does not
  // take (see InputError).
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  // Why the cell does not take the text typed; empty when it does.
  QString InputError(const QModelIndex& index, const QString& text) const;

  // Reads a text typed or pasted into a duty column (in the column's
  // display units) into row: empty when taken, else why not, and row as it
  // was. The one reading of a cell's text, for edits and paste.
  QString ReadCell(TScheduleRow& row, int column, const QString& text) const;

  // Copies the value of a duty column from one row to another as it is held,
  // not as it is shown (fill down): a flow shown in cfm keeps every digit.
  static void CopyCell(const TScheduleRow& from, TScheduleRow& to, int column);

 private:
  TScheduleDocument* document_;
};

}  // namespace tarvex
