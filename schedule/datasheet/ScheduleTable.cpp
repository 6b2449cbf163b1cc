/*
 * Builds the datasheet's schedule table. The columns depend on the project's units and region, and
 * each row's cells are made once as strings. The constructor measures every row and splits the
 * rows into pages before anything is drawn; PaintPage then replays that plan: title, header, the
 * page's rows and, on the last page, the project's energy total. Columns and ScheduleTableCells
 * must agree in count and order, because cells meet widths by index and the fault colour falls on
 * the last cell.
 */
#include "schedule/datasheet/ScheduleTable.h"

#include "app/ProgramLanguage.h"
#include "common/Translate.h"
#include "selection/ReadingNumbers.h"
#include "selection/SystemOutput.h"
#include "schedule/core/ProjectEnergy.h"
#include "schedule/core/RowSolve.h"
#include "schedule/core/RowTexts.h"
#include "schedule/core/SubmittalTexts.h"

namespace tarvex {

namespace {

// Point size shared by the header row (bold) and the body rows.
constexpr double kTablePoints = 7;
constexpr double kTotalGapMm = 3;
constexpr double kTablePadMm = 0.75;
// Marks a figure that is absent, unlike the blank cells of a row whose operating point is not
// shown.
const QString kNone = QStringLiteral("–");

QFont TotalFont() { return TSheetPainter::Font(9, true); }

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Separates entries with "; ", so {"a", "b"} gives "a; b" and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : "; ") + text;
  return joined;
}

// A figure of the duty, "–" when it is not given.
QString DutyCell(double figure, const std::string& text) { return IsGiven(figure) ? Text(text) : kNone; }

// The maker above the model.
QString FanCell(const TRowResult& result) {
  // With either name missing, only the model is shown, which may itself be empty.
  if (result.Maker.empty() || result.Model.empty()) return Text(result.Model);
  return Text(result.Maker + "\n" + result.Model);
}

// A column of width weight (mm on a landscape A4 page), its title with the
// unit on a line of its own.
struct TColumn {
  QString Title;
  double Width;
  bool Numeric;
};

// A column of the region's verdicts, with its cell of a row whose figures are shown.
struct TVerdictColumn {
  TColumn Column;
  // Called only for rows whose operating point is shown, since the cell functions dereference
  // result.Figures.
  QString (*Cell)(const TProjectSettings& settings, const TRowResult& result);
};

QString FeiCell(const TProjectSettings&, const TRowResult& result) { return Text(FeiText(result.Figures->FeiTotal)); }
QString FeiVerdictCell(const TProjectSettings&, const TRowResult& result) {
  const std::string verdict = RequiredFeiVerdictText(*result.Figures);
  // An empty verdict text becomes "–" rather than a blank cell.
  return verdict.empty() ? kNone : Text(verdict);
}
QString EcodesignCell(const TProjectSettings&, const TRowResult& result) {
  return Text(Tx("Verdicts", EcodesignVerdictText(result.Figures->Ecodesign.Verdict)));
}
QString IeClassCell(const TProjectSettings&, const TRowResult& result) { return Text(IeClassText(*result.Figures)); }
QString SfpCell(const TProjectSettings& settings, const TRowResult& result) {
  return Text(SfpClassText(RowSfp(result), settings));
}

// Without a region, the FEI and the ecodesign verdict, as before regions.
std::vector<TVerdictColumn> VerdictColumns(std::optional<TRegion> region) {
  const TVerdictColumn fei{{QStringLiteral("FEI"), 7, true}, FeiCell};
  const TVerdictColumn ecodesign{{Tr("Datasheet", "Eco-\ndesign"), 12, false}, EcodesignCell};
  if (!region) return {fei, ecodesign};
  if (*region == TRegion::NorthAmerica) return {fei, {{Tr("Datasheet", "FEI\nverdict"), 12, false}, FeiVerdictCell}};
  return {ecodesign, {{Tr("Datasheet", "IE\nclass"), 9, false}, IeClassCell},
          {{Tr("Datasheet", "SFP\nclass"), 12, false}, SfpCell}};
}

