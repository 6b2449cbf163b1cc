/*
 * Measures and draws plain grid tables on a datasheet. A row is as tall as its tallest wrapped
 * cell plus padding above and below. Drawing steps x across the column widths and rules a line
 * under each row. DrawSheetTable stacks a shaded bold heading over the body rows and returns the
 * height used.
 */
#include "schedule/datasheet/SheetTable.h"

#include <QStringList>

#include <algorithm>

namespace tarvex {

namespace {

const QColor kHeadingShade(0xE8, 0xEC, 0xF0);
const QColor kFaultColor(0xB0, 0x00, 0x00);

}  // namespace

double TableRowHeight(const TSheetPainter& sheet, const TTableColumns& columns, const std::vector<QString>& cells,
                      const QFont& font) {
  double height = 0;
  // Cells beyond the column widths are ignored. With PadMm 0.75, each cell's text is 1.5 mm
  // narrower than its column and the row is 1.5 mm taller than its text.
  for (std::size_t i = 0; i < cells.size() && i < columns.Widths.size(); ++i)
    height = std::max(height, sheet.TextHeight(cells[i], font, columns.Widths[i] - sheet.Mm(2 * columns.PadMm)));
  return height + sheet.Mm(2 * columns.PadMm);
}

void DrawTableRow(TSheetPainter& sheet, double x, double y, double height, const TTableColumns& columns,
                  const std::vector<QString>& cells, const QFont& font, bool shaded, bool fault) {
  // The shade runs to the content's right edge, not just across the columns.
  if (shaded) sheet.Painter().fillRect(QRectF(x, y, sheet.Content().right() - x, height), kHeadingShade);
  for (std::size_t i = 0; i < cells.size() && i < columns.Widths.size(); ++i) {
    const bool numeric = i < columns.Numeric.size() && columns.Numeric[i];
    // Only the last cell of a fault row, the status, takes the fault colour.
    const bool faultCell = fault && i + 1 == cells.size();
    sheet.DrawText(x + sheet.Mm(columns.PadMm), y + sheet.Mm(columns.PadMm), columns.Widths[i] - sheet.Mm(2 * columns.PadMm), cells[i],
                   font, numeric ? Qt::AlignRight : Qt::AlignLeft, faultCell ? kFaultColor : QColor(Qt::black));
    x += columns.Widths[i];
  }
  sheet.DrawRule(y + height);
}

double DrawSheetTable(TSheetPainter& sheet, double x, double y, const TSheetTable& table, double points) {
  const double top = y;
  const QFont bold = TSheetPainter::Font(points, true);
  const double headingHeight = TableRowHeight(sheet, table.Columns, table.Heading, bold);
  DrawTableRow(sheet, x, y, headingHeight, table.Columns, table.Heading, bold, true, false);
  y += headingHeight;
  const QFont font = TSheetPainter::Font(points);
  for (std::size_t i = 0; i < table.Rows.size(); ++i) {
    const double height = TableRowHeight(sheet, table.Columns, table.Rows[i], font);
    DrawTableRow(sheet, x, y, height, table.Columns, table.Rows[i], font, false,
                 i < table.Faults.size() && table.Faults[i]);
    y += height;
  }
  return y - top;
}

// One cell per tab-separated part; a row without tabs yields a single cell.
std::vector<QString> TabCells(const std::string& row) {
  const QStringList parts = QString::fromStdString(row).split(QLatin1Char('\t'));
  return {parts.begin(), parts.end()};
}

}  // namespace tarvex
