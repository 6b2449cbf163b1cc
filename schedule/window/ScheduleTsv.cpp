/*
 * Converts the model's cells to tab-separated text and back. CellsAsTsv writes a title line and
 * then a line per row, with Quoted wrapping each cell, and ReadTsv undoes that quoting. Titles
 * come from the header data, flattened to one line and, in WithoutUnit, stripped of a last
 * bracketed unit, so that an import or a pasted heading matches them with or without units.
 */
#include "schedule/window/ScheduleTsv.h"

#include <QAbstractItemModel>
#include <QRegularExpression>
#include <utility>

#include "schedule/window/ScheduleModel.h"

namespace tarvex {

namespace {

// A cell holding a tab, a line break or a quote goes in quotes with each quote doubled, so a"b
// becomes "a""b"; any other cell is returned unchanged.
QString Quoted(const QString& cell) {
  static const QRegularExpression needsQuotes(QStringLiteral("[\t\r\n\"]"));
  if (!cell.contains(needsQuotes)) return cell;
  QString quoted = cell;
  quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The title without the unit in brackets at its end.
QString WithoutUnit(const QString& title) {
  // Only a last bracketed group with no brackets inside is removed, along with the spaces before
  // it: "Operating flow (l/s)" gives "Operating flow".
  static const QRegularExpression unit(QStringLiteral("\\s*\\([^()]*\\)$"));
  return QString(title).remove(unit);
}

}  // namespace

QString ColumnTitleLine(const QAbstractItemModel& model, int column) {
  return model.headerData(column, Qt::Horizontal).toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString CellsAsTsv(const QAbstractItemModel& model, const std::vector<int>& rows, const std::vector<int>& columns) {
  QStringList lines;
  QStringList cells;
  for (const int column : columns) cells << Quoted(ColumnTitleLine(model, column));
  lines << cells.join(QLatin1Char('\t'));
  for (const int row : rows) {
    cells.clear();
    for (const int column : columns) cells << Quoted(model.index(row, column).data(Qt::EditRole).toString());
    lines << cells.join(QLatin1Char('\t'));
  }
  // The last line ends with a line break too, which ReadTsv drops again.
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

std::vector<QStringList> ReadTsv(const QString& text) {
  std::vector<QStringList> lines(1);
  QString cell;
  bool quoted = false;  // inside a quoted cell
  for (qsizetype at = 0; at < text.size(); ++at) {
    const QChar c = text[at];
    if (quoted) {
      // Inside quotes a doubled quote stands for one quote and a single one ends the quoting; tabs
      // and line breaks stay in the cell.
      if (c != QLatin1Char('"')) cell += c;
      else if (at + 1 < text.size() && text[at + 1] == QLatin1Char('"')) cell += text[++at];
      else quoted = false;
    } else if (c == QLatin1Char('"') && cell.isEmpty()) {
      // A quote opens quoting only at a cell's start; elsewhere it stays as text.
      quoted = true;
    } else if (c == QLatin1Char('\t')) {
      lines.back() << std::exchange(cell, {});
    } else if (c == QLatin1Char('\n')) {
      lines.back() << std::exchange(cell, {});
      lines.emplace_back();
    } else if (c != QLatin1Char('\r')) {
      cell += c;
    }
  }
  // "a\tb\n" reads as the one line [a, b]; empty text gives no lines.
  if (!cell.isEmpty() || !lines.back().isEmpty()) lines.back() << cell;
  else lines.pop_back();
  return lines;
}

std::vector<TColumnTitle> ImportColumnTitles(const QAbstractItemModel& model) {
  static constexpr std::pair<int, const char*> kCsvNames[] = {
      {colTag, "tag"},         {colQuantity, "quantity"}, {colService, "service"},   {colLocation, "location"},
      {colFlow, "flow"},       {colPressure, "pressure"}, {colAir, "air"},           {colCategory, "category"},
      {colScope, "scope"},     {colFans, "fans"},         {colArrangement, "arrangement"}, {colOffset, "offset"},
      {colProfile, "load profile"}, {colCatalogue, "catalogue"}, {colModel, "model"}};
  std::vector<TColumnTitle> titles;
  for (const auto& [column, name] : kCsvNames)
    titles.push_back({WithoutUnit(ColumnTitleLine(model, column)).toStdString(), name});
  return titles;
}

bool IsTitleLine(const QAbstractItemModel& model, const QStringList& cells) {
  QStringList titles;
  for (int column = 0; column < model.columnCount(); ++column) {
    const QString title = ColumnTitleLine(model, column);
    titles << title.toCaseFolded() << WithoutUnit(title).toCaseFolded();
  }
  bool any = false;
  for (const QString& cell : cells) {
    const QString text = cell.simplified().toCaseFolded();
    if (text.isEmpty()) continue;
    // Every non-empty cell must be a title, and at least one cell must be non-empty.
    if (!titles.contains(text)) return false;
    any = true;
  }
  return any;
}

}  // namespace tarvex