std::vector<TColumn> Columns(const TProject& project) {
  // The unit goes on its own line under each flow and pressure title.
  const std::string flow = "\n(" + FlowUnitLabel(project.FlowUnits) + ")";
  const std::string pressure = "\n(" + PressureUnitLabel(project.PressureUnits) + ")";
  std::vector<TColumn> columns = {{Tr("Datasheet", "Tag"), 14, false},
          {Tr("Datasheet", "Qty"), 7, true},
          {Tr("Datasheet", "Fans"), 11, false},
          {Tr("Datasheet", "Location"), 15, false},
          {Tr("Datasheet", "Service"), 17, false},
          {Tr("Datasheet", "Air"), 17, false},
          {Tr("Datasheet", "Duty flow") + Text(flow), 12, true},
          {Tr("Datasheet", "Duty pressure") + Text(pressure), 13, true},
          {Tr("Datasheet", "Operating flow") + Text(flow), 14, true},
          {Tr("Datasheet", "Operating pressure") + Text(pressure), 14, true},
          {Tr("Datasheet", "Maker and model"), 20, false},
          {Tr("Datasheet", "Speed\n(rpm)"), 10, true},
          {Tr("Datasheet", "Shaft\n(kW)"), 9, true},
          {QStringLiteral("LwA\n(dB(A))"), 11, true},
          {Tr("Datasheet", "Motor"), 19, false}};
  // The verdict columns sit between Motor and Annual energy, in the same order as
  // ScheduleTableCells fills them.
  for (const TVerdictColumn& verdict : VerdictColumns(project.Settings.Region)) columns.push_back(verdict.Column);
  // Without a region the weights sum to 290, so the Tag column's 14 takes 14/290 of the content
  // width.
  for (TColumn column : {TColumn{Tr("Datasheet", "Annual energy\n(kWh/a)"), 12, true},
                         TColumn{Tr("Datasheet", "Warnings"), 19, false}, TColumn{Tr("Datasheet", "Status"), 17, false}})
    columns.push_back(column);
  return columns;
}

}  // namespace

std::vector<QString> ScheduleTableTitles(const TProject& project) {
  std::vector<QString> titles;
  for (const TColumn& column : Columns(project)) titles.push_back(column.Title);
  return titles;
}

std::vector<QString> ScheduleTableCells(const TProject& project, const TScheduleRow& row, const TRowResult& result) {
  // Point and Figures are read only when this holds; otherwise the same number of blank cells
  // keeps every later column in place.
  const bool shown = ShowsOperatingPoint(result);
  const std::vector<TVerdictColumn> verdicts = VerdictColumns(project.Settings.Region);
  std::vector<QString> cells = {Text(row.Tag),
                                QString::number(row.Quantity),
                                Text(SetText(row.Set)),
                                Text(row.Location),
                                Text(row.Service),
                                Text(AirText(row.Air)),
                                DutyCell(row.Flow, FlowNumber(row.Flow, project.FlowUnits)),
                                DutyCell(row.Pressure, PressureNumber(row.Pressure, project.PressureUnits))};
  if (shown) {
    // One fan's share of the duty, said so where the set has more than one.
    const QString perFan = row.Set.Installed() > 1 ? Tr("Datasheet", "\nper fan") : QString();
    cells.push_back(Text(FlowNumber(result.Point.DutyFlow, project.FlowUnits)) + perFan);
    cells.push_back(Text(PressureNumber(result.Point.DutyPStatic, project.PressureUnits)) + perFan);
  } else {
    // Two blanks stand for the operating flow and pressure.
    cells.insert(cells.end(), 2, QString());
  }
  cells.push_back(FanCell(result));
  if (shown) {
    const TSelectionFigures& figures = *result.Figures;
    cells.push_back(Text(SpeedReading(result.Point.DutySpeed)));
    cells.push_back(Text(PowerReading(result.Point.DutyPower)));
    cells.push_back(figures.Sound ? Text(SoundReading(figures.Sound->LwA)) : kNone);
    cells.push_back(Text(MotorText(figures)));
    for (const TVerdictColumn& verdict : verdicts) cells.push_back(verdict.Cell(project.Settings, result));
  } else {
    // Four blanks for speed, shaft power, LwA and motor, plus one per verdict column.
    cells.insert(cells.end(), 4 + verdicts.size(), QString());
  }
  // The set's energy whenever it is known, as the project's total counts it.
  const bool energy = result.System && result.System->Annual.Energy;
  cells.push_back(energy ? Text(EnergyReading(*result.System->Annual.Energy)) : kNone);
  // All warnings go in one cell, joined with "; ".
  cells.push_back(Text(Joined(WarningsBesideStatus(result))));
  cells.push_back(Text(result.Status));
  return cells;
}

