/*
 * Builds the review pages for a built catalogue model. The rig points are grouped by speed and set
 * against the built fan model at those same speeds, drawn as a pressure chart and a power chart,
 * followed by a table of each point's deviation. SeriesBySpeed turns the rig points and samples of
 * the model into one TSpeedSeries per speed. FigureChart draws one pair of series members, chosen
 * by pointer-to-member. DeviationTable matches points to deviations by address. AddReviewPages
 * calls them in that order after BeginModel.
 */
#include "cli/CatalogueReviewPdf.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "cli/PdfCurveColours.h"
#include "common/Format.h"
#include "maker/CatalogueBuild.h"

namespace tarvex {

namespace {

constexpr double kChartHeight = 170;
constexpr double kSize = 8;
// 8 × 1.45 gives rows of 11.6 points, slightly tighter than the info pages.
constexpr double kRow = kSize * 1.45;
// 40 intervals give 41 evenly spaced samples per model curve, both ends included.
constexpr int kCurveSamples = 40;

// "+0.35", "-1.20"; "0.00" for what rounds to nothing.
std::string Signed(double percent) {
  const double shown = std::round(percent * 100) / 100 + 0.0;  // + 0.0: no "-0.00"
  // The sign is chosen from the rounded value. For example, 0.35 gives "+0.35", -1.2 gives "-1.20"
  // with printf's own minus, and -0.004 rounds to 0 and gives "0.00".
  return Format("%s%0.2f", shown > 0 ? "+" : "", shown);
}

// A test speed's points, carried to the catalogue's density at their own
// speed, and the built model's curve at that speed.
struct TSpeedSeries {
  std::vector<TPdfXY> Pressure, Power;            // the points
  std::vector<TPdfXY> ModelPressure, ModelPower;  // the model
};

// The std::map keys the series by exact speed value, so charts and legends list speeds in
// increasing order. Each point is carried to the catalogue density while keeping its own speed.
// fan is taken by value, so nothing done to it here reaches the caller's fan.
std::map<double, TSpeedSeries> SeriesBySpeed(const TRigModel& model, TFan fan, bool totalPressure) {
  std::map<double, TSpeedSeries> series;
  for (const TRigPoint& point : model.Points) {
    const TRigPoint carried = CarryPoint(point, point.Speed, fan.Header.Density);
    TSpeedSeries& speed = series[point.Speed];
    speed.Pressure.push_back({carried.Flow, StaticPressureOf(carried, model, totalPressure)});
    speed.Power.push_back({carried.Flow, carried.ShaftPower});
  }
  for (auto& [speed, curves] : series) {
    // The model curve spans the reference flow range scaled by the speed ratio. For example, at
    // reference 1400 rpm with flows from 0.5 to 2.0, a 700 rpm test speed samples from 0.25 to
    // 1.0.
    const double ratio = speed / fan.ModelData.RefSpeed;
    const double low = fan.MinFlow() * ratio, high = fan.MaxFlow() * ratio;
    for (int i = 0; i <= kCurveSamples; ++i) {
      const double flow = low + (high - low) * i / kCurveSamples;
      const double pressure = fan.StaticPressureAt(flow, speed);
      curves.ModelPressure.push_back({flow, pressure});
      curves.ModelPower.push_back({flow, fan.ShaftPower(speed)});
    }
  }
  return series;
}

// A chart of one figure against flow: each speed's points and model curve.
void FigureChart(TPdfFlow& flow, const std::map<double, TSpeedSeries>& series, const std::string& title,
                 std::vector<TPdfXY> TSpeedSeries::*points, std::vector<TPdfXY> TSpeedSeries::*curve) {
  // The scale's top is the largest value among both the points and the curves of every speed; the
  // bottom stays at the origin.
  TPdfXY high{0, 0};
  for (const auto& [speed, curves] : series)
    for (const auto* values : {&(curves.*points), &(curves.*curve)})
      for (const TPdfXY& value : *values) high = {std::max(high.X, value.X), std::max(high.Y, value.Y)};
  double y = 0;
  TPdfPage& page = flow.Take(kChartHeight + 50, y);
  TPdfChart chart(page, kPdfMargin + 40, y + 20, TMakerPdf::kWidth - 50, kChartHeight, {0, 0}, high);
  chart.DrawAxes("Volume flow (m³/s)", title);
  std::vector<TPdfLegendEntry> legend;
  // i counts speeds in map order, so a given speed has the same colour and marker in both charts.
  std::size_t i = 0;
  for (const auto& [speed, curves] : series) {
    chart.Curve(curves.*curve, CurveColour(i));
    chart.Markers(curves.*points, CurveMarker(i), CurveColour(i));
    legend.push_back({Format("%g rpm", speed), CurveColour(i), true, CurveMarker(i)});
    ++i;
  }
  // This extra legend entry names the lines; it is drawn in grey without a marker.
  legend.push_back({"built model at each speed", {0.4, 0.4, 0.4}});
  chart.Legend(legend);
}

void DeviationTable(TPdfFlow& flow, const TRigModel& model, bool totalPressure,
                    const std::vector<TPointDeviation>& deviations, const TRigTolerances& tolerances) {
  const std::vector<TPdfColumn> columns =
      ColumnsFor({"Row", "Speed (rpm)", "Density (kg/m³)", "Flow (m³/s)", "Static pressure (Pa)", "Shaft power (kW)",
                  "Pressure (%)", "Power (%)", ""},
                 TMakerPdf::kWidth, kSize, 32);
  // Reserves a row plus 3 points and draws the column titles. It is called again after every page
  // break, so each page of the table opens with its header.
  const auto header = [&] {
    double y = 0;
    TPdfPage& page = flow.Take(kRow + 3, y);
    page.SetFillColour({0, 0, 0});
    TableHeader(page, kPdfMargin, y + kSize, columns, kSize);
  };
  header();
  for (const TRigPoint& point : model.Points) {
    // A deviation is matched by the address of the point inside model.Points, so the deviations
    // must point into this same vector. A point with no deviation shows "–" in both percentage
    // columns.
    const auto found = std::find_if(deviations.begin(), deviations.end(),
                                    [&](const TPointDeviation& deviation) { return deviation.Point == &point; });
    // The page is broken here before Take, which is what allows the header to be repeated at the
    // top of the new page.
    if (!flow.Fits(kRow)) {
      flow.NewPage();
      header();
    }
    double y = 0;
    TPdfPage& page = flow.Take(kRow, y);
    const bool beyond = found != deviations.end() && found->Beyond(tolerances);
    // A row beyond tolerance is drawn in dark red and also marked "beyond" in the last column.
    page.SetFillColour(beyond ? TPdfColour{0.75, 0, 0} : TPdfColour{0, 0, 0});
    TableRow(page, kPdfMargin, y + kSize, columns,
             {std::to_string(point.Row), Format("%g", point.Speed), Format("%0.3f", point.Density),
              Format("%0.4g", point.Flow), Format("%0.1f", StaticPressureOf(point, model, totalPressure)),
              Format("%0.3f", point.ShaftPower),
              found == deviations.end() ? "–" : Signed(found->Pressure),
              found == deviations.end() ? "–" : Signed(found->Power), beyond ? "beyond" : ""},
             kSize);
  }
}

}  // namespace

void AddReviewPages(TMakerPdf& pdf, const TRigModel& model, const TFan& fan, bool totalPressure,
                    const std::vector<TPointDeviation>& deviations, const TRigTolerances& tolerances) {
  pdf.BeginModel(fan.Header.Maker, model.Name);
  TPdfFlow& flow = pdf.Flow();
  const std::map<double, TSpeedSeries> series = SeriesBySpeed(model, fan, totalPressure);
  PdfParagraph(flow, Format("Build review: %d test points at %d speeds; reference speed %0.0f rpm; the fit's R² "
                            "(static pressure) %0.4f.",
                            static_cast<long long>(model.Points.size()), static_cast<long long>(series.size()),
                            static_cast<double>(fan.ModelData.RefSpeed), fan.FitStats.R2),
               9);
  PdfParagraph(flow, Format("Points carried by the fan laws to %g kg/m³ at their own speed; lines: the built model "
                            "carried to each test speed.",
                            fan.Header.Density));
  // Both charts come before the deviation table, and the table may run on over further pages.
  FigureChart(flow, series, "Static pressure (Pa)", &TSpeedSeries::Pressure, &TSpeedSeries::ModelPressure);
  FigureChart(flow, series, "Shaft power (kW)", &TSpeedSeries::Power, &TSpeedSeries::ModelPower);
  PdfHeading(flow, Format("Deviations from the model built from the other points (tolerance: pressure %g %%, "
                          "power %g %%)",
                          tolerances.Pressure, tolerances.Power));
  DeviationTable(flow, model, totalPressure, deviations, tolerances);
}

}  // namespace tarvex
