#pragma once
// Tables on datasheet pages: rows of cells that wrap within their columns,
// each row as tall as its tallest cell, a shaded heading row, a rule under
// every row across the page.
#include <QFont>
#include <QString>
#include <string>
#include <vector>

#include "schedule/datasheet/SheetPainter.h"

namespace tarvex {

struct TTableColumns {
  std::vector<double> Widths;  // in the painter's units
  std::vector<bool> Numeric;   // aligned right
  double PadMm = 1;            // around the text of a cell
};

// The height of a row of cells, its padding included.
double TableRowHeight(const TSheetPainter& sheet, const TTableColumns& columns, const std::vector<QString>& cells,
                      const QFont& font);

// A row height tall at (x, y); shaded for a heading; fault draws the last cell
// in the fault colour.
void DrawTableRow(TSheetPainter& sheet, double x, double y, double height, const TTableColumns& columns,
                  const std::vector<QString>& cells, const QFont& font, bool shaded, bool fault);

// A table of a heading and rows at (x, y) in a face of points; returns its height.
struct TSheetTable {
  TTableColumns Columns;
  std::vector<QString> Heading;
  std::vector<std::vector<QString>> Rows;
  std::vector<bool> Faults;  // of each row
};
double DrawSheetTable(TSheetPainter& sheet, double x, double y, const TSheetTable& table, double points);

// The cells of a tab-separated row, the form of our table rows.
std::vector<QString> TabCells(const std::string& row);

}  // namespace tarvex
