/*
 * Lays out and paints a fan's shaft power and efficiency curves against flow. TChartPainting does
 * one pass: SetScales reads the curve and operating point into three axes, the title and legend
 * fix the plot's top, and the widest tick labels fix its sides. Scales, captions and curves are
 * then drawn into plot_ through X and Y. The two vertical axes come from SharedAxes with equal
 * step counts, so one set of grid lines serves both. PaintPowerEfficiencyChart wraps this with
 * clipping and a background, and the widget repaints it with its palette's colours.
 */
#include "schedule/datasheet/PowerEfficiencyChart.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "app/ProgramLanguage.h"
#include "chart/ScaleTicks.h"
#include "common/Format.h"
#include "common/Translate.h"

namespace tarvex {

namespace {

constexpr int kWantedSteps = 5;
constexpr double kHeadroom = 1.03;

// A linear scale of Steps equal steps from Low.
struct TAxis {
  double Low = 0;
  double Step = 1;
  int Steps = 1;
  double High() const { return Low + Step * Steps; }
  QString Label(int i) const { return QString::fromStdString(PlainTickLabel(Low + Step * i, Step)); }
};

// Whole steps from 0 up to value; a count beyond reason (figures far out of
// scale, or not numbers) is held to a bound.
int StepsAbove(double value, double step) {
  // The small epsilon keeps an exact multiple from counting one step more, so 30 / 10 gives 3, not
  // 4 from rounding error. A NaN fails steps > 0 and yields 0, and infinity is held at 1000.
  const double steps = std::ceil(value / step - 1e-9);
  return steps > 0 ? static_cast<int>(std::min(steps, 1000.0)) : 0;
}

TAxis FlowAxis(double low, double high) {
  const TRoundScale scale = RoundScale(low, high, kWantedSteps);
  return {scale.Low(), scale.Step, scale.Steps};
}

// Two vertical scales that share their grid lines: both take the same number
// of steps below and above 0, each in a round step of its own.
std::pair<TAxis, TAxis> SharedAxes(double minA, double maxA, double minB, double maxB) {
  // Each step aims at kWantedSteps steps over a span that always includes 0.
  const auto stepOf = [](double low, double high) {
    const double span = std::max(high, 0.0) - std::min(low, 0.0);
    return Step125(span > 0 ? span / kWantedSteps : 1);
  };
  const double stepA = stepOf(minA, maxA);
  const double stepB = stepOf(minB, maxB);
  const int below = std::max(StepsAbove(-minA, stepA), StepsAbove(-minB, stepB));
  // A little room over the highest value, so no curve runs along the frame.
  const int above = std::max({StepsAbove(maxA * kHeadroom, stepA), StepsAbove(maxB * kHeadroom, stepB), 1});
  // Worked: power 0..7.4 and efficiency 0..82 with steps of 2 and 20 give below 0 and above
  // max(ceil(7.622 / 2), ceil(84.46 / 20)) = max(4, 5) = 5. Power then runs 0..10 and efficiency
  // 0..100, both in 5 steps.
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
    // A row wraps only when it already holds an item, so an item wider than width gets a row of
    // its own and no empty row comes before it.
    if (x > 0 && x + itemWidth > width) {
      x = 0;
      ++layout.Rows;
    }
    // Rows are one font height apart, and items in a row are 2 gap apart after their text.
    layout.Places.emplace_back(x, (layout.Rows - 1) * metrics.height());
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
  // Turned by -90 degrees, the text reads bottom to top. width runs along the turned baseline, so
  // it is the text's length, and height is its thickness.
  painter.rotate(-90);
  painter.drawText(QRectF(-width / 2, -height / 2, width, height), Qt::AlignCenter, text);
  painter.restore();
}

double WidestLabel(const TAxis& axis, const QFontMetricsF& metrics) {
  double widest = 0;
  for (int i = 0; i <= axis.Steps; ++i) widest = std::max(widest, metrics.horizontalAdvance(axis.Label(i)));
  return widest;
}

// One painting of the chart: its sizes follow the painter's font, so the
// same chart reads alike on screen and on paper.
class TChartPainting {
 public:
  // em_, pad_ and penWidth_ are computed from metrics_. This works only because metrics_ is
  // declared before them; reordering the members would read metrics_ before it is built.
  TChartPainting(QPainter& painter, const QRectF& rect, const TPowerEfficiencyData& data, const TChartColors& colors)
      : painter_(painter), rect_(rect), data_(data), colors_(colors), metrics_(painter.font(), painter.device()),
        em_(metrics_.height()), pad_(0.4 * em_), penWidth_(std::max(1.0, em_ / 8)) {}