// results is indexed alongside project.Rows, so it must be at least as long.
TScheduleTable::TScheduleTable(TSheetPainter& sheet, const TProject& project, const std::vector<TRowResult>& results)
    : sheet_(sheet) {
  const std::vector<TColumn> columns = Columns(project);
  for (std::size_t i = 0; i < project.Rows.size(); ++i) {
    rows_.push_back(ScheduleTableCells(project, project.Rows[i], results[i]));
    ready_.push_back(results[i].Ready);
  }
  // An empty schedule still gets one blank row, with its message in column 4 (Service). It counts
  // as ready, so it is not drawn in the fault colour.
  if (rows_.empty()) {
    rows_.push_back(std::vector<QString>(columns.size()));
    ready_.push_back(true);
    rows_.back()[4] = Tr("Datasheet", "No fans in the schedule");
  }

  // The widths in proportion, across the page's content whatever its size;
  // cells closer together than in other tables, so that twenty columns fit.
  layout_.PadMm = kTablePadMm;
  // The widths are proportional to the weights. Only their ratios matter, so the table spans the
  // content on any page size.
  double total = 0;
  for (const TColumn& column : columns) total += column.Width;
  for (const TColumn& column : columns) {
    titles_.push_back(column.Title);
    layout_.Widths.push_back(sheet_.Content().width() * column.Width / total);
    layout_.Numeric.push_back(column.Numeric);
  }
  headerHeight_ = RowHeight(titles_, TSheetPainter::Font(kTablePoints, true));
  const QFont font = TSheetPainter::Font(kTablePoints);
  for (const auto& cells : rows_) heights_.push_back(RowHeight(cells, font));

  total_ = Text(ProjectEnergyText(ProjectEnergy(project.Rows, results, project.Settings), project.Settings));
  totalHeight_ = sheet_.Mm(kTotalGapMm) + sheet_.TextHeight(total_, TotalFont(), sheet_.Content().width());

  // The room under the title and header, above the footer with a 2 mm margin. Every page repeats
  // the title and header, so each page has the same room.
  const double room = sheet_.FooterTop() - sheet_.Mm(2) - (sheet_.BodyTop() + TitleHeight()) - headerHeight_;
  std::size_t first = 0;
  double used = 0;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // The i > first test puts a row taller than room on a page of its own instead of leaving an
    // empty page.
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
  // The final page, which is (n, n) with no rows when the total was moved.
  pages_.emplace_back(first, rows_.size());
}

// Uses the same layout as PaintRow, so measured heights match the drawn rows.
double TScheduleTable::RowHeight(const std::vector<QString>& cells, const QFont& font) const {
  return TableRowHeight(sheet_, layout_, cells, font);
}

// Must match the title drawing in PaintPage: 16 pt bold plus a 4 mm gap. Otherwise the room
// computed for pagination would be wrong.
double TScheduleTable::TitleHeight() {
  return sheet_.TextHeight(Tr("Datasheet", "Fan schedule"), TSheetPainter::Font(16, true), sheet_.Content().width()) +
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
  y += sheet_.DrawText(content.left(), y, content.width(), Tr("Datasheet", "Fan schedule"),
                       TSheetPainter::Font(16, true));
  y += sheet_.Mm(4);
  PaintRow(y, titles_, headerHeight_, TSheetPainter::Font(kTablePoints, true), true, true);
  y += headerHeight_;
  const QFont font = TSheetPainter::Font(kTablePoints);
  // page must lie from 0 to PageCount() - 1; it indexes pages_ unchecked.
  const auto [first, last] = pages_[static_cast<std::size_t>(page)];
  for (std::size_t i = first; i < last; ++i) {
    PaintRow(y, rows_[i], heights_[i], font, false, ready_[i]);
    y += heights_[i];
  }
  // The total goes only on the last page, kTotalGapMm under its rows, as totalHeight_ reserved.
  if (page + 1 == PageCount())
    sheet_.DrawText(content.left(), y + sheet_.Mm(kTotalGapMm), content.width(), total_, TotalFont());
}

}  // namespace tarvex
