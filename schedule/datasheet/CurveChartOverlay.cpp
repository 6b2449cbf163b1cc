/*
 * Builds the legend and the part-load labels that sit over a drawn fan chart, then paints them.
 * PaintCurveOverlay measures the fonts on the painter's device and calls Layout. Layout asks
 * LegendRows which legend kinds have a series, takes the box of every marker in range, and places
 * the legend where it covers the fewest sampled curve points and no marker. It then places the
 * labels clear of the markers and the legend. All sizes are device pixels, already multiplied by
 * scale.
 */
#include "schedule/datasheet/CurveChartOverlay.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "app/FanCurvePlot.h"
#include "chart/ChartPanel.h"
#include "common/Translate.h"
#include "schedule/datasheet/LabelPlacement.h"
#include "schedule/datasheet/RowFan.h"

namespace tarvex {

namespace {

// The series a legend row stands for, known by its colour, in the order of the legend.
struct TLegendKind {
  // A source text that Tx translates when the legend rows are built.
  const char* Text;
  // The colour before PrepareColor; LegendRows prepares it against the grid colour before matching
  // it to a series.
  TColor Color;
  bool Line;  // a line; otherwise a point's marker
};
// The legend keeps this order and drops each kind that no series matches.
constexpr TLegendKind kLegendKinds[] = {
    {TxNoop("Chart", "Fan curves, speed range"), kFanCurveColor, true},
    {TxNoop("Chart", "Catalogue speed"), kRefCurveColor, true},
    {TxNoop("Chart", "Operating speed"), kDutyCurveColor, true},
    {TxNoop("Chart", "Part-load speeds"), kPartLoadCurveColor, true},
    {TxNoop("Chart", "System curve"), kSystemCurveColor, true},
    {TxNoop("Chart", "Design duty"), clGreen, false},
    {TxNoop("Chart", "Operating point"), clBlue, false},
    {TxNoop("Chart", "Part load"), kPartLoadColor, false},
    {TxNoop("Chart", "Part load outside limits"), kOutsideLimitsColor, false},
};

// Curves are sampled this many screen pixels apart to weigh what a legend place covers.
constexpr double kSampleSpacing = 2;

// For each kind it takes the first matching series: a line of that shown colour with points, or a
// point of that pen colour inside the data range. If two series share a colour, only the first
// stands in the legend.
std::vector<TLegendRow> LegendRows(const TChartPanel& chart, const TChartLines& lines, const TChartPoints& points) {
  std::vector<TLegendRow> rows;
  for (const TLegendKind& kind : kLegendKinds) {
    // Series hold their colours already prepared, so the kind's colour is prepared the same way
    // before the exact comparison.
    const TColor shown = PrepareColor(kind.Color, chart.GridColor());
    TLegendRow row{QString::fromStdString(Tx("Chart", kind.Text))};
    if (kind.Line) {
      const auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& l) {
        return l->LineColor == shown && !l->Points.empty();
      });
      if (line != lines.end()) row.Line = line->get();
    } else {
      const auto point = std::find_if(points.begin(), points.end(), [&](const auto& p) {
        return p->PenColor == shown && chart.InDataRange(p->X, p->Y);
      });
      if (point != points.end()) row.Point = point->get();
    }
    if (row.Line || row.Point) rows.push_back(row);
  }
  return rows;
}

// The box includes the whole pen width. For example Size 8, PenWidth 1 and scale 3 give half = (4
// + 1) × 3 = 15, a 30-pixel square centred on the point.
QRectF MarkRect(const TChartPanel& chart, const TChartPoint& point, double scale) {
  const QPointF at = chart.DataToPixel(point.X, point.Y);
  const double half = (point.Size / 2.0 + point.PenWidth) * scale;
  return {at.x() - half, at.y() - half, 2 * half, 2 * half};
}