  void Paint() {
    // Order matters: the scales must exist before their label widths set the plot's sides, and
    // plot_ must be set before anything maps through X or Y.
    SetScales();
    const double legendTop = rect_.top() + pad_ + 1.3 * em_;
    const double legendBottom = DrawTitleAndLegend(legendTop);
    // The left margin holds padding, one em for the upright power caption, padding, the widest
    // power label and padding. The right side mirrors it for efficiency.
    const double left = rect_.left() + pad_ + em_ + pad_ + WidestLabel(powerAxis_, metrics_) + pad_;
    const double right = rect_.right() - (pad_ + em_ + pad_ + WidestLabel(efficiencyAxis_, metrics_) + pad_);
    const double top = legendBottom + pad_ + 0.5 * em_;
    // The bottom keeps room for the flow caption, a 0.3 em gap, the flow labels and their gap
    // under the plot.
    const double bottom = rect_.bottom() - (pad_ + em_ + 0.3 * em_ + em_ + kFlowLabelGap * em_);
    // The max calls keep plot_ at least one pixel wide and high, so a tiny rect never gives an
    // inverted plot.
    plot_ = QRectF(QPointF(left, top), QPointF(std::max(right, left + 1), std::max(bottom, top + 1)));
    DrawScales();
    DrawCaptions();
    DrawCurves();
  }

 private:
  // Flow labels sit below the half of the lowest vertical labels that hangs under the plot (in ems).
  static constexpr double kFlowLabelGap = 0.6;

  // Scales over the curve and the operating point.
  void SetScales() {
    // front and back need a non-empty curve, which PaintPowerEfficiencyChart ensures. The flow
    // range starts from those points, while power and efficiency start at 0, so both vertical
    // scales always include 0.
    double minFlow = data_.Curve.front().Flow, maxFlow = data_.Curve.back().Flow;
    double minPower = 0, maxPower = 0, minEfficiency = 0, maxEfficiency = 0;
    const auto include = [&](const TCurvePoint& p) {
      minFlow = std::min(minFlow, p.Flow);
      maxFlow = std::max(maxFlow, p.Flow);
      minPower = std::min(minPower, p.Power);
      maxPower = std::max(maxPower, p.Power);
      minEfficiency = std::min(minEfficiency, p.Efficiency);
      maxEfficiency = std::max(maxEfficiency, p.Efficiency);
    };
    std::for_each(data_.Curve.begin(), data_.Curve.end(), include);
    // The operating point widens the ranges too, so its markers fall within the scales.
    if (data_.Operating) include(*data_.Operating);
    flowAxis_ = FlowAxis(minFlow, maxFlow);
    std::tie(powerAxis_, efficiencyAxis_) = SharedAxes(minPower, maxPower, minEfficiency, maxEfficiency);
  }

  // The title, and under it the legend in rows that fit; returns the legend's bottom.
  double DrawTitleAndLegend(double legendTop) {
    const double width = rect_.width() - 2 * pad_;
    const QString title = QString::fromStdString(Format(Tx("Chart", "At the operating speed, %0.0f rpm"), data_.Speed));
    painter_.setPen(colors_.Text);
    painter_.drawText(QRectF(rect_.left() + pad_, rect_.top() + pad_, width, em_), Qt::AlignHCenter,
                      metrics_.elidedText(title, Qt::ElideRight, width));

    std::vector<TLegendItem> legend = {{Tr("Datasheet", "Shaft power"), PowerColor(), true},
                                       {Tr("Datasheet", "Efficiency"), EfficiencyColor(), true}};
    if (data_.Operating) legend.push_back({Tr("Datasheet", "Operating point"), colors_.Text, false});
    const double sample = 1.6 * em_;
    const TLegendLayout layout = LayoutLegend(legend, metrics_, sample, pad_, width);
    double legendWidth = 0;
    for (std::size_t i = 0; i < legend.size(); ++i)
      legendWidth =
          std::max(legendWidth, layout.Places[i].x() + sample + pad_ + metrics_.horizontalAdvance(legend[i].Text));
    // legendWidth is the right edge of the furthest item, and the block is centred on it. When the
    // block is wider than rect, max keeps it pad_ from the left edge.
    const double legendLeft = rect_.left() + std::max(pad_, (rect_.width() - legendWidth) / 2);
    for (std::size_t i = 0; i < legend.size(); ++i) {
      const QPointF at(legendLeft + layout.Places[i].x(), legendTop + layout.Places[i].y());
      const double middle = at.y() + em_ / 2;
      if (legend[i].Line) {
        painter_.setPen(QPen(legend[i].Color, 1.5 * penWidth_));
        painter_.drawLine(QPointF(at.x(), middle), QPointF(at.x() + sample, middle));
      } else {
        DrawMarker(painter_, QPointF(at.x() + sample / 2, middle), 0.3 * em_, colors_.Background, colors_.Text,
                   penWidth_);
      }
      painter_.setPen(colors_.Text);
      painter_.drawText(QRectF(at.x() + sample + pad_, at.y(), width, em_), Qt::AlignLeft | Qt::AlignVCenter,
                        legend[i].Text);
    }
    // Rows are em_ apart, the same font height LayoutLegend uses, so this is the legend's bottom.
    return legendTop + layout.Rows * em_;
  }

