/*
 * Turns a schedule row and its solved result into one fan's view of the duty and the system, then
 * samples that system curve for the chart. RowSystemCurve fills the design point, the offset and
 * the part-load marks. SystemCurvePoints reads back only the design flow, design pressure and
 * offset.
 */
#include "schedule/datasheet/RowSystemCurve.h"

#include "fan/FanSet.h"
#include "fan/LoadProfile.h"

namespace tarvex {

TRowSystemCurve RowSystemCurve(const TScheduleRow& row, const TRowResult& result, const TAirDensities& air) {
  const TArrangement arrangement = row.Set.Arrangement;
  const TFanShare design = FanShare(arrangement, row.Set.Count, row.Flow, row.Pressure);
  TRowSystemCurve curve;
  curve.DesignFlow = design.Flow;
  curve.DesignPressure = ToCatalogueAir(design.Pressure, air);
  // The offset is shared as a pressure at zero flow, so the arrangement divides it the same way it
  // divides the design pressure.
  curve.Offset = ToCatalogueAir(FanShare(arrangement, row.Set.Count, 0, row.Offset).Pressure, air);
  // Without a system result the curve keeps its design point and offset but has no part-load
  // marks.
  if (!result.System) return curve;
  for (const TPartLoadPoint& step : result.System->PartLoad) {
    const TDutyPoint& point = step.Point.Fan.Point;
    // Uncomputed steps are dropped, so PartLoad can hold fewer marks than the profile has steps.
    if (!point.Computed) continue;
    curve.PartLoad.push_back({step.Step.Percent, point.DutySpeed, point.DutyFlow,
                              ToCatalogueAir(point.DutyPStatic, air), step.Point.Ready});
  }
  return curve;
}

std::vector<std::pair<double, double>> SystemCurvePoints(const TRowSystemCurve& curve, double flowLow, double flowHigh,
                                                         double pressureLow, double pressureHigh, int samples) {
  std::vector<std::pair<double, double>> points;
  // At least two samples are needed because the step divides by samples - 1.
  if (curve.DesignFlow <= 0 || samples < 2) return points;
  for (int j = 0; j < samples; ++j) {
    // For example, 5 samples from 0 to 4 give flows 0, 1, 2, 3 and 4.
    const double flow = flowLow + (flowHigh - flowLow) * j / (samples - 1);
    const double pressure = SystemCurvePressure(flow, curve.DesignFlow, curve.DesignPressure, curve.Offset);
    // Out-of-band points are skipped, not clamped, so fewer than samples pairs may come back.
    if (pressureLow <= pressure && pressure <= pressureHigh) points.emplace_back(flow, pressure);
  }
  return points;
}

}  // namespace tarvex
