#pragma once
// The charts of one schedule row, side by side: the Fan Selector's fan curve
// chart (same chart control, same series, round ticks) with the duty and
// operating point, a legend and the part-load points, and the shaft power and efficiency against flow at the operating speed, in
// the project's units.
#include <QWidget>
#include <string>

#include "schedule/core/ScheduleRow.h"
#include "schedule/datasheet/RowFan.h"

class QLabel;

namespace tarvex {

class TChartPanel;
class TPowerEfficiencyChart;

class TRowChartPane : public QWidget {
  Q_OBJECT

 public:
  // The catalogues are read from commonFilesFolder (ends in "/").
  explicit TRowChartPane(std::string commonFilesFolder, QWidget* parent = nullptr);
  ~TRowChartPane() override;

  // Shows the fan of result (its catalogue and model) at the row's duty;
  // a result without a model clears the charts.
  void ShowRow(const TScheduleRow& row, const TRowResult& result);
  // The project's units, for the rows shown from now on (m³/s and Pa until set).
  void SetUnits(TDutyUnits units) { units_ = units; }
  void Clear();

 private:
  std::string commonFilesFolder_;
  TDutyUnits units_;
  TChartPanel* curveChart_;
  QLabel* curveNote_;
  TPowerEfficiencyChart* powerChart_;
};

}  // namespace tarvex