  // Grid lines and tick labels: power left and efficiency right on the same
  // lines, flow below, its labels thinned out where they would touch.
  void DrawScales() {
    const QPen gridPen(colors_.Grid, penWidth_ / 2);
    for (int i = 0; i <= powerAxis_.Steps; ++i) {
      // Only powerAxis_.Steps is used because SharedAxes gives both axes the same count. Label i
      // of each axis sits on the same line.
      const double y = plot_.bottom() - plot_.height() * i / powerAxis_.Steps;
      painter_.setPen(gridPen);
      painter_.drawLine(QPointF(plot_.left(), y), QPointF(plot_.right(), y));
      painter_.setPen(colors_.Text);
      painter_.drawText(QRectF(rect_.left(), y - em_ / 2, plot_.left() - pad_ - rect_.left(), em_),
                        Qt::AlignRight | Qt::AlignVCenter, powerAxis_.Label(i));
      painter_.drawText(QRectF(plot_.right() + pad_, y - em_ / 2, rect_.right() - plot_.right(), em_),
                        Qt::AlignLeft | Qt::AlignVCenter, efficiencyAxis_.Label(i));
    }
    const double stepWidth = plot_.width() / flowAxis_.Steps;
    const double widest = WidestLabel(flowAxis_, metrics_);
    // Labels are thinned to every labelEvery-th line. For example, a widest label of 30 px plus a
    // 6 px pad over steps 20 px wide gives ceil(36 / 20) = 2, so every second line is labelled.
    const int labelEvery = std::max(1, static_cast<int>(std::ceil((widest + pad_) / stepWidth)));
    for (int i = 0; i <= flowAxis_.Steps; ++i) {
      const double x = plot_.left() + stepWidth * i;
      painter_.setPen(gridPen);
      painter_.drawLine(QPointF(x, plot_.top()), QPointF(x, plot_.bottom()));
      if (i % labelEvery != 0) continue;
      painter_.setPen(colors_.Text);
      // Each label's box spans labelEvery steps centred on its line, so neighbouring labels cannot
      // overlap.
      painter_.drawText(QRectF(x - stepWidth * labelEvery / 2, plot_.bottom() + kFlowLabelGap * em_,
                               stepWidth * labelEvery, em_),
                        Qt::AlignHCenter | Qt::AlignTop, flowAxis_.Label(i));
    }
    painter_.setPen(QPen(colors_.Text, penWidth_ / 2));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(plot_);
  }

  // Flow under the scale, power left and efficiency right, upright.
  void DrawCaptions() {
    painter_.setPen(colors_.Text);
    painter_.drawText(QRectF(plot_.left(), rect_.bottom() - pad_ - em_, plot_.width(), em_), Qt::AlignCenter,
                      Tr("Chart", "Flow (%1)").arg(QString::fromStdString(data_.FlowUnit)));
    // Each upright caption gets a box one em longer than the plot at each end, centred on the
    // plot's middle.
    const double length = plot_.height() + 2 * em_;
    painter_.setPen(PowerColor().darker(115));
    DrawUpright(painter_, QPointF(rect_.left() + pad_ + em_ / 2, plot_.center().y()),
                Tr("Datasheet", "Shaft power (kW)"), length, em_);
    painter_.setPen(EfficiencyColor());
    DrawUpright(painter_, QPointF(rect_.right() - pad_ - em_ / 2, plot_.center().y()),
                Tr("Datasheet", "Efficiency (%)"), length, em_);
  }

