#include "schedule/datasheet/ScheduleTable.h"

#include "selection/ReadingNumbers.h"
#include "selection/SystemOutput.h"
#include "schedule/core/ProjectEnergy.h"
#include "schedule/core/RowSolve.h"
#include "schedule/core/RowTexts.h"
#include "schedule/core/SubmittalTexts.h"

namespace tarvex {

namespace {

constexpr double kTablePoints = 7;
constexpr double kTotalGapMm = 3;

QFont TotalFont() { return TSheetPainter::Font(9, true); }

QString Text(const std::string& text) { return QString::fromStdString(text); }

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : "; ") + text;
  return joined;
}

std::vector<QString> RowCells(const TProject& project, const TScheduleRow& row, const TRowResult& result) {
  const bool shown = ShowsOperatingPoint(result);
  // The flow and pressure the fan runs at; the duty's where there is no operating point.
  const double flow = shown ? result.Point.DutyFlow : row.Flow;
  const double pressure = shown ? result.Point.DutyPStatic : row.Pressure;
  std::vector<QString> cells = {Text(row.Tag),
                                QString::number(row.Quantity),
                                Text(SetText(row.Set)),
                                Text(row.Location),
                                Text(row.Service),
                                Text(AirText(row.Air)),
                                Text(FlowNumber(flow, project.FlowUnits)),
                                Text(PressureNumber(pressure, project.PressureUnits)),
                                Text(result.Model)};
  if (shown) {
    const TSelectionFigures& figures = *result.Figures;
    cells.push_back(Text(SpeedReading(result.Point.DutySpeed)));
    cells.push_back(Text(PowerReading(result.Point.DutyPower)));
    cells.push_back(figures.Sound ? Text(SoundReading(figures.Sound->LwA)) : QStringLiteral("–"));
    cells.push_back(Text(MotorText(figures)));
    cells.push_back(Text(FeiText(figures.FeiTotal)));
    cells.push_back(QString::fromLatin1(EcodesignVerdictText(figures.Ecodesign.Verdict)));
  } else {
    cells.insert(cells.end(), 6, QString());
  }
  // The set's energy whenever it is known, as the project's total counts it.
  const bool energy = result.System && result.System->Annual.Energy;
  cells.push_back(energy ? Text(EnergyReading(*result.System->Annual.Energy)) : QStringLiteral("–"));
  cells.push_back(Text(Joined(WarningsBesideStatus(result))));
  cells.push_back(Text(result.Status));
  return cells;
}

}  // namespace

TScheduleTable::TScheduleTable(TSheetPainter& sheet, const TProject& project, const std::vector<TRowResult>& results)
    : sheet_(sheet) {
  // Units on a line of their own under the column's name; the widths fill a landscape A4 page.
  columns_ = {{QStringLiteral("Tag"), 14, false},
              {QStringLiteral("Qty"), 8, true},
              {QStringLiteral("Fans"), 11, false},
              {QStringLiteral("Location"), 16, false},
              {QStringLiteral("Service"), 20, false},
              {QStringLiteral("Air"), 20, false},
              {Text("Flow\n(" + FlowUnitLabel(project.FlowUnits) + ")"), 15, true},
              {Text("Pressure\n(" + PressureUnitLabel(project.PressureUnits) + ")"), 15, true},
              {QStringLiteral("Model"), 20, false},
              {QStringLiteral("Speed\n(rpm)"), 11, true},
              {QStringLiteral("Shaft\n(kW)"), 11, true},
              {QStringLiteral("LwA\n(dB(A))"), 11, true},
              {QStringLiteral("Motor"), 18, false},
              {QStringLiteral("FEI"), 9, true},
              {QStringLiteral("Eco-\ndesign"), 16, false},
              {QStringLiteral("Annual energy\n(kWh/a)"), 13, true},
              {QStringLiteral("Warnings"), 22, false},
              {QStringLiteral("Status"), 17, false}};
  for (std::size_t i = 0; i < project.Rows.size(); ++i) {
    rows_.push_back(RowCells(project, project.Rows[i], results[i]));
    ready_.push_back(results[i].Ready);
  }
  if (rows_.empty()) {
    rows_.push_back(std::vector<QString>(columns_.size()));
    ready_.push_back(true);
    rows_.back()[4] = QStringLiteral("No fans in the schedule");
  }

  for (const TColumn& column : columns_) {
    titles_.push_back(column.Title);
    layout_.Widths.push_back(sheet_.Mm(column.Width));
    layout_.Numeric.push_back(column.Numeric);
  }
  headerHeight_ = RowHeight(titles_, TSheetPainter::Font(kTablePoints, true));
  const QFont font = TSheetPainter::Font(kTablePoints);
  for (const auto& cells : rows_) heights_.push_back(RowHeight(cells, font));

  total_ = Text(ProjectEnergyText(ProjectEnergy(project.Rows, results, project.Settings), project.Settings));
  totalHeight_ = sheet_.Mm(kTotalGapMm) + sheet_.TextHeight(total_, TotalFont(), sheet_.Content().width());

  const double room = sheet_.FooterTop() - sheet_.Mm(2) - (sheet_.BodyTop() + TitleHeight()) - headerHeight_;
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
  // The total under the last row, on a page of its own when it does not fit beside it.
  if (used + totalHeight_ > room) {
    pages_.emplace_back(first, rows_.size());
    first = rows_.size();
  }
  pages_.emplace_back(first, rows_.size());
}

double TScheduleTable::RowHeight(const std::vector<QString>& cells, const QFont& font) const {
  return TableRowHeight(sheet_, layout_, cells, font);
}

double TScheduleTable::TitleHeight() {
  return sheet_.TextHeight(QStringLiteral("Fan schedule"), TSheetPainter::Font(16, true), sheet_.Content().width()) +
         sheet_.Mm(4);
}

void TScheduleTable::PaintRow(double y, const std::vector<QString>& cells, double height, const QFont& font,
                              bool header, bool ready) {
  // The status of a fan that is not Ready stands out.
  DrawTableRow(sheet_, sheet_.Content().left(), y, height, layout_, cells, font, header, !ready);
}

void TScheduleTable::PaintPage(int page) {
  const QRectF& content = sheet_.Content();
  double y = sheet_.BodyTop();
  y += sheet_.DrawText(content.left(), y, content.width(), QStringLiteral("Fan schedule"), TSheetPainter::Font(16, true));
  y += sheet_.Mm(4);
  PaintRow(y, titles_, headerHeight_, TSheetPainter::Font(kTablePoints, true), true, true);
  y += headerHeight_;
  const QFont font = TSheetPainter::Font(kTablePoints);
  const auto [first, last] = pages_[static_cast<std::size_t>(page)];
  for (std::size_t i = first; i < last; ++i) {
    PaintRow(y, rows_[i], heights_[i], font, false, ready_[i]);
    y += heights_[i];
  }
  if (page + 1 == PageCount())
    sheet_.DrawText(content.left(), y + sheet_.Mm(kTotalGapMm), content.width(), total_, TotalFont());
}

}  // namespace tarvex