// Points along every line within the plot, so many per length.
std::vector<QPointF> CurveSamples(const TChartPanel& chart, const TChartLines& lines, const QRectF& plot,
                                  double scale) {
  std::vector<QPointF> samples;
  for (const auto& line : lines) {
    for (std::size_t i = 1; i < line->Points.size(); ++i) {
      const TChartPoint& a = *line->Points[i - 1];
      const TChartPoint& b = *line->Points[i];
      // A segment with a non-finite end is a gap in the drawn line, so it gets no samples.
      if (!std::isfinite(a.X) || !std::isfinite(a.Y) || !std::isfinite(b.X) || !std::isfinite(b.Y)) continue;
      const QPointF from = chart.DataToPixel(a.X, a.Y), to = chart.DataToPixel(b.X, b.Y);
      const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
      // One sample every 2 × scale pixels, at least one and at most 10000. A 100-pixel segment at
      // scale 3 gets 16 samples. Its far end is not sampled; it is the next segment's start.
      const int count = std::clamp(static_cast<int>(length / (kSampleSpacing * scale)), 1, 10000);
      for (int k = 0; k < count; ++k) {
        const QPointF p = from + (to - from) * (static_cast<double>(k) / count);
        if (plot.contains(p)) samples.push_back(p);
      }
    }
  }
  return samples;
}

// Row height, padding and the length of a legend sample, in device pixels.
struct TLegendMetrics {
  double Em, Pad, Sample;
};

TCurveOverlay Layout(const TChartPanel& chart, const TChartLines& lines, const TChartPoints& points, double scale,
                     const QFontMetricsF& legendFont, const QFontMetricsF& labelFont, const TLegendMetrics& m) {
  const TRect& r = chart.PlotRect;
  const QRectF plot(QPointF(r.Left, r.Top), QPointF(r.Right, r.Bottom));
  TCurveOverlay overlay;
  overlay.Legend = LegendRows(chart, lines, points);
  std::vector<TLabelRequest> requests;
  std::vector<const TChartPoint*> labelled;
  for (const auto& point : points) {
    if (!chart.InDataRange(point->X, point->Y)) continue;
    overlay.Marks.push_back(MarkRect(chart, *point, scale));
    if (point->LabelText.empty()) continue;
    const QString text = QString::fromStdString(point->LabelText);
    // The label asks for room next to its marker's box: the text's width plus scale pixels on each
    // side, and one font height.
    requests.push_back({overlay.Marks.back(), QSizeF(labelFont.horizontalAdvance(text) + 2 * scale, labelFont.height())});
    labelled.push_back(point.get());
  }

  // Every marker is kept clear of the legend; once placed, the legend joins the list so that
  // labels avoid it too.
  std::vector<QRectF> keepClear = overlay.Marks;
  if (!overlay.Legend.empty()) {
    double textWidth = 0;
    for (const TLegendRow& row : overlay.Legend) textWidth = std::max(textWidth, legendFont.horizontalAdvance(row.Text));
    // Width is pad, sample, pad, widest text, pad. Height is one em per row plus a pad above and
    // below. For em 20, pad 7, sample 36, text 150 and 3 rows this gives 207 × 74.
    const QSizeF size(m.Pad + m.Sample + m.Pad + textWidth + m.Pad,
                      2 * m.Pad + m.Em * static_cast<double>(overlay.Legend.size()));
    // With no place found, LegendRect stays null and the legend is neither painted nor kept clear.
    if (const auto place = LeastCoveringPlace(size, plot, m.Pad, CurveSamples(chart, lines, plot, scale), keepClear)) {
      overlay.LegendRect = *place;
      keepClear.push_back(*place);
    }
  }

  // places[i] answers requests[i], whose point is labelled[i]; a label with no place is dropped.
  const std::vector<std::optional<QRectF>> places = PlaceLabels(requests, keepClear, plot, scale);
  for (std::size_t i = 0; i < places.size(); ++i)
    if (places[i])
      overlay.Labels.push_back({QString::fromStdString(labelled[i]->LabelText), *places[i],
                                ShownColor(labelled[i]->PenColor, chart)});
  return overlay;
}

