/*
 * Paints a chart of shaft power and efficiency against flow, with power scaled on the left and
 * efficiency on the right of one shared grid. PaintPowerEfficiencyChart works with any painter and
 * rectangle. It derives the axes from the curve and the operating point, sizes the title, legend,
 * tick labels and captions from the font height, then draws the grid, labels, curves and markers.
 * TPowerEfficiencyChart holds the data, repaints when the data change, and paints with its palette
 * colours.
 */
#include "schedule/PowerEfficiencyChart.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "chart/ScaleTicks.h"
#include "common/Format.h"

namespace tarvex {

namespace {

// The number of steps aimed at across a scale's span. NiceStep then rounds the step, so the count
// actually drawn may differ.
constexpr int kWantedSteps = 5;

// A linear scale of Steps equal steps from Low.
struct TAxis {
  double Low = 0;
  double Step = 1;
  int Steps = 1;
  // With Steps of at least 1, as the builders below give, and a positive Step, High lies above
  // Low, so xOf and yOf never divide by zero.
  double High() const { return Low + Step * Steps; }
  QString Label(int i) const { return QString::fromStdString(LinearTickLabel(Low + Step * i, Step)); }
};

// Gives the whole steps needed to reach value from 0, never negative. The 1e-9 stops a value that
// is a whole number of steps, up to rounding, from taking one more: 0.30000000000000004 with a
// step of 0.1 gives 3, not 4.
int StepsAbove(double value, double step) { return std::max(0, static_cast<int>(std::ceil(value / step - 1e-9))); }

TAxis FlowAxis(double low, double high) {
  // When all flows are equal the span is zero, so the step comes from the flow's own size, or from
  // 1 near zero flow.
  const double step = NiceStep(high > low ? (high - low) / kWantedSteps : std::max(std::abs(low), 1.0));
  // The scale starts on the step multiple at or below low and covers high in at least one step.
  // With a step of 0.5, flows from 0.2 to 2.3 give 0 to 2.5 in 5 steps.
  const double first = std::floor(low / step + 1e-9) * step;
  return {first, step, std::max(1, StepsAbove(high - first, step))};
}

// Two vertical scales that share their grid lines: both take the same number
// of steps below and above 0, each in a round step of its own.
std::pair<TAxis, TAxis> SharedAxes(double minA, double maxA, double minB, double maxB) {
  const auto stepOf = [](double low, double high) {
    // The span always takes in 0, so each scale reaches or crosses zero.
    const double span = std::max(high, 0.0) - std::min(low, 0.0);
    return NiceStep(span > 0 ? span / kWantedSteps : 1);
  };
  const double stepA = stepOf(minA, maxA);
  const double stepB = stepOf(minB, maxB);
  // Both scales take the larger count of steps below zero and the larger count above it, so their
  // grid lines coincide. With steps of 2 and 20, power up to 7.3 and efficiency up to 80 both take
  // 4 steps, giving 0 to 8 kW and 0 to 80 %.
  const int below = std::max(StepsAbove(-minA, stepA), StepsAbove(-minB, stepB));
  const int above = std::max({StepsAbove(maxA, stepA), StepsAbove(maxB, stepB), 1});
  return {{-below * stepA, stepA, below + above}, {-below * stepB, stepB, below + above}};
}

struct TLegendItem {
  QString Text;
  QColor Color;
  bool Line;  // a line sample; otherwise a marker
};

// The legend's items laid out left to right in rows that fit width; the
// places of the items relative to the legend's top left.
struct TLegendLayout {
  std::vector<QPointF> Places;
  int Rows = 1;
};

TLegendLayout LayoutLegend(const std::vector<TLegendItem>& items, const QFontMetricsF& metrics, double sample,
                           double gap, double width) {
  TLegendLayout layout;
  double x = 0;
  for (const TLegendItem& item : items) {
    const double itemWidth = sample + gap + metrics.horizontalAdvance(item.Text);
    // An item wraps to a new row only when the row already holds something, so an item wider than
    // width still sits alone on its row.
    if (x > 0 && x + itemWidth > width) {
      x = 0;
      ++layout.Rows;
    }
    layout.Places.emplace_back(x, (layout.Rows - 1) * metrics.height());
    // Neighbouring items are separated by twice the gap.
    x += itemWidth + 2 * gap;
  }
  return layout;
}

void DrawMarker(QPainter& painter, QPointF at, double radius, const QColor& fill, const QColor& outline,
                double penWidth) {
  painter.setPen(QPen(outline, penWidth));
  painter.setBrush(fill);
  painter.drawEllipse(at, radius, radius);
}

// Text turned a quarter counter-clockwise, centred on at.
void DrawUpright(QPainter& painter, QPointF at, const QString& text, double width, double height) {
  painter.save();
  painter.translate(at);
  // Turning by -90 degrees makes the text read upward. The width and height are taken in the
  // turned frame, so the width runs vertically on the page.
  painter.rotate(-90);
  painter.drawText(QRectF(-width / 2, -height / 2, width, height), Qt::AlignCenter, text);
  painter.restore();
}

// Reserves room for a vertical scale's tick labels beside the plot.
double WidestLabel(const TAxis& axis, const QFontMetricsF& metrics) {
  double widest = 0;
  for (int i = 0; i <= axis.Steps; ++i) widest = std::max(widest, metrics.horizontalAdvance(axis.Label(i)));
  return widest;
}

}  // namespace

void PaintPowerEfficiencyChart(QPainter& painter, const QRectF& rect, const TPowerEfficiencyData& data,
                               const TChartColors& colors) {
  painter.save();
  // The painter state is saved so that the clip, pens and brush set here do not carry over to the
  // caller; both exits restore it.
  painter.setClipRect(rect);
  painter.fillRect(rect, colors.Background);
  painter.setPen(colors.Text);
  // Measuring on the painter's device keeps sizes in that device's units when painting onto an
  // image or a PDF.
  const QFontMetricsF metrics(painter.font(), painter.device());
  if (data.Curve.empty()) {
    painter.drawText(rect, Qt::AlignCenter, QStringLiteral("No curves to show"));
    painter.restore();
    return;
  }

  // Every spacing derives from the font height, so the layout scales with the font.
  const double em = metrics.height();
  const double pad = 0.4 * em;
  const double penWidth = std::max(1.0, em / 8);
  const QColor powerColor = QColor::fromRgb(kShaftPowerColor);
  const QColor efficiencyColor = QColor::fromRgb(kEfficiencyColor);

  // Scales from the curve and the operating point.
  double minFlow = data.Curve.front().Flow, maxFlow = data.Curve.back().Flow;
  // The power and efficiency minima and maxima start at 0, so both vertical scales always include
  // zero.
  double minPower = 0, maxPower = 0, minEfficiency = 0, maxEfficiency = 0;
  auto include = [&](const TCurvePoint& p) {
    minFlow = std::min(minFlow, p.Flow);
    maxFlow = std::max(maxFlow, p.Flow);
    minPower = std::min(minPower, p.Power);
    maxPower = std::max(maxPower, p.Power);
    minEfficiency = std::min(minEfficiency, p.Efficiency);
    maxEfficiency = std::max(maxEfficiency, p.Efficiency);
  };
  std::for_each(data.Curve.begin(), data.Curve.end(), include);
  // The operating point widens the scales as well, so it always falls inside them.
  if (data.Operating) include(*data.Operating);
  const TAxis flowAxis = FlowAxis(minFlow, maxFlow);
  const auto [powerAxis, efficiencyAxis] = SharedAxes(minPower, maxPower, minEfficiency, maxEfficiency);

  // Title and legend at the top, scale captions outside the tick labels.
  const QString title =
      metrics.elidedText(QString::fromStdString(Format("At the operating speed, %0.0f rpm", data.Speed)),
                         Qt::ElideRight, rect.width() - 2 * pad);
  std::vector<TLegendItem> legend = {{QStringLiteral("Shaft power"), powerColor, true},
                                     {QStringLiteral("Efficiency"), efficiencyColor, true}};
  if (data.Operating) legend.push_back({QStringLiteral("Operating point"), colors.Text, false});
  const double sample = 1.6 * em;
  const TLegendLayout legendLayout = LayoutLegend(legend, metrics, sample, pad, rect.width() - 2 * pad);
  const QString flowCaption = QStringLiteral("Flow (m³/s)");
  const QString powerCaption = QStringLiteral("Shaft power (kW)");
  const QString efficiencyCaption = QStringLiteral("Efficiency (%)");

  const double legendTop = rect.top() + pad + em + 0.3 * em;
  // To the left of the plot lie a pad, the upright caption one em wide, a pad, the widest power
  // label and another pad; the right side mirrors this with the efficiency labels.
  const double left = rect.left() + pad + em + pad + WidestLabel(powerAxis, metrics) + pad;
  const double right = rect.right() - (pad + em + pad + WidestLabel(efficiencyAxis, metrics) + pad);
  const double top = legendTop + legendLayout.Rows * em + pad + 0.5 * em;
  // Below the plot, room is kept for a row of flow labels and a row for the caption, each with its
  // gap.
  const double bottom = rect.bottom() - (pad + em + 0.3 * em + em + 0.3 * em);
  // The plot keeps at least one unit of width and height even in a tiny rectangle, so the scale
  // divisions stay finite.
  const QRectF plot(QPointF(left, top), QPointF(std::max(right, left + 1), std::max(bottom, top + 1)));

  painter.drawText(QRectF(rect.left() + pad, rect.top() + pad, rect.width() - 2 * pad, em), Qt::AlignHCenter,
                   title);
  // The legend's width is the farthest right end of any item, over all rows, measured the same way
  // as in LayoutLegend.
  const double legendWidth = [&] {
    double widest = 0;
    for (std::size_t i = 0; i < legend.size(); ++i)
      widest = std::max(widest, legendLayout.Places[i].x() + sample + pad + metrics.horizontalAdvance(legend[i].Text));
    return widest;
  }();
  // The legend is centred but never starts closer than pad to the left edge.
  const double legendLeft = rect.left() + std::max(pad, (rect.width() - legendWidth) / 2);
  for (std::size_t i = 0; i < legend.size(); ++i) {
    const QPointF at(legendLeft + legendLayout.Places[i].x(), legendTop + legendLayout.Places[i].y());
    const double middle = at.y() + em / 2;
    if (legend[i].Line) {
      painter.setPen(QPen(legend[i].Color, 1.5 * penWidth));
      painter.drawLine(QPointF(at.x(), middle), QPointF(at.x() + sample, middle));
    } else {
      DrawMarker(painter, QPointF(at.x() + sample / 2, middle), 0.3 * em, colors.Background, colors.Text, penWidth);
    }
    painter.setPen(colors.Text);
    painter.drawText(QRectF(at.x() + sample + pad, at.y(), rect.width(), em), Qt::AlignLeft | Qt::AlignVCenter,
                     legend[i].Text);
  }

  const auto xOf = [&](double flow) {
    return plot.left() + (flow - flowAxis.Low) / (flowAxis.High() - flowAxis.Low) * plot.width();
  };
  const auto yOf = [&](const TAxis& axis, double value) {
    return plot.bottom() - (value - axis.Low) / (axis.High() - axis.Low) * plot.height();
  };

  // Grid and tick labels. Flow labels that would touch are thinned out.
  painter.setPen(QPen(colors.Grid, penWidth / 2));
  for (int i = 0; i <= powerAxis.Steps; ++i) {
    // Power and efficiency have the same number of steps, so each grid line carries one label of
    // each, power on the left and efficiency on the right.
    const double y = plot.bottom() - plot.height() * i / powerAxis.Steps;
    painter.setPen(QPen(colors.Grid, penWidth / 2));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(colors.Text);
    painter.drawText(QRectF(rect.left(), y - em / 2, plot.left() - pad - rect.left(), em),
                     Qt::AlignRight | Qt::AlignVCenter, powerAxis.Label(i));
    painter.drawText(QRectF(plot.right() + pad, y - em / 2, rect.right() - plot.right(), em),
                     Qt::AlignLeft | Qt::AlignVCenter, efficiencyAxis.Label(i));
  }
  double widestFlowLabel = 0;
  for (int i = 0; i <= flowAxis.Steps; ++i)
    widestFlowLabel = std::max(widestFlowLabel, metrics.horizontalAdvance(flowAxis.Label(i)));
  const double stepWidth = plot.width() / flowAxis.Steps;
  // Flow labels appear every labelEvery steps, leaving room for the widest label plus a pad. A
  // 40-unit label with a pad of 6 over steps 20 wide gives every third label.
  const int labelEvery = std::max(1, static_cast<int>(std::ceil((widestFlowLabel + pad) / stepWidth)));
  for (int i = 0; i <= flowAxis.Steps; ++i) {
    const double x = plot.left() + stepWidth * i;
    painter.setPen(QPen(colors.Grid, penWidth / 2));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    if (i % labelEvery != 0) continue;
    painter.setPen(colors.Text);
    // Each label's box spans labelEvery steps, centred on its grid line.
    painter.drawText(QRectF(x - stepWidth * labelEvery / 2, plot.bottom() + 0.3 * em, stepWidth * labelEvery, em),
                     Qt::AlignHCenter | Qt::AlignTop, flowAxis.Label(i));
  }
  painter.setPen(QPen(colors.Text, penWidth / 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(plot);

  // Captions: flow under the scale, power left and efficiency right, upright.
  painter.setPen(colors.Text);
  painter.drawText(QRectF(plot.left(), rect.bottom() - pad - em, plot.width(), em), Qt::AlignCenter, flowCaption);
  // The power caption takes a shade darker than the power curve's colour.
  painter.setPen(powerColor.darker(115));
  DrawUpright(painter, QPointF(rect.left() + pad + em / 2, plot.center().y()), powerCaption, plot.height() + 2 * em, em);
  painter.setPen(efficiencyColor);
  DrawUpright(painter, QPointF(rect.right() - pad - em / 2, plot.center().y()), efficiencyCaption,
              plot.height() + 2 * em, em);

  // The curves, clipped to the plot, and the operating point on each.
  painter.setClipRect(plot.adjusted(-penWidth, -penWidth, penWidth, penWidth));
  // The clip above is widened by the pen width so that strokes along the plot's edges are not cut.
  // Here figure selects which field of each curve point is drawn against axis.
  const auto drawCurve = [&](const TAxis& axis, const QColor& color, double TCurvePoint::*figure) {
    QPainterPath path;
    for (std::size_t i = 0; i < data.Curve.size(); ++i) {
      const QPointF p(xOf(data.Curve[i].Flow), yOf(axis, data.Curve[i].*figure));
      if (i == 0)
        path.moveTo(p);
      else
        path.lineTo(p);
    }
    painter.setPen(QPen(color, 1.5 * penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  };
  drawCurve(powerAxis, powerColor, &TCurvePoint::Power);
  drawCurve(efficiencyAxis, efficiencyColor, &TCurvePoint::Efficiency);
  if (data.Operating) {
    const TCurvePoint& p = *data.Operating;
    // A dashed line marks the operating flow across the plot, and a marker sits where it meets
    // each curve, on that curve's own scale.
    painter.setPen(QPen(colors.Text, penWidth / 2, Qt::DashLine));
    painter.drawLine(QPointF(xOf(p.Flow), plot.top()), QPointF(xOf(p.Flow), plot.bottom()));
    DrawMarker(painter, QPointF(xOf(p.Flow), yOf(powerAxis, p.Power)), 0.3 * em, powerColor, colors.Text, penWidth);
    DrawMarker(painter, QPointF(xOf(p.Flow), yOf(efficiencyAxis, p.Efficiency)), 0.3 * em, efficiencyColor,
               colors.Text, penWidth);
  }
  painter.restore();
}

TPowerEfficiencyChart::TPowerEfficiencyChart(QWidget* parent) : QWidget(parent) {
  // paintEvent fills the whole rectangle with the background, so Qt does not need to clear it
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(240, 180);
}

void TPowerEfficiencyChart::SetData(TPowerEfficiencyData data) {
  data_ = std::move(data);
  // update schedules a repaint rather than painting at once.
  update();
}

QSize TPowerEfficiencyChart::sizeHint() const { return {360, 280}; }

void TPowerEfficiencyChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPalette& colors = palette();
  // The palette's Base, Text and Midlight colours are passed as the chart's colours.
  PaintPowerEfficiencyChart(painter, rect(), data_,
                            {colors.color(QPalette::Base), colors.color(QPalette::Text), colors.color(QPalette::Midlight)});
}

}  // namespace tarvex
