/*
 * Lays out one model's product information and part-load information as PDF pages, in the order
 * AddInformationPages calls the helpers: a three-column table of product items with the verdict
 * and source, the part-load heading and notes, a flow–pressure chart of all curves, then one table
 * per curve. Every piece reserves its height from the shared TPdfFlow with Take, which hands back
 * the page and the top y to draw at. BeginModel is called before Flow, so the pages are opened
 * under the model's maker and name.
 */
#include "cli/CatalogueInfoPdf.h"

#include <algorithm>

#include "cli/PdfCurveColours.h"
#include "common/Format.h"
#include "selection/ProductInformation.h"

namespace tarvex {

namespace {

constexpr double kSize = 8;        // table text, points
// Row height is 1.5 times the text size, so 12 points per table row.
constexpr double kRow = kSize * 1.5;

void ProductInformationTable(TPdfFlow& flow, const TModelInformation& info) {
  // The third column gets whatever page width is left after the first two take 250 + 180 = 430
  // points.
  const std::vector<TPdfColumn> columns = {{"Item", 250, TPdfAlign::Left},
                                           {"Value", 180, TPdfAlign::Left},
                                           {"", TMakerPdf::kWidth - 430, TPdfAlign::Left}};
  PdfHeading(flow, kProductInformationTitle);
  for (const TProductInformationItem& item : ProductInformation(info.Eco)) {
    double y = 0;
    TPdfPage& page = flow.Take(kRow, y);
    page.SetFillColour({0, 0, 0});
    // The third column carries the word "estimated" only for items flagged as estimated, and is
    // empty otherwise.
    TableRow(page, kPdfMargin, y + kSize, columns, {item.Label, item.Value, item.Estimated ? "estimated" : ""}, kSize);
  }
  PdfParagraph(flow, "Verdict: " + VerdictText(info.Eco));
  PdfParagraph(flow, std::string("Source: ") + kEcodesignSource);
}

void PartLoadChart(TPdfFlow& flow, const TModelInformation& info) {
  // Both axes start at zero, and the top corner is the largest flow and the largest pressure over
  // every point of every curve.
  TPdfXY low{0, 0}, high{0, 0};
  for (const TPartLoadCurve& curve : info.Curves)
    for (const TPartLoadCurvePoint& point : curve.Points) {
      high.X = std::max(high.X, point.Flow);
      high.Y = std::max(high.Y, point.Pressure);
    }
  // With no positive flow or no positive pressure there is no scale to draw, so the chart is left
  // out. The curve tables below are still written.
  if (!(high.X > 0 && high.Y > 0)) return;
  double y = 0;
  constexpr double kHeight = 210;
  TPdfPage& page = flow.Take(kHeight + 56, y);
  TPdfChart chart(page, kPdfMargin + 40, y + 20, TMakerPdf::kWidth - 50, kHeight, low, high);
  chart.DrawAxes(kPartLoadColumns[0], kPartLoadColumns[1]);
  std::vector<TPdfLegendEntry> legend;
  // The curve's index picks its colour and marker, so the lines, the markers and the legend entry
  // of one curve always match.
  for (std::size_t i = 0; i < info.Curves.size(); ++i) {
    const TPartLoadCurve& curve = info.Curves[i];
    std::vector<TPdfXY> values;
    for (const TPartLoadCurvePoint& point : curve.Points) values.push_back({point.Flow, point.Pressure});
    chart.Curve(values, CurveColour(i));
    chart.Markers(values, CurveMarker(i), CurveColour(i));
    legend.push_back({Format("%g %%, %0.0f rpm", curve.Share, curve.Speed), CurveColour(i), true, CurveMarker(i)});
  }
  chart.Legend(legend);
}

void PartLoadTable(TPdfFlow& flow, const TPartLoadCurve& curve) {
  const std::vector<TPdfColumn> columns = ColumnsFor({std::begin(kPartLoadColumns), std::end(kPartLoadColumns)},
                                                     TMakerPdf::kWidth, kSize, 0);
  double y = 0;
  // The curve's title, header and rows kept on one page.
  TPdfPage& page = flow.Take(18 + kRow * static_cast<double>(curve.Points.size() + 1) + 6, y);
  page.SetFillColour({0, 0, 0});
  page.Text(kPdfMargin, y + 12, "Curve: " + CurveTitle(curve), TPdfFont::HelveticaBold, 9);
  y += 18;
  TableHeader(page, kPdfMargin, y + kSize, columns, kSize);
  for (const TPartLoadCurvePoint& point : curve.Points) {
    y += kRow;
    TableRow(page, kPdfMargin, y + kSize, columns, PartLoadFigures(curve, point), kSize);
  }
}

}  // namespace

void AddInformationPages(TMakerPdf& pdf, const TModelInformation& info) {
  pdf.BeginModel(info.Eco.Maker, info.Eco.Model);
  TPdfFlow& flow = pdf.Flow();
  ProductInformationTable(flow, info);
  PdfHeading(flow, kPartLoadTitle);
  if (info.FixedSpeed) PdfParagraph(flow, kFixedSpeedNote);
  PdfParagraph(flow, "The electric power, and the efficiencies from it, are estimated from the catalogue's shaft "
                     "power through the drive and the reference motor.");
  PartLoadChart(flow, info);
  for (const TPartLoadCurve& curve : info.Curves) PartLoadTable(flow, curve);
}

}  // namespace tarvex
