#include "app/FanCurvePlot.h"

#include <cmath>

#include "chart/ChartPanel.h"
#include "common/Format.h"
#include "common/Translate.h"
#include "fan/Maths.h"

namespace tarvex {

namespace {

constexpr int kCurvePoints = 21;

// A curve of 21 points at speed s from flow q0 to q1, its pressures from the fan.
void AddCurve(TChartPanel& chart, TFan& fan, TColor color, double speed, double q0, double q1) {
  TChartLine* line = chart.AddLine(color, msNone, nullptr, 3, {});
  for (int j = 0; j < kCurvePoints; ++j) {
    const double flow = q0 + (q1 - q0) * j / (kCurvePoints - 1);
    line->AddPoint(flow, fan.StaticPressureAt(flow, speed));
  }
}

// The parabola through the operating point, clipped to the pressure range.
// At an operating flow of 0 there is no parabola through it, so none is drawn.
void AddSystemCurve(TChartPanel& chart, const TDutyPoint& duty) {
  if (duty.DutyFlow == 0) return;
  TChartLine* line = chart.AddLine(kSystemCurveColor, msNone, nullptr, 3, {});
  const double k = duty.DutyPStatic / (duty.DutyFlow * duty.DutyFlow);
  const double xMin = chart.XMin(), xMax = chart.XMax(), yMin = chart.YMin(), yMax = chart.YMax();
  for (int j = 0; j < kCurvePoints; ++j) {
    const double flow = xMin + (xMax - xMin) * j / (kCurvePoints - 1);
    const double pressure = flow * flow * k;
    if (yMin <= pressure && pressure <= yMax) line->AddPoint(flow, pressure);
  }
}

void AddMarker(TChartPanel& chart, TColor color, TMarkerShape shape, double flow, double pressure, int penWidth) {
  TChartPoint* point = chart.AddPoint(color, shape, flow, pressure, 6, {}, nullptr);
  point->SetColors(color, clWhite, psSolid, penWidth, true);
  point->Movable = false;
}

// The name of the model the fan holds; empty when it holds none of the open
// catalogue (none opened, a catalogue that cannot be read, a model not found),
// so the name of a model of the catalogue open before is never shown.
std::string PlotTitle(const TFan& fan) {
  if (fan.ModelValid) return fan.ModelData.ModelName;
  switch (ReportStatus(fan)) {
    case fsNotLoaded:
    case fsFileNotFound:
    case fsFileReadError:
    case fsModelNotFound:
      return {};
    default:
      return fan.ModelData.ModelName;
  }
}

}  // namespace

void AddScaledCurve(TChartPanel& chart, TFan& fan, TColor color, double speed) {
  const double ratio = speed / fan.ModelData.RefSpeed;
  AddCurve(chart, fan, color, speed, fan.MinFlow() * ratio, fan.MaxFlow() * ratio);
}

void SetUpCurvePanel(TChartPanel& chart) {
  chart.BevelOuter = bvLowered;
  chart.Color = clWindow;
  chart.AxesColor = clWindowText;
  chart.SetGridColor(16055807);
  chart.LeftMargin = 50;
  chart.RightMargin = 20;
  chart.TopMargin = 25;
  chart.BottomMargin = 40;
  chart.SetRange(1, 10, 1, 10);
  chart.TitleAlignment = taCenter;
  chart.ShowXYPos = false;
  chart.ShowXYPosPlace = ppBottomLeft;
  chart.ShowXPosFmt = chart.ShowYPosFmt = "%0.1f";
  chart.FontLabels = chart.FontXYPos = TFont{"courier new", 8, clBlack};
  chart.ScaleXFont = chart.ScaleYFont = TFont{"Tahoma", 8, clBlack};
  chart.SetScaleXTicks(6);
  chart.SetScaleYTicks(6);
  chart.ScaleXLabel = Format(Tx("Chart", "Airflow [%s]"), "m³/s");
  chart.ScaleYLabel = Format(Tx("Chart", "Static pressure [%s]"), "Pa");
  chart.ShowXScale = chart.ShowYScale = true;
  chart.AxisType = xtQuad1;
  chart.SetScaleType(stXY);
}

void SetPlotRange(TChartPanel& chart, const TFan& fan, TPlotRange& range) {
  const TFanModel& model = fan.ModelData;
  if (!fan.ModelValid || model.PointCount < 1) return;
  const double low = static_cast<double>(model.MinSpeed) / model.RefSpeed;
  const double high = static_cast<double>(model.MaxSpeed) / model.RefSpeed;
  // Each step stops the range here when its value cannot be computed.
  auto set = [](double& field, double value) {
    if (!std::isfinite(value)) return false;
    field = value;
    return true;
  };
  if (!set(range.FlowMin, RoundDownTo(fan.MinFlow() * 0.99 * low, 0.25, 0)) ||
      !set(range.FlowMax, RoundUpTo(fan.MaxFlow() * 1.01 * high, 0.25, 0)) ||
      !set(range.PressMin, RoundDownTo(model.Ps[fan.MinPressureIndex()] * 0.99 * low * low, 25, 0)) ||
      !set(range.PressMax, RoundUpTo(model.Ps[fan.MaxPressureIndex()] * 1.01 * high * high, 25, 0)))
    return;
  chart.SetRange(range.FlowMin, range.FlowMax, range.PressMin, range.PressMax);
}

void PlotCurves(TChartPanel& chart, TFan& fan, const TDutyPoint& duty, double requestedFlow, double requestedPressure) {
  chart.ClearSeries();
  const TFanModel& model = fan.ModelData;
  chart.Title = PlotTitle(fan);
  if (fan.ModelValid) {
    if (model.HasSpeeds) {
      for (const int speed : model.Speeds) AddScaledCurve(chart, fan, kFanCurveColor, speed);
    } else {
      for (int i = 0; i <= 7; ++i) {
        // In doubles: the band of an extreme Model list does not fit 32 bits.
        const double speed = model.MinSpeed + ((static_cast<double>(model.MaxSpeed) - model.MinSpeed) * i) / 7.0;
        AddScaledCurve(chart, fan, kFanCurveColor, speed);
      }
    }
    AddCurve(chart, fan, kRefCurveColor, model.RefSpeed, fan.MinFlow(), fan.MaxFlow());
    // A point whose figures could not be computed has no operating curve.
    if (duty.Computed) {
      AddScaledCurve(chart, fan, kDutyCurveColor, duty.DutySpeed);
      AddSystemCurve(chart, duty);
    }
  }
  AddMarker(chart, clGreen, msCircle, requestedFlow, requestedPressure, 2);
  if (duty.DutyFlow != requestedFlow || duty.DutyPStatic != requestedPressure)
    AddMarker(chart, clBlue, msSquare, duty.DutyFlow, duty.DutyPStatic, 1);
  chart.Rebuild();
}

}  // namespace tarvex
