#pragma once
// The fan of a solved schedule row, loaded afresh from its catalogue, and what
// the row's charts show of it. The fan curve chart is the Fan Selector's, and
// that window works in the catalogue's air: a site duty is shown there
// referred to the catalogue's density, as the Fan Selector gets it for the
// row. It shows one fan of the row's set, at its share of the duty, on the
// row's system curve, with its points at part load. The shaft power and efficiency are shown in the site's air, as the
// row's figures are. Both charts show flows and pressures in the project's
// units.
#include <optional>
#include <string>

#include "fan/SiteDuty.h"
#include "platform/Colors.h"
#include "schedule/datasheet/PowerEfficiencyChart.h"
#include "schedule/datasheet/RowSystemCurve.h"
#include "schedule/core/ScheduleRow.h"
#include "selection/SelectionOutput.h"

namespace tarvex {

class TChartPanel;

struct TRowFan {
  TFan Fan;
  TAirDensities Air;
  TDutyPoint CatalogueDuty;      // one fan's operating point in the catalogue's air
  double RequestedFlow = 0;      // m³/s, one fan's share of the duty
  double RequestedPressure = 0;  // Pa, one fan's share, referred to the catalogue's air
  TRowSystemCurve System;        // in the catalogue's air
  TPowerEfficiencyData Power;    // at the operating speed, in the site's air, flows in Units
  TDutyUnits Units;
};

// None when the result names no model, or the model does not load valid, or
// the row's air cannot be used.
std::optional<TRowFan> LoadRowFan(const TScheduleRow& row, const TRowResult& result,
                                  const std::string& commonFilesFolder, TDutyUnits units = {});

// The fan's curves at part-load speeds, and the marks of the part-load points
// within the fan's limits and outside them (hollow).
inline constexpr TColor kPartLoadCurveColor = 0xD8A878;  // steel blue
inline constexpr TColor kPartLoadColor = 0x800000;       // navy
inline constexpr TColor kOutsideLimitsColor = 0x909090;  // grey

// The Fan Selector's chart settings, with round ticks in plain numbers.
void SetUpRowCurvePanel(TChartPanel& chart);

// The Fan Selector's series for the row's fan on chart, its system curve the
// row's (with the offset), and each part-load point on the fan's curve at its
// speed, hollow and grey when not Ready, its percent its label text (drawn by
// the overlay, not the chart); in the project's units, over the Fan
// Selector's range widened to the chart's round steps in them.
void PlotRowCurves(TChartPanel& chart, TRowFan& fan);

// The note under the fan curve chart when the row's air is not the
// catalogue's; empty otherwise.
std::string CurveChartNote(const TRowFan& fan);

}  // namespace tarvex
