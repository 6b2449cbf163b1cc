#include "schedule/datasheet/ScheduleTable.h"

#include <algorithm>

#include "common/Format.h"
#include "schedule/core/RowSolve.h"
#include "schedule/core/RowTexts.h"

namespace tarvex {

namespace {

constexpr double kTablePoints = 7;
constexpr double kPadMm = 1;
const QColor kNotReadyColor(0xB0, 0x00, 0x00);

QString Text(const std::string& text) { return QString::fromStdString(text); }

std::vector<QString> RowCells(const TProject& project, const TScheduleRow& row, const TRowResult& result) {
  std::vector<QString> cells = {Text(row.Tag),
                                Text(row.Service),
                                Text(FlowNumber(row.Flow, project.FlowUnits)),
                                Text(PressureNumber(row.Pressure, project.PressureUnits)),
                                Text(result.Catalogue),
                                Text(result.Model)};
  if (ShowsOperatingPoint(result)) {
    const TDutyPoint& point = result.Point;
    cells.push_back(Text(Format("%0.0f", point.DutySpeed)));
    cells.push_back(Text(Format("%0.2f", point.DutyPower)));
    cells.push_back(Text(Format("%0.0f", point.DutyEfficiency)));
    cells.push_back(Text(result.Figures->MotorKw ? Format("%g", *result.Figures->MotorKw) : "–"));
    cells.push_back(Text(FeiText(result.Figures->FeiTotal)));
  } else {
    cells.insert(cells.end(), 5, QString());
  }
  cells.push_back(Text(result.Status));
  return cells;
}

}  // namespace

TScheduleTable::TScheduleTable(TSheetPainter& sheet, const TProject& project, const std::vector<TRowResult>& results)
    : sheet_(sheet), projectName_(Text(project.Name)) {
  // Units on a line of their own under the column's name.
  columns_ = {{QStringLiteral("Tag"), 14, false},
              {QStringLiteral("Service"), 24, false},
              {Text("Flow\n(" + FlowUnitLabel(project.FlowUnits) + ")"), 15, true},
              {Text("Pressure\n(" + PressureUnitLabel(project.PressureUnits) + ")"), 15, true},
              {QStringLiteral("Catalogue"), 17, false},
              {QStringLiteral("Model"), 16, false},
              {QStringLiteral("Speed\n(rpm)"), 12, true},
              {QStringLiteral("Power\n(kW)"), 12, true},
              {QStringLiteral("Efficiency\n(%)"), 15, true},
              {QStringLiteral("Motor\n(kW)"), 12, true},
              {QStringLiteral("FEI"), 9, true},
              {QStringLiteral("Status"), 19, false}};
  for (std::size_t i = 0; i < project.Rows.size(); ++i) {
    rows_.push_back(RowCells(project, project.Rows[i], results[i]));
    ready_.push_back(results[i].Ready);
  }
  if (rows_.empty()) {
    rows_.push_back(std::vector<QString>(columns_.size()));
    ready_.push_back(true);
    rows_.back()[1] = QStringLiteral("No fans in the schedule");
  }

  for (const TColumn& column : columns_) titles_.push_back(column.Title);
  headerHeight_ = RowHeight(titles_, TSheetPainter::Font(kTablePoints, true));
  const QFont font = TSheetPainter::Font(kTablePoints);
  for (const auto& cells : rows_) heights_.push_back(RowHeight(cells, font));

  const double room = sheet_.FooterTop() - sheet_.Mm(2) - (sheet_.Content().top() + TitleHeight()) - headerHeight_;
  std::size_t first = 0;
  double used = 0;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (i > first && used + heights_[i] > room) {
      pages_.emplace_back(first, i);
      first = i;
      used = 0;
    }
    used += heights_[i];
  }
  pages_.emplace_back(first, rows_.size());
}

double TScheduleTable::RowHeight(const std::vector<QString>& cells, const QFont& font) const {
  double height = 0;
  for (std::size_t i = 0; i < cells.size(); ++i)
    height = std::max(height, sheet_.TextHeight(cells[i], font, sheet_.Mm(columns_[i].Width - 2 * kPadMm)));
  return height + sheet_.Mm(2 * kPadMm);
}

double TScheduleTable::TitleHeight() {
  return sheet_.TextHeight(QStringLiteral("Fan schedule"), TSheetPainter::Font(16, true), sheet_.Content().width()) +
         sheet_.TextHeight(projectName_, TSheetPainter::Font(10), sheet_.Content().width()) + sheet_.Mm(5);
}

void TScheduleTable::PaintRow(double y, const std::vector<QString>& cells, double height, const QFont& font,
                              bool header, bool ready) {
  QPainter& painter = sheet_.Painter();
  double x = sheet_.Content().left();
  if (header) painter.fillRect(QRectF(x, y, sheet_.Content().width(), height), QColor(0xE8, 0xEC, 0xF0));
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const double width = sheet_.Mm(columns_[i].Width);
    const Qt::Alignment align = columns_[i].Numeric ? Qt::AlignRight : Qt::AlignLeft;
    // The status of a fan that is not Ready stands out.
    const bool fault = !ready && i + 1 == cells.size();
    sheet_.DrawText(x + sheet_.Mm(kPadMm), y + sheet_.Mm(kPadMm), width - sheet_.Mm(2 * kPadMm), cells[i], font,
                    align, fault ? kNotReadyColor : QColor(Qt::black));
    x += width;
  }
  sheet_.DrawRule(y + height);
}

void TScheduleTable::PaintPage(int page) {
  const QRectF& content = sheet_.Content();
  double y = content.top();
  y += sheet_.DrawText(content.left(), y, content.width(), QStringLiteral("Fan schedule"), TSheetPainter::Font(16, true));
  y += sheet_.DrawText(content.left(), y, content.width(), projectName_, TSheetPainter::Font(10));
  y += sheet_.Mm(5);
  PaintRow(y, titles_, headerHeight_, TSheetPainter::Font(kTablePoints, true), true, true);
  y += headerHeight_;
  const QFont font = TSheetPainter::Font(kTablePoints);
  const auto [first, last] = pages_[static_cast<std::size_t>(page)];
  for (std::size_t i = first; i < last; ++i) {
    PaintRow(y, rows_[i], heights_[i], font, false, ready_[i]);
    y += heights_[i];
  }
}

}  // namespace tarvex
