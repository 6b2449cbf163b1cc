#include "schedule/datasheet/FanPage.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/ProgramLanguage.h"
#include "common/DisplayLanguage.h"
#include "common/Format.h"
#include "common/NumberFormat.h"
#include "common/Translate.h"
#include "selection/ReadingNumbers.h"
#include "schedule/core/RowSolve.h"
#include "schedule/core/RowTexts.h"
#include "schedule/core/SubmittalTexts.h"
#include "schedule/datasheet/CurveChartImage.h"
#include "schedule/datasheet/OctaveBandChart.h"
#include "schedule/datasheet/PowerEfficiencyChart.h"
#include "schedule/datasheet/RowFan.h"
#include "schedule/datasheet/SheetTable.h"
#include "selection/ProductInformation.h"
#include "selection/SystemOutput.h"

namespace tarvex {

namespace {

constexpr double kTextPoints = 9;
constexpr double kColumnGapMm = 6;
constexpr double kFieldLabelMm = 34;
constexpr double kLineValueMm = 20;
constexpr double kMaxChartMm = 105;
constexpr double kMinChartMm = 38;
constexpr double kBandChartMm = 20;
constexpr double kSoundLabelMm = 24;
constexpr double kSetLabelMm = 42;
constexpr double kTablePoints = 7;
// The part-load table's columns but the last (status).
constexpr double kPartLoadColumnsMm[] = {11, 10, 17, 26, 16, 22, 18, 13, 16};
// The curve chart is drawn this many times its screen size: about 290 dpi.
constexpr int kChartScale = 3;
const QColor kLabelColor(0x50, 0x50, 0x50);
const QColor kFaultColor(0xB0, 0x00, 0x00);

QString Text(const std::string& text) { return QString::fromStdString(text); }

using TFields = std::vector<std::pair<QString, QString>>;

TFields Fields(const TLabelledTexts& texts) {
  TFields fields;
  for (const auto& [label, value] : texts) fields.emplace_back(Text(label), Text(value));
  return fields;
}

// A section heading; returns its height with the space under it.
double DrawHeading(TSheetPainter& sheet, double x, double y, double width, const QString& text) {
  return sheet.DrawText(x, y, width, text, TSheetPainter::Font(10.5, true)) + sheet.Mm(1);
}

// Label and value pairs, the values wrapping beside their labels.
double DrawFields(TSheetPainter& sheet, double x, double y, double width, const TFields& fields,
                  double labelMm = kFieldLabelMm) {
  const QFont font = TSheetPainter::Font(kTextPoints);
  const double labelWidth = sheet.Mm(labelMm);
  const double top = y;
  for (const auto& [label, value] : fields) {
    const double labelHeight = sheet.DrawText(x, y, labelWidth - sheet.Mm(1), label, font, Qt::AlignLeft, kLabelColor);
    const double valueHeight = sheet.DrawText(x + labelWidth, y, width - labelWidth, value, font);
    y += std::max(labelHeight, valueHeight) + sheet.Mm(0.6);
  }
  return y - top;
}

// Lines of the report's form, label, value and unit apart by tabs, as
// columns with the values aligned right; a line without tabs (a speed
// limit message) runs across them.
double DrawReportLines(TSheetPainter& sheet, double x, double y, double width, const std::vector<std::string>& lines,
                       double labelMm = kFieldLabelMm) {
  const QFont font = TSheetPainter::Font(kTextPoints);
  const double labelWidth = sheet.Mm(labelMm);
  const double valueWidth = sheet.Mm(kLineValueMm);
  const double unitLeft = labelWidth + valueWidth + sheet.Mm(2);
  const double top = y;
  for (const std::string& line : lines) {
    const QStringList parts = Text(line).split(QLatin1Char('\t'));
    double height = 0;
    if (parts.size() < 3) {
      height = sheet.DrawText(x, y, width, Text(line), font);
    } else {
      height = std::max({sheet.DrawText(x, y, labelWidth - sheet.Mm(1), parts[0], font, Qt::AlignLeft, kLabelColor),
                         sheet.DrawText(x + labelWidth, y, valueWidth, parts[1], font, Qt::AlignRight),
                         sheet.DrawText(x + unitLeft, y, width - unitLeft, parts[2], font)});
    }
    y += height + sheet.Mm(0.6);
  }
  return y - top;
}

// The duty, and beside each figure the one the fan runs at (a listed speed
// may move the fan up its system curve), in the project's units. A fan of a
// set is measured against its share of the set's duty.
TFields DutyFields(const TProject& project, const TScheduleRow& row, const TRowResult& result) {
  const auto given = [](double figure, const std::string& text) { return Text(IsGiven(figure) ? text : "–"); };
  TFields fields = {
      {Tr("Datasheet", "Flow"), given(row.Flow, FlowWithBase(row.Flow, project.FlowUnits))},
      {Tr("Datasheet", "Static pressure"), given(row.Pressure, PressureWithBase(row.Pressure, project.PressureUnits))}};
  if (ShowsOperatingPoint(result)) {
    const TDutyPoint& point = result.Point;
    const double share = FanShare(row.Set.Arrangement, row.Set.Count, row.Flow, row.Pressure).Flow;
    const std::string basis = row.Set.Count > 1 ? Tx("Datasheet", "%s, %0.0f %% of its share of the duty")
                                                : Tx("Datasheet", "%s, %0.0f %% of the duty");
    fields.emplace_back(
        Tr("Datasheet", "Flow at the fan"),
        Text(Format(basis, FlowNumber(point.DutyFlow, project.FlowUnits) + " " + FlowUnitLabel(project.FlowUnits),
                    100 * point.DutyFlow / share)));
    fields.emplace_back(Tr("Datasheet", "Pressure at the fan"),
                        Text(PressureNumber(point.DutyPStatic, project.PressureUnits) + " " +
                             PressureUnitLabel(project.PressureUnits)));
  }
  fields.emplace_back(Tr("Datasheet", "Quantity"), QString::number(row.Quantity));
  fields.emplace_back(Tr("Datasheet", "Location"), row.Location.empty() ? QStringLiteral("–") : Text(row.Location));
  fields.emplace_back(Tr("Datasheet", "Air"), Text(AirText(row.Air)));
  if (result.Figures) {
    fields.emplace_back(Tr("Datasheet", "Density used"), Text(DensityText(result.Figures->AirDensity)));
    fields.emplace_back(Tr("Datasheet", "Catalogue density"), Text(DensityText(result.Figures->CatalogueDensity)));
  }
  return fields;
}

// A status that is not Ready, large and in the fault colour.
double DrawStatus(TSheetPainter& sheet, double x, double y, double width, const std::string& status) {
  return sheet.DrawText(x, y, width, Text(status), TSheetPainter::Font(12, true), Qt::AlignLeft, kFaultColor) +
         sheet.Mm(1);
}

// The report's lines with their labels, the flows and pressures in the
// project's units (the page gives the base units once, in the duty block);
// where a speed beyond the fan's limits stands in for the speed line, the
// speed takes its place again: the limit is the page's status, stated once
// above them.
std::vector<std::string> OperatingPointLines(const TProject& project, const TRowResult& result) {
  std::vector<std::string> lines = result.ReportLines;
  constexpr std::size_t kReportLineCount = 9;
  if (lines.size() != kReportLineCount) return lines;  // a status alone
  const TDutyPoint& point = result.Point;
  if (BeyondSpeedLimits(result.Figures))
    lines[0] = Tx("Report", "Fan Speed") + "\t" + SpeedReading(point.DutySpeed) + "\trpm";
  const auto flow = [&](const char* label, double value) {
    return Tx("Report", label) + "\t" + FlowNumber(value, project.FlowUnits) + "\t" + FlowUnitLabel(project.FlowUnits);
  };
  const auto pressure = [&](const char* label, double value) {
    return Tx("Report", label) + "\t" + PressureNumber(value, project.PressureUnits) + "\t" +
           PressureUnitLabel(project.PressureUnits);
  };
  lines[1] = flow(QT_TRANSLATE_NOOP("Report", "Volume Flow"), point.DutyFlow);
  lines[2] = flow(QT_TRANSLATE_NOOP("Report", "Nominal Flow"), result.NominalFlow);
  lines[3] = pressure(QT_TRANSLATE_NOOP("Report", "Static Pressure"), point.DutyPStatic);
  lines[4] = pressure(QT_TRANSLATE_NOOP("Report", "Dynamic Pressure"), point.DutyPDynamic);
  lines[5] = pressure(QT_TRANSLATE_NOOP("Report", "Total Pressure"), point.DutyPTotal);
  // The report was written when the row was solved, with a decimal point:
  // its figures in the language's format, as every other on the page.
  for (std::string& line : lines) {
    const std::size_t value = line.find('\t');
    const std::size_t unit = line.find('\t', value + 1);
    if (value == std::string::npos || unit == std::string::npos) continue;
    line = line.substr(0, value + 1) +
           LocalNumberText(line.substr(value + 1, unit - value - 1), DisplayNumberFormat()) + line.substr(unit);
  }
  return lines;
}

TFields FanFields(const TScheduleRow& row, const TRowResult& result) {
  const auto orNone = [](const std::string& text) { return text.empty() ? QStringLiteral("–") : Text(text); };
  return {{Tr("Datasheet", "Catalogue"), orNone(result.Catalogue.empty() ? row.Catalogue : result.Catalogue)},
          {Tr("Datasheet", "Model"), orNone(result.Model.empty() ? row.Model : result.Model)}};
}

// The warnings but one that the status already states (a speed beyond a limit).
double DrawWarnings(TSheetPainter& sheet, double x, double y, double width, const TRowResult& result) {
  const QFont font = TSheetPainter::Font(kTextPoints);
  const double top = y;
  y += DrawHeading(sheet, x, y, width, Tr("Datasheet", "Warnings"));
  const std::vector<std::string> warnings = WarningsBesideStatus(result);
  if (warnings.empty()) y += sheet.DrawText(x, y, width, Tr("Datasheet", "None"), font);
  for (const std::string& warning : warnings) {
    sheet.DrawText(x, y, sheet.Mm(4), QStringLiteral("•"), font, Qt::AlignLeft, kFaultColor);
    y += sheet.DrawText(x + sheet.Mm(4), y, width - sheet.Mm(4), Text(warning), font) + sheet.Mm(0.6);
  }
  return y - top;
}

// The verdicts of the project's region, the FEI's at the duty.
double DrawRegulations(TSheetPainter& sheet, double x, double y, double width, const TProject& project,
                       const TRowResult& result) {
  const double top = y;
  y += DrawHeading(sheet, x, y, width, Tr("Datasheet", "Regulations"));
  const QFont font = TSheetPainter::Font(kTextPoints);
  for (const std::string& line : RegulationTexts(result, project.Settings))
    y += sheet.DrawText(x, y, width, Text(line), font) + sheet.Mm(1);
  return y - top;
}

// The product information the regulation asks makers to publish, as one
// run of "label: value" items across the page, small; each estimated figure
// says so.
double DrawProductInformation(TSheetPainter& sheet, double x, double y, double width, const TEcodesign& ecodesign) {
  const double top = y;
  y += DrawHeading(sheet, x, y, width, Text(Tx("Ecodesign", kProductInformationTitle)));
  QStringList items;
  for (const TProductInformationItem& item : ProductInformation(ecodesign))
    items << Text(Format(item.Estimated ? Tx("Datasheet", "%s: %s (estimated)") : Tx("Datasheet", "%s: %s"), item.Label,
                         item.Value));
  return y + sheet.DrawText(x, y, width, items.join(QStringLiteral("; ")), TSheetPainter::Font(kTablePoints + 0.5)) -
         top;
}

// The band levels as a table (band, level), the totals, the sound pressure
// and the bands as bars.
double DrawSound(TSheetPainter& sheet, double x, double y, double width, const TOctaveSound& sound,
                 const TSoundOptions& options) {
  const double top = y;
  y += DrawHeading(sheet, x, y, width, Tr("Datasheet", "Sound"));
  const QFont font = TSheetPainter::Font(8);
  const double labelWidth = sheet.Mm(16);
  const double bandWidth = (width - labelWidth) / static_cast<double>(sound.Bands.size());
  const std::vector<std::string> names = OctaveBandNames();
  const double rowHeight = sheet.TextHeight(QStringLiteral("X"), font, width) + sheet.Mm(0.6);
  sheet.DrawText(x, y, labelWidth, Tr("Datasheet", "Band (Hz)"), font, Qt::AlignLeft, kLabelColor);
  sheet.DrawText(x, y + rowHeight, labelWidth, Tr("Datasheet", "Lw (dB)"), font, Qt::AlignLeft, kLabelColor);
  for (std::size_t i = 0; i < sound.Bands.size(); ++i) {
    const double left = x + labelWidth + bandWidth * static_cast<double>(i);
    sheet.DrawText(left, y, bandWidth, Text(names[i]), TSheetPainter::Font(8, true), Qt::AlignRight);
    sheet.DrawText(left, y + rowHeight, bandWidth, Text(SoundReading(sound.Bands[i])), font, Qt::AlignRight);
  }
  y += 2 * rowHeight + sheet.Mm(1.5);
  TFields fields = {
      {QStringLiteral("LwA"), Text(SoundReading(sound.LwA) + " dB(A)")},
      {Tr("Datasheet", "Lw"), Text(Format(Tx("Datasheet", "%s dB (unweighted)"), SoundReading(sound.Lw)))},
      {QStringLiteral("LpA"), Text(SoundPressureText(sound, options))}};
  if (sound.Estimated)
    fields.emplace_back(Tr("Datasheet", "Band shape"), Tr("Datasheet", "estimated from the fan type"));
  y += DrawFields(sheet, x, y, width, fields, kSoundLabelMm) + sheet.Mm(1);
  QPainter& painter = sheet.Painter();
  painter.setFont(TSheetPainter::Font(7));
  const QRectF bars(x, y, width, sheet.Mm(kBandChartMm));
  PaintOctaveBandChart(painter, bars, sound.Bands, TChartColors{});
  return bars.bottom() - top;
}

// The part-load table across the page, its heading row naming it: the set's
// flow and pressure in the project's units, the figures of its running fans;
// a step that does not run at its duty within the fan's limits has its status
// in the fault colour.
TSheetTable PartLoadCells(const TProject& project, const TSystemSelection& system) {
  TSheetTable table;
  table.Heading = TabCells(PartLoadHeading(project.FlowUnits, project.PressureUnits).front());
  for (const TPartLoadPoint& point : system.PartLoad) {
    table.Rows.push_back(TabCells(PartLoadRow(point, project.FlowUnits, project.PressureUnits).front()));
    table.Faults.push_back(!point.Point.Ready);
  }
  return table;
}

// Its columns across width: the status takes what the figures leave.
TTableColumns PartLoadColumns(const TSheetPainter& sheet, double width) {
  TTableColumns columns;
  columns.PadMm = 0.6;
  double used = 0;
  for (const double mm : kPartLoadColumnsMm) {
    columns.Widths.push_back(sheet.Mm(mm));
    columns.Numeric.push_back(true);
    used += sheet.Mm(mm);
  }
  columns.Widths.push_back(width - used);
  columns.Numeric.push_back(false);
  return columns;
}

// Row row of the table (none: its heading) across the page at y; returns its height.
double DrawPartLoadRow(TSheetPainter& sheet, double y, const TSheetTable& table, std::optional<std::size_t> row) {
  const TTableColumns columns = PartLoadColumns(sheet, sheet.Content().width());
  const QFont font = TSheetPainter::Font(kTablePoints, !row);
  const std::vector<QString>& cells = row ? table.Rows[*row] : table.Heading;
  const double height = TableRowHeight(sheet, columns, cells, font);
  DrawTableRow(sheet, sheet.Content().left(), y, height, columns, cells, font, !row, row && table.Faults[*row]);
  return height;
}

// The two charts side by side in the band from top to bottom.
void DrawCharts(TSheetPainter& sheet, double top, double bottom, TRowFan& fan) {
  QPainter& painter = sheet.Painter();
  const QRectF& content = sheet.Content();
  const double width = (content.width() - sheet.Mm(kColumnGapMm)) / 2;
  const double rightLeft = content.left() + width + sheet.Mm(kColumnGapMm);
  const double headingHeight =
      std::max(DrawHeading(sheet, content.left(), top, width, Tr("Datasheet", "Fan curves")),
               DrawHeading(sheet, rightLeft, top, width, Tr("Datasheet", "Shaft power and efficiency")));
  const QFont noteFont = TSheetPainter::Font(7.5);
  const QString note = Text(CurveChartNote(fan));
  const double noteHeight = note.isEmpty() ? 0 : sheet.TextHeight(note, noteFont, width) + sheet.Mm(1);
  const double chartTop = top + headingHeight;
  const double height = std::min(bottom - chartTop - noteHeight, sheet.Mm(kMaxChartMm));
  if (height < sheet.Mm(kMinChartMm)) return;

  const QRectF curveRect(content.left(), chartTop, width, height);
  const double pixelsPerMm = 96 / 25.4;
  const QSize screenSize(qRound(width / sheet.Mm(1) * pixelsPerMm), qRound(height / sheet.Mm(1) * pixelsPerMm));
  painter.drawImage(curveRect, CurveChartImage(fan, screenSize, kChartScale));
  if (!note.isEmpty()) sheet.DrawText(curveRect.left(), curveRect.bottom() + sheet.Mm(1), width, note, noteFont);

  const QRectF powerRect(rightLeft, chartTop, width, height);
  painter.setFont(TSheetPainter::Font(7.5));
  PaintPowerEfficiencyChart(painter, powerRect, fan.Power, TChartColors{});
  painter.setPen(QPen(Qt::gray, sheet.Mm(0.2)));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(curveRect);
  painter.drawRect(powerRect);
}

// Title, tag and service; returns where the page goes on.
double DrawTitle(TSheetPainter& sheet, const TScheduleRow& row) {
  const QRectF& content = sheet.Content();
  const double left = content.left();
  double y = sheet.BodyTop();
  y += sheet.DrawText(left, y, content.width(), Tr("Datasheet", "Fan datasheet"), TSheetPainter::Font(16, true)) +
       sheet.Mm(1);
  const QString tag = row.Tag.empty() ? Tr("Datasheet", "(no tag)") : Text(row.Tag);
  const QFont tagFont = TSheetPainter::Font(12, true);
  sheet.DrawLine(left, y, content.width(), tag, tagFont);
  y += sheet.TextHeight(tag, tagFont, content.width());
  if (!row.Service.empty()) {
    const QFont serviceFont = TSheetPainter::Font(10);
    sheet.DrawLine(left, y, content.width(), Text(row.Service), serviceFont, Qt::AlignLeft, kLabelColor);
    y += sheet.TextHeight(Text(row.Service), serviceFont, content.width());
  }
  y += sheet.Mm(2);
  sheet.DrawRule(y);
  return y + sheet.Mm(3);
}

void DrawFanCharts(TSheetPainter& sheet, double y, const TProject& project, const TScheduleRow& row,
                   const TRowResult& result, const std::string& commonFilesFolder) {
  const QRectF& content = sheet.Content();
  std::optional<TRowFan> fan =
      LoadRowFan(row, result, commonFilesFolder, TDutyUnits{project.FlowUnits, project.PressureUnits});
  if (!fan) {
    sheet.DrawText(content.left(), y, content.width(),
                   Tr("Datasheet", "The curves cannot be drawn: the catalogue or the model cannot be read."),
                   TSheetPainter::Font(kTextPoints), Qt::AlignLeft, kFaultColor);
    return;
  }
  DrawCharts(sheet, y, sheet.FooterTop() - sheet.Mm(3), *fan);
}

// The duty and the fan on the left, the operating point (or the status of a
// fan without one) on the right.
double DrawDutyAndPoint(TSheetPainter& sheet, double y, const TProject& project, const TScheduleRow& row,
                        const TRowResult& result) {
  const QRectF& content = sheet.Content();
  const double left = content.left();
  const double columnWidth = (content.width() - sheet.Mm(kColumnGapMm)) / 2;
  const double right = left + columnWidth + sheet.Mm(kColumnGapMm);
  double leftY = y + DrawHeading(sheet, left, y, columnWidth, Tr("Datasheet", "Duty"));
  leftY += DrawFields(sheet, left, leftY, columnWidth, DutyFields(project, row, result)) + sheet.Mm(2);
  leftY += DrawHeading(sheet, left, leftY, columnWidth, Tr("Datasheet", "Fan"));
  leftY += DrawFields(sheet, left, leftY, columnWidth, FanFields(row, result));

  double rightY = y;
  if (ShowsOperatingPoint(result)) {
    rightY += DrawHeading(sheet, right, rightY, columnWidth, Tr("Datasheet", "Operating point"));
    if (!result.Ready) rightY += DrawStatus(sheet, right, rightY, columnWidth, result.Status);
    rightY += DrawReportLines(sheet, right, rightY, columnWidth, OperatingPointLines(project, result)) + sheet.Mm(2);
    rightY += DrawHeading(sheet, right, rightY, columnWidth, Tr("Datasheet", "Selection"));
    rightY += DrawReportLines(sheet, right, rightY, columnWidth, SelectionFigureLines(*result.Figures));
    if (result.System && row.Set.Installed() > 1) {
      rightY += sheet.Mm(2);
      rightY += DrawHeading(sheet, right, rightY, columnWidth, Tr("Datasheet", "Fan set"));
      rightY += DrawReportLines(sheet, right, rightY, columnWidth, SetLines(row.Set, *result.System), kSetLabelMm);
    }
  } else {
    rightY += DrawHeading(sheet, right, rightY, columnWidth, Tr("Datasheet", "Status"));
    rightY += DrawStatus(sheet, right, rightY, columnWidth, result.Status);
    rightY += sheet.DrawText(right, rightY, columnWidth,
                             Tr("Datasheet",
                                "This fan has no selection that is Ready: no operating point, figures "
                                "or curves are given."),
                             TSheetPainter::Font(kTextPoints));
  }
  return std::max(leftY, rightY) + sheet.Mm(3) - y;
}

// The motor and the annual energy on the left, sound on the right.
double DrawMotorAndSound(TSheetPainter& sheet, double y, const TProject& project, const TRowResult& result) {
  const QRectF& content = sheet.Content();
  const double left = content.left();
  const double columnWidth = (content.width() - sheet.Mm(kColumnGapMm)) / 2;
  const double right = left + columnWidth + sheet.Mm(kColumnGapMm);
  const TSelectionFigures& figures = *result.Figures;
  double leftY = y + DrawHeading(sheet, left, y, columnWidth, Tr("Datasheet", "Motor"));
  leftY += DrawFields(sheet, left, leftY, columnWidth, Fields(MotorTexts(figures, project.Settings)));
  // The annual lines name themselves: no heading.
  if (result.System)
    leftY += sheet.Mm(2) + DrawReportLines(sheet, left, leftY + sheet.Mm(2), columnWidth,
                                           AnnualLines(result.System->Annual, project.Settings.Price), kSetLabelMm);
  double rightY = y;
  if (figures.Sound) rightY += DrawSound(sheet, right, y, columnWidth, *figures.Sound, project.Settings.Sound);
  return std::max(leftY, rightY) + sheet.Mm(3) - y;
}

// One piece of a fan's pages, which goes whole on a page.
struct TFanItem {
  // Draws the item with its top at y; returns its height with the space under it.
  std::function<double(TSheetPainter&, double)> Draw;
  // A row of a table: the item of the table's heading, drawn above it where
  // the row starts a page or follows something else.
  std::optional<std::size_t> Heading;
  // The charts: they take what the page leaves, at least their least height.
  bool Charts = false;
};

// The items of the fan's pages, in order: the duty and operating point, then
// for a fan with one the motor and sound, the part-load table row by row,
// the verdicts, the product information, the warnings and the charts.
std::vector<TFanItem> FanItems(const TProject& project, const TScheduleRow& row, const TRowResult& result,
                               const std::string& commonFilesFolder) {
  std::vector<TFanItem> items;
  const auto add = [&items](auto draw) { items.push_back({draw, std::nullopt, false}); };
  add([&project, &row, &result](TSheetPainter& sheet, double y) {
    return DrawDutyAndPoint(sheet, y, project, row, result);
  });
  if (!ShowsOperatingPoint(result)) return items;
  add([&project, &result](TSheetPainter& sheet, double y) { return DrawMotorAndSound(sheet, y, project, result); });
  if (result.System) {
    const std::size_t heading = items.size();
    const auto table = std::make_shared<const TSheetTable>(PartLoadCells(project, *result.System));
    add([table](TSheetPainter& sheet, double y) { return DrawPartLoadRow(sheet, y, *table, std::nullopt); });
    for (std::size_t i = 0; i < table->Rows.size(); ++i) {
      const double space = i + 1 == table->Rows.size() ? 2 : 0;
      items.push_back({[table, i, space](TSheetPainter& sheet, double y) {
                         return DrawPartLoadRow(sheet, y, *table, i) + sheet.Mm(space);
                       },
                       heading, false});
    }
  }
  add([&project, &result](TSheetPainter& sheet, double y) {
    return DrawRegulations(sheet, sheet.Content().left(), y, sheet.Content().width(), project, result) + sheet.Mm(2);
  });
  // The EU regulation's product information means nothing to a North American project.
  if (project.Settings.Region != TRegion::NorthAmerica)
    add([&ecodesign = result.Figures->Ecodesign](TSheetPainter& sheet, double y) {
      return DrawProductInformation(sheet, sheet.Content().left(), y, sheet.Content().width(), ecodesign) +
             sheet.Mm(2);
    });
  add([&result](TSheetPainter& sheet, double y) {
    return DrawWarnings(sheet, sheet.Content().left(), y, sheet.Content().width(), result) + sheet.Mm(2);
  });
  items.push_back({[&project, &row, &result, &commonFilesFolder](TSheetPainter& sheet, double y) {
                     DrawFanCharts(sheet, y, project, row, result, commonFilesFolder);
                     return sheet.FooterTop() - y;
                   },
                   std::nullopt, true});
  return items;
}

// The least height of the charts: their heading and least chart.
double LeastChartsHeight(const TSheetPainter& sheet) {
  const double heading = sheet.TextHeight(QStringLiteral("X"), TSheetPainter::Font(10.5, true), sheet.Content().width());
  return sheet.Mm(3) + heading + sheet.Mm(1) + sheet.Mm(kMinChartMm);
}

}  // namespace

TFanPages PlanFanPages(TSheetPainter& scratch, const TProject& project, const TScheduleRow& row,
                       const TRowResult& result) {
  const std::vector<TFanItem> items = FanItems(project, row, result, {});
  const double top = DrawTitle(scratch, row);
  const double bottom = scratch.FooterTop();
  TFanPages pages(1);
  double y = top;
  std::optional<std::size_t> previous;  // the item placed last on this page
  for (std::size_t i = 0; i < items.size(); ++i) {
    const TFanItem& item = items[i];
    // A heading is placed with its first row, not on its own.
    if (i + 1 < items.size() && items[i + 1].Heading == i) continue;
    const bool needsHeading = item.Heading && (!previous || items[*previous].Heading != item.Heading);
    const double headingHeight = needsHeading ? items[*item.Heading].Draw(scratch, y) : 0;
    const double height = item.Charts ? LeastChartsHeight(scratch) : item.Draw(scratch, y);
    if (previous && y + headingHeight + height > bottom) {
      pages.emplace_back();
      y = top;
      previous.reset();
    }
    if (item.Heading && (!previous || items[*previous].Heading != item.Heading)) {
      pages.back().push_back({*item.Heading, y});
      y += headingHeight;
    }
    pages.back().push_back({i, y});
    y += height;
    previous = i;
  }
  return pages;
}

void PaintFanPage(TSheetPainter& sheet, const TProject& project, const TScheduleRow& row, const TRowResult& result,
                  const std::string& commonFilesFolder, const TFanPages& pages, std::size_t page) {
  DrawTitle(sheet, row);
  const std::vector<TFanItem> items = FanItems(project, row, result, commonFilesFolder);
  for (const TPlacedItem& placed : pages.at(page)) items.at(placed.Item).Draw(sheet, placed.Y);
}

}  // namespace tarvex