  // The curves and the operating point on each; the scales hold them all.
  void DrawCurves() {
    DrawCurve(powerAxis_, PowerColor(), &TCurvePoint::Power);
    DrawCurve(efficiencyAxis_, EfficiencyColor(), &TCurvePoint::Efficiency);
    if (!data_.Operating) return;
    const TCurvePoint& p = *data_.Operating;
    painter_.setPen(QPen(colors_.Text, penWidth_ / 2, Qt::DashLine));
    // A dashed vertical line marks the operating flow across the whole plot, then a marker sits on
    // each curve at that flow.
    painter_.drawLine(QPointF(X(p.Flow), plot_.top()), QPointF(X(p.Flow), plot_.bottom()));
    DrawMarker(painter_, QPointF(X(p.Flow), Y(powerAxis_, p.Power)), 0.3 * em_, PowerColor(), colors_.Text,
               penWidth_);
    DrawMarker(painter_, QPointF(X(p.Flow), Y(efficiencyAxis_, p.Efficiency)), 0.3 * em_, EfficiencyColor(),
               colors_.Text, penWidth_);
  }

  // figure picks which member of each point is plotted against the given axis, Power or
  // Efficiency. The path starts at the first point and joins the rest in curve order.
  void DrawCurve(const TAxis& axis, const QColor& color, double TCurvePoint::*figure) {
    QPainterPath path;
    for (std::size_t i = 0; i < data_.Curve.size(); ++i) {
      const QPointF p(X(data_.Curve[i].Flow), Y(axis, data_.Curve[i].*figure));
      if (i == 0)
        path.moveTo(p);
      else
        path.lineTo(p);
    }
    painter_.setPen(QPen(color, 1.5 * penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
  }

  double X(double flow) const {
    // These are linear maps from axis values to pixels. With a flow axis of 0..5, plot left 50 and
    // width 300, flow 2 gives 50 + 0.4 · 300 = 170; Y maps the same way from the bottom up.
    return plot_.left() + (flow - flowAxis_.Low) / (flowAxis_.High() - flowAxis_.Low) * plot_.width();
  }
  double Y(const TAxis& axis, double value) const {
    return plot_.bottom() - (value - axis.Low) / (axis.High() - axis.Low) * plot_.height();
  }
  static QColor PowerColor() { return QColor::fromRgb(kShaftPowerColor); }
  static QColor EfficiencyColor() { return QColor::fromRgb(kEfficiencyColor); }

  QPainter& painter_;
  const QRectF rect_;
  const TPowerEfficiencyData& data_;
  const TChartColors& colors_;
  const QFontMetricsF metrics_;
  const double em_, pad_, penWidth_;
  TAxis flowAxis_, powerAxis_, efficiencyAxis_;
  QRectF plot_;
};

}  // namespace

void PaintPowerEfficiencyChart(QPainter& painter, const QRectF& rect, const TPowerEfficiencyData& data,
                               const TChartColors& colors) {
  // save and restore keep the clip and pens set during painting from carrying over to the caller's
  // painter.
  painter.save();
  painter.setClipRect(rect);
  painter.fillRect(rect, colors.Background);
  // Without a curve only the message is drawn, because TChartPainting reads the curve's first and
  // last points.
  if (data.Curve.empty()) {
    painter.setPen(colors.Text);
    painter.drawText(rect, Qt::AlignCenter, Tr("Datasheet", "No curves to show"));
  } else {
    TChartPainting(painter, rect, data, colors).Paint();
  }
  painter.restore();
}

TPowerEfficiencyChart::TPowerEfficiencyChart(QWidget* parent) : QWidget(parent) {
  // Qt need not erase the widget first, because every paint fills the whole rect with the
  // background.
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
  // The window uses the palette's Base, Text and Midlight colours as the background, text and grid
  // colours.
  PaintPowerEfficiencyChart(painter, rect(), data_,
                            {colors.color(QPalette::Base), colors.color(QPalette::Text), colors.color(QPalette::Midlight)});
}

}  // namespace tarvex
