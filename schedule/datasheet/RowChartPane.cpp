/*
 * Builds a pane that sets a fan curve chart, with an optional note beneath it, beside a power and
 * efficiency chart, and fills or empties them per schedule row. ShowRow loads the row's fan once
 * and feeds the curve chart, the note and the power chart from it. Clear resets all three, and the
 * constructor ends with Clear so the pane starts empty.
 */
#include "schedule/datasheet/RowChartPane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "chart/ChartPanel.h"
#include "schedule/datasheet/CurveChartOverlay.h"
#include "schedule/datasheet/PowerEfficiencyChart.h"

namespace tarvex {

TRowChartPane::TRowChartPane(std::string commonFilesFolder, QWidget* parent)
    : QWidget(parent),
      commonFilesFolder_(std::move(commonFilesFolder)),
      curveChart_(new TChartPanel(this)),
      curveNote_(new QLabel(this)),
      powerChart_(new TPowerEfficiencyChart(this)) {
  curveChart_->setObjectName(QStringLiteral("curveChart"));
  curveChart_->setMinimumSize(240, 180);
  curveChart_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  SetUpRowCurvePanel(*curveChart_);
  curveChart_->OnPaintOver = [](TChartPanel& chart, QPainter& painter) {
    PaintCurveOverlay(painter, chart, chart.Lines, chart.FreePoints, 1);
  };
  curveNote_->setObjectName(QStringLiteral("curveNote"));
  curveNote_->setWordWrap(true);
  curveNote_->hide();
  powerChart_->setObjectName(QStringLiteral("powerChart"));
  powerChart_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

  auto* curveColumn = new QVBoxLayout;
  curveColumn->setContentsMargins(0, 0, 0, 0);
  // Stretch 1 on both the curve column and the power chart shares the width equally. Within the
  // column only the chart stretches, so the note takes just its own height.
  curveColumn->addWidget(curveChart_, 1);
  curveColumn->addWidget(curveNote_);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(curveColumn, 1);
  layout->addWidget(powerChart_, 1);
  Clear();
}

TRowChartPane::~TRowChartPane() = default;

void TRowChartPane::ShowRow(const TScheduleRow& row, const TRowResult& result) {
  std::optional<TRowFan> fan = LoadRowFan(row, result, commonFilesFolder_, units_);
  // A row whose fan cannot be loaded clears the charts rather than leaving the last row's charts
  // showing.
  if (!fan) return Clear();
  PlotRowCurves(*curveChart_, *fan);
  const std::string note = CurveChartNote(*fan);
  curveNote_->setText(QString::fromStdString(note));
  // An empty note hides the label so the chart takes its room.
  curveNote_->setVisible(!note.empty());
  powerChart_->SetData(fan->Power);
}

void TRowChartPane::Clear() {
  curveChart_->ClearSeries();
  curveChart_->Title.clear();
  curveChart_->Rebuild();
  curveNote_->clear();
  curveNote_->hide();
  powerChart_->SetData({});
}

}  // namespace tarvex
