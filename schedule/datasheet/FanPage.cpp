#include "schedule/datasheet/FanPage.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

#include "schedule/datasheet/CurveChartImage.h"
#include "schedule/datasheet/PowerEfficiencyChart.h"
#include "common/Format.h"
#include "schedule/datasheet/RowFan.h"
#include "schedule/core/RowSolve.h"
#include "schedule/core/RowTexts.h"

namespace tarvex {

namespace {

constexpr double kTextPoints = 9;
constexpr double kColumnGapMm = 6;
constexpr double kFieldLabelMm = 34;
constexpr double kLineValueMm = 20;
constexpr double kMaxChartMm = 105;
constexpr double kMinChartMm = 45;
// The curve chart is drawn this many times its screen size: about 290 dpi.
constexpr int kChartScale = 3;
const QColor kLabelColor(0x50, 0x50, 0x50);
const QColor kFaultColor(0xB0, 0x00, 0x00);

QString Text(const std::string& text) { return QString::fromStdString(text); }

using TFields = std::vector<std::pair<QString, QString>>;

// A section heading; returns its height with the space under it.
double DrawHeading(TSheetPainter& sheet, double x, double y, double width, const QString& text) {
  return sheet.DrawText(x, y, width, text, TSheetPainter::Font(10.5, true)) + sheet.Mm(1);
}

// Label and value pairs, the values wrapping beside their labels.
double DrawFields(TSheetPainter& sheet, double x, double y, double width, const TFields& fields) {
  const QFont font = TSheetPainter::Font(kTextPoints);
  const double labelWidth = sheet.Mm(kFieldLabelMm);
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
double DrawReportLines(TSheetPainter& sheet, double x, double y, double width, const std::vector<std::string>& lines) {
  const QFont font = TSheetPainter::Font(kTextPoints);
  const double labelWidth = sheet.Mm(kFieldLabelMm);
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
// may move the fan up its system curve), in the project's units.
TFields DutyFields(const TProject& project, const TScheduleRow& row, const TRowResult& result) {
  TFields fields = {{QStringLiteral("Flow"), Text(FlowWithBase(row.Flow, project.FlowUnits))},
                    {QStringLiteral("Static pressure"), Text(PressureWithBase(row.Pressure, project.PressureUnits))}};
  if (ShowsOperatingPoint(result)) {
    const TDutyPoint& point = result.Point;
    fields.emplace_back(QStringLiteral("Flow at the fan"),
                        Text(FlowNumber(point.DutyFlow, project.FlowUnits) + " " + FlowUnitLabel(project.FlowUnits) +
                             Format(", %0.0f %% of the duty", 100 * point.DutyFlow / row.Flow)));
    fields.emplace_back(QStringLiteral("Pressure at the fan"),
                        Text(PressureNumber(point.DutyPStatic, project.PressureUnits) + " " +
                             PressureUnitLabel(project.PressureUnits)));
  }
  fields.emplace_back(QStringLiteral("Air"), Text(AirText(row.Air)));
  if (result.Figures) {
    fields.emplace_back(QStringLiteral("Density used"), Text(DensityText(result.Figures->AirDensity)));
    fields.emplace_back(QStringLiteral("Catalogue density"), Text(DensityText(result.Figures->CatalogueDensity)));
  } else if (row.Air.Kind == TAirKind::Density) {
    fields.emplace_back(QStringLiteral("Density given"), Text(DensityText(row.Air.Density)));
  }
  return fields;
}

// A status that is not Ready, large and in the fault colour.
double DrawStatus(TSheetPainter& sheet, double x, double y, double width, const std::string& status) {
  return sheet.DrawText(x, y, width, Text(status), TSheetPainter::Font(12, true), Qt::AlignLeft, kFaultColor) +
         sheet.Mm(1);
}

// The report's lines; where a speed beyond the fan's limits stands in for the
// speed line, the speed takes its place again: the limit is the page's status,
// stated once above them.
std::vector<std::string> ReportLinesWithSpeed(const TRowResult& result) {
  std::vector<std::string> lines = result.ReportLines;
  if (BeyondSpeedLimits(result.Figures) && !lines.empty())
    lines.front() = Format("Fan Speed\t%0.0f\trpm", result.Point.DutySpeed);
  return lines;
}

TFields FanFields(const TScheduleRow& row, const TRowResult& result) {
  const auto orNone = [](const std::string& text) { return text.empty() ? QStringLiteral("–") : Text(text); };
  return {{QStringLiteral("Catalogue"), orNone(result.Catalogue.empty() ? row.Catalogue : result.Catalogue)},
          {QStringLiteral("Model"), orNone(result.Model.empty() ? row.Model : result.Model)}};
}

// The warnings but one that the status already states (a speed beyond a limit).
double DrawWarnings(TSheetPainter& sheet, double x, double y, double width, const TRowResult& result) {
  const QFont font = TSheetPainter::Font(kTextPoints);
  const double top = y;
  y += DrawHeading(sheet, x, y, width, QStringLiteral("Warnings"));
  std::vector<TSelectionWarning> warnings = result.Figures->Warnings;
  std::erase_if(warnings, [&result](const TSelectionWarning& warning) { return warning.Text == result.Status; });
  if (warnings.empty()) y += sheet.DrawText(x, y, width, QStringLiteral("None"), font);
  for (const TSelectionWarning& warning : warnings) {
    sheet.DrawText(x, y, sheet.Mm(4), QStringLiteral("•"), font, Qt::AlignLeft, kFaultColor);
    y += sheet.DrawText(x + sheet.Mm(4), y, width - sheet.Mm(4), Text(warning.Text), font) + sheet.Mm(0.6);
  }
  return y - top;
}

// The two charts side by side in the band from top to bottom.
void DrawCharts(TSheetPainter& sheet, double top, double bottom, TRowFan& fan) {
  QPainter& painter = sheet.Painter();
  const QRectF& content = sheet.Content();
  const double width = (content.width() - sheet.Mm(kColumnGapMm)) / 2;
  const double rightLeft = content.left() + width + sheet.Mm(kColumnGapMm);
  const double headingHeight =
      std::max(DrawHeading(sheet, content.left(), top, width, QStringLiteral("Fan curves")),
               DrawHeading(sheet, rightLeft, top, width, QStringLiteral("Shaft power and efficiency")));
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

}  // namespace

void PaintFanPage(TSheetPainter& sheet, const TProject& project, const TScheduleRow& row, const TRowResult& result,
                  const std::string& commonFilesFolder) {
  const QRectF& content = sheet.Content();
  const double left = content.left();
  double y = content.top();

  // Title, project, tag and service.
  const double titleWidth = content.width() * 0.45;
  const double titleHeight =
      sheet.DrawText(left, y, titleWidth, QStringLiteral("Fan datasheet"), TSheetPainter::Font(16, true));
  const QFont projectFont = TSheetPainter::Font(10);
  const QString projectName = QFontMetricsF(projectFont, sheet.Painter().device())
                                  .elidedText(Text(project.Name), Qt::ElideRight, content.width() - titleWidth);
  sheet.DrawText(left + titleWidth, y + sheet.Mm(1.5), content.width() - titleWidth, projectName, projectFont,
                 Qt::AlignRight);
  y += titleHeight + sheet.Mm(1);
  const QFont tagFont = TSheetPainter::Font(12, true);
  const QString tag = row.Tag.empty() ? QStringLiteral("(no tag)") : Text(row.Tag);
  y += sheet.DrawText(left, y, content.width(),
                      QFontMetricsF(tagFont, sheet.Painter().device()).elidedText(tag, Qt::ElideRight, content.width()),
                      tagFont);
  if (!row.Service.empty()) {
    const QFont serviceFont = TSheetPainter::Font(10);
    y += sheet.DrawText(left, y, content.width(),
                        QFontMetricsF(serviceFont, sheet.Painter().device())
                            .elidedText(Text(row.Service), Qt::ElideRight, content.width()),
                        serviceFont, Qt::AlignLeft, kLabelColor);
  }
  y += sheet.Mm(2);
  sheet.DrawRule(y);
  y += sheet.Mm(3);

  // Duty and fan on the left, the operating point or the status on the right.
  const double columnWidth = (content.width() - sheet.Mm(kColumnGapMm)) / 2;
  const double right = left + columnWidth + sheet.Mm(kColumnGapMm);
  double leftY = y + DrawHeading(sheet, left, y, columnWidth, QStringLiteral("Duty"));
  leftY += DrawFields(sheet, left, leftY, columnWidth, DutyFields(project, row, result)) + sheet.Mm(2);
  leftY += DrawHeading(sheet, left, leftY, columnWidth, QStringLiteral("Fan"));
  leftY += DrawFields(sheet, left, leftY, columnWidth, FanFields(row, result));

  const bool ready = ShowsOperatingPoint(result);
  double rightY = y;
  if (ready) {
    rightY += DrawHeading(sheet, right, rightY, columnWidth, QStringLiteral("Operating point"));
    if (!result.Ready) rightY += DrawStatus(sheet, right, rightY, columnWidth, result.Status);
    rightY += DrawReportLines(sheet, right, rightY, columnWidth, ReportLinesWithSpeed(result)) + sheet.Mm(2);
    rightY += DrawHeading(sheet, right, rightY, columnWidth, QStringLiteral("Selection"));
    rightY += DrawReportLines(sheet, right, rightY, columnWidth, SelectionFigureLines(*result.Figures));
  } else {
    rightY += DrawHeading(sheet, right, rightY, columnWidth, QStringLiteral("Status"));
    rightY += DrawStatus(sheet, right, rightY, columnWidth, result.Status);
    rightY += sheet.DrawText(right, rightY, columnWidth,
                             QStringLiteral("This fan has no selection that is Ready: no operating point, figures "
                                            "or curves are given."),
                             TSheetPainter::Font(kTextPoints));
  }
  y = std::max(leftY, rightY) + sheet.Mm(3);
  if (!ready) return;

  y += DrawWarnings(sheet, left, y, content.width(), result) + sheet.Mm(3);
  std::optional<TRowFan> fan = LoadRowFan(row, result, commonFilesFolder);
  if (!fan) {
    sheet.DrawText(left, y, content.width(),
                   QStringLiteral("The curves cannot be drawn: the catalogue or the model cannot be read."),
                   TSheetPainter::Font(kTextPoints), Qt::AlignLeft, kFaultColor);
    return;
  }
  DrawCharts(sheet, y, sheet.FooterTop() - sheet.Mm(3), *fan);
}

}  // namespace tarvex
