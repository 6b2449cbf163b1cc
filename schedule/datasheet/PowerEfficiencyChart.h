#pragma once
// The shaft power and efficiency of a fan against flow at its operating
// speed, on two vertical scales (power on the left, efficiency on the right),
// with the operating point marked and a legend. One painting function serves
// the window (TPowerEfficiencyChart) and the PDF datasheet: it draws into any
// QPainter, in vectors, sized by the painter's font.
#include <QColor>
#include <QRectF>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "fan/OperatingCurves.h"

class QPainter;

namespace tarvex {

// The series colours.
inline constexpr QRgb kShaftPowerColor = 0xE07000;  // orange
inline constexpr QRgb kEfficiencyColor = 0x8000B0;  // purple

struct TPowerEfficiencyData {
  std::vector<TCurvePoint> Curve;        // in order of flow, flows in FlowUnit
  std::optional<TCurvePoint> Operating;  // the operating point, marked
  double Speed = 0;                      // rpm, for the title
  std::string FlowUnit = "m³/s";         // the label of the flows' unit
};

// The surface colours: the theme's in the window, black on white on paper.
struct TChartColors {
  QColor Background = Qt::white;
  QColor Text = Qt::black;
  QColor Grid = QColor(0xD8, 0xD8, 0xD8);
};

// Paints the chart into rect; text in the painter's font. Without a curve,
// only says so.
void PaintPowerEfficiencyChart(QPainter& painter, const QRectF& rect, const TPowerEfficiencyData& data,
                               const TChartColors& colors);

class TPowerEfficiencyChart : public QWidget {
 public:
  explicit TPowerEfficiencyChart(QWidget* parent = nullptr);

  void SetData(TPowerEfficiencyData data);
  const TPowerEfficiencyData& Data() const { return data_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TPowerEfficiencyData data_;
};

}  // namespace tarvex
