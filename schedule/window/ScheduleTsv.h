#pragma once
// The schedule's cells as tab-separated text, the form in which spreadsheets
// copy and paste cells: a line a row, a tab between cells, a cell holding a
// tab, a line break or a quote in quotes (a quote doubled).
#include <QString>
#include <QStringList>
#include <vector>

#include "schedule/core/ScheduleCsv.h"

class QAbstractItemModel;

namespace tarvex {

// A column's title on one line, with its unit: "Operating flow (l/s)".
QString ColumnTitleLine(const QAbstractItemModel& model, int column);

// The cells at rows × columns of model (their edit texts, which read back as
// they are), after a line of the columns' titles.
QString CellsAsTsv(const QAbstractItemModel& model, const std::vector<int>& rows, const std::vector<int>& columns);

// The cells of tab-separated text, a list a line; an empty last line is none.
std::vector<QStringList> ReadTsv(const QString& text);

// The titles model shows for the columns a schedule's CSV reads, without
// their units ("Static pressure" for "pressure"), in the window's language,
// so that an import reads what the window writes.
std::vector<TColumnTitle> ImportColumnTitles(const QAbstractItemModel& model);

// Whether the cells are titles of model's columns, with their units as the
// model shows them or without a unit: a copied heading line to skip.
bool IsTitleLine(const QAbstractItemModel& model, const QStringList& cells);

}  // namespace tarvex