void PaintLegend(QPainter& painter, const TChartPanel& chart, const TCurveOverlay& overlay, const TLegendMetrics& m,
                 double scale) {
  const QRectF& box = overlay.LegendRect;
  // The frame is at least one pixel wide and the box is filled with the grid colour.
  painter.setPen(QPen(QColor::fromRgb(ToQRgb(chart.AxesColor)), std::max(1.0, scale / 2)));
  painter.setBrush(QColor::fromRgb(ToQRgb(chart.GridColor())));
  painter.drawRect(box);
  for (std::size_t i = 0; i < overlay.Legend.size(); ++i) {
    const TLegendRow& row = overlay.Legend[i];
    const double top = box.top() + m.Pad + m.Em * static_cast<double>(i);
    const QPointF sampleMiddle(box.left() + m.Pad + m.Sample / 2, top + m.Em / 2);
    if (row.Line) {
      // FlatCap keeps the sample stroke exactly m.Sample long.
      painter.setPen(QPen(ShownColor(row.Line->LineColor, chart), kSeriesLineWidth * scale, Qt::SolidLine, Qt::FlatCap));
      painter.drawLine(sampleMiddle - QPointF(m.Sample / 2, 0), sampleMiddle + QPointF(m.Sample / 2, 0));
    } else {
      PaintMarker(painter, chart, *row.Point, sampleMiddle, scale);
    }
    painter.setPen(QColor::fromRgb(ToQRgb(clWindowText)));
    const double textLeft = box.left() + 2 * m.Pad + m.Sample;
    painter.drawText(QRectF(textLeft, top, box.right() - textLeft, m.Em), Qt::AlignLeft | Qt::AlignVCenter, row.Text);
  }
}

// Antialiased text to match the antialiased series.
QFont AntialiasedFont(const TFont& font) {
  QFont q = ToQFont(font);
  q.setStyleStrategy(QFont::PreferAntialias);
  return q;
}

}  // namespace

QColor ShownColor(TColor prepared, const TChartPanel& chart) {
  return QColor::fromRgb(ToQRgb(PrepareColor(prepared, chart.GridColor())));
}

void PaintMarker(QPainter& painter, const TChartPanel& chart, const TChartPoint& point, QPointF at, double scale) {
  // Shapes other than circle and square draw nothing.
  const double radius = point.Size * scale / 2.0;
  painter.setPen(QPen(ShownColor(point.PenColor, chart), point.PenWidth * scale));
  painter.setBrush(ShownColor(point.BrushColor, chart));
  const QRectF box(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius);
  switch (point.Shape) {
    case msCircle: painter.drawEllipse(box); break;
    case msSquare: painter.drawRect(box); break;
    default: break;
  }
}

TCurveOverlay PaintCurveOverlay(QPainter& painter, const TChartPanel& chart, const TChartLines& lines,
                                const TChartPoints& points, double scale) {
  // The save/restore pair keeps the hint, pen, brush and fonts set here from reaching the caller's
  // painter.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QFont legendFont = AntialiasedFont(chart.ScaleXFont);
  const QFont labelFont = AntialiasedFont(chart.FontLabels);
  // Measured on the painter's device, so text sizes match its resolution and the chart's scale.
  const QFontMetricsF legendMetrics(legendFont, painter.device());
  const QFontMetricsF labelMetrics(labelFont, painter.device());
  const double em = legendMetrics.height();
  // Padding is 0.35 em and the line sample 1.8 em.
  const TLegendMetrics m{em, 0.35 * em, 1.8 * em};
  const TCurveOverlay overlay = Layout(chart, lines, points, scale, legendMetrics, labelMetrics, m);

  if (!overlay.LegendRect.isNull()) {
    painter.setFont(legendFont);
    PaintLegend(painter, chart, overlay, m, scale);
  }
  painter.setFont(labelFont);
  for (const TPlacedLabel& label : overlay.Labels) {
    painter.setPen(label.Color);
    painter.drawText(label.Rect, Qt::AlignCenter, label.Text);
  }
  painter.restore();
  return overlay;
}

}  // namespace tarvex
