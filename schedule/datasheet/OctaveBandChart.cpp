/*
 * Draws octave band levels as a bar chart. The level range picks a round dB step and a floor below
 * the quietest band, and the widest tick label sets the left margin. The lambda y maps a level
 * linearly onto the plot. Grid lines and labels are drawn per step, then one bar and one name per
 * band in equal slots, then the baseline, all between a save and a restore of the painter.
 */
#include "schedule/datasheet/OctaveBandChart.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "chart/ScaleTicks.h"
#include "schedule/core/SubmittalTexts.h"

namespace tarvex {

namespace {
constexpr int kWantedSteps = 4;
}  // namespace

void PaintOctaveBandChart(QPainter& painter, const QRectF& rect, const TOctaveBands& bands,
                          const TChartColors& colors) {
  painter.save();
  painter.setClipRect(rect);
  painter.fillRect(rect, colors.Background);
  const QFontMetricsF metrics(painter.font(), painter.device());
  const double em = metrics.height();
  const double pad = 0.4 * em;

  // The scale from a round step under the quietest band to one over the loudest.
  const auto [low, high] = std::minmax_element(bands.begin(), bands.end());
  const bool finite = std::isfinite(*high - *low);
  // The step aims at kWantedSteps steps over the span plus 10 dB. For levels 62 to 88 dB that is
  // (26 + 10) / 4 = 9, and if Step125 gives 10, the floor is floor(57 / 10) · 10 = 50 and steps is
  // ceil(38 / 10) = 4. Non-finite or equal levels fall back to a step from 10.
  const double step = Step125(finite && *high > *low ? (*high - *low + 10) / kWantedSteps : 10);
  const double bottomLevel = finite ? std::floor((*low - 5) / step) * step : 0;
  // A count beyond reason (levels far out of scale) is held to a bound.
  const int steps = finite ? static_cast<int>(std::clamp(std::ceil((*high - bottomLevel) / step), 1.0, 100.0)) : 1;
  const auto label = [&](int i) { return QString::fromStdString(PlainTickLabel(bottomLevel + i * step, step)); };
  double labelWidth = metrics.horizontalAdvance(QStringLiteral("dB"));
  for (int i = 0; i <= steps; ++i) labelWidth = std::max(labelWidth, metrics.horizontalAdvance(label(i)));

  // The plot leaves the label column on the left, 1.6 em on top for the dB heading and one em
  // below for the band names.
  const QRectF plot(QPointF(rect.left() + pad + labelWidth + pad, rect.top() + pad + 1.6 * em),
                    QPointF(rect.right() - pad, rect.bottom() - pad - em));
  const auto y = [&](double level) { return plot.bottom() - (level - bottomLevel) / (steps * step) * plot.height(); };

  painter.setPen(colors.Text);
  painter.drawText(QRectF(rect.left() + pad, rect.top() + pad, labelWidth, em), Qt::AlignRight, QStringLiteral("dB"));
  for (int i = 0; i <= steps; ++i) {
    const double at = y(bottomLevel + i * step);
    painter.setPen(QPen(colors.Grid, std::max(1.0, em / 16)));
    painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
    painter.setPen(colors.Text);
    painter.drawText(QRectF(rect.left() + pad, at - em / 2, labelWidth, em), Qt::AlignRight | Qt::AlignVCenter,
                     label(i));
  }

  const std::vector<std::string> names = OctaveBandNames();
  const double slot = plot.width() / static_cast<double>(bands.size());
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const double left = plot.left() + slot * static_cast<double>(i);
    // A non-finite level gets no bar but keeps its name. Other levels are clamped so no bar leaves
    // the plot, and each bar fills the middle 60% of its slot.
    if (std::isfinite(bands[i])) {
      const double top = std::clamp(y(bands[i]), plot.top(), plot.bottom());
      painter.fillRect(QRectF(QPointF(left + 0.2 * slot, top), QPointF(left + 0.8 * slot, plot.bottom())),
                       QColor::fromRgb(kOctaveBarColor));
    }
    painter.setPen(colors.Text);
    painter.drawText(QRectF(left, plot.bottom() + 0.2 * em, slot, em), Qt::AlignHCenter | Qt::AlignTop,
                     QString::fromStdString(names[i]));
  }
  painter.setPen(QPen(colors.Text, std::max(1.0, em / 16)));
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.restore();
}

}  // namespace tarvex
