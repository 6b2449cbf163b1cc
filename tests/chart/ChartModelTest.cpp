// The chart's data model: series creation, prepared colours, ownership.
#include <QtTest>

#include "ChartTestSupport.h"
#include "chart/ChartPanel.h"

using namespace tarvex;

class ChartModelTest : public QObject {
  Q_OBJECT

 private slots:
  // Only msNone among the listed shapes yields a point that cannot be dragged; each of the other
  // five shapes in the loop gives Movable true.
  void pointWithoutShapeIsNotMovable() {
    TChartPanel panel;
    QVERIFY(!panel.AddPoint(clRed, msNone, 1, 2, 6, {}, nullptr)->Movable);
    for (const TMarkerShape shape : {msBitmap, msCircle, msSquare, msPolygon, msCrossHair})
      QVERIFY(panel.AddPoint(clRed, shape, 1, 2, 6, {}, nullptr)->Movable);
  }

  // The grid colour is set before the point is added so the expected outline can be computed with
  // PrepareColor from that same grid colour; the fill starts as the very same prepared value and
  // the pen width starts at 2.
  void freePointStartsWithFillEqualToOutline() {
    TChartPanel panel;
    panel.SetGridColor(0xF4FDFF);
    const TChartPoint* point = panel.AddPoint(clGreen, msCircle, 1, 2, 6, {}, nullptr);
    QCOMPARE(point->PenColor, PrepareColor(clGreen, 0xF4FDFF));
    QCOMPARE(point->BrushColor, point->PenColor);
    QCOMPARE(point->PenWidth, 2);
    QCOMPARE(point->X, 1.0);
    QCOMPARE(point->Y, 2.0);
  }

  // A bitmap marker takes its size from the bitmap's dimensions: the expected sizes are the mean
  // of width and height, rounded as the trailing comments state.
  void lineTakesMarkerSizeFromBitmap() {
    TChartPanel panel;
    const TCanvas small(12, 13);
    const TCanvas large(13, 14);
    QCOMPARE(panel.AddLine(clRed, msBitmap, &small, 3, {})->MarkerSize, 12);  // 12.5 rounds to even
    TChartLine* line = panel.AddLine(clRed, msBitmap, &large, 3, {});
    QCOMPARE(line->MarkerSize, 14);  // 13.5 rounds to even
    // A point added through the line copies the line's MarkerSize into its own Size and holds the
    // same bitmap handle as the line's MarkerBitmap.
    QCOMPARE(line->AddPoint(1, 1)->Size, 14);
    QCOMPARE(line->Points.front()->Bitmap, line->MarkerBitmap);
  }

  // Colours are prepared when the line is created; the final comparison against PrepareColor of
  // the raw red would fail if the line's AddPoint prepared the already prepared marker colours a
  // second time.
  void lineAddPointDoesNotPrepareColoursTwice() {
    TChartPanel panel;
    panel.SetGridColor(0xF4FDFF);
    TChartLine* line = panel.AddLine(clRed, msSquare, nullptr, 6, {});
    const TChartPoint* point = line->AddPoint(1, 2);
    QCOMPARE(line->LineColor, PrepareColor(clRed, 0xF4FDFF));
    QCOMPARE(point->PenColor, line->MarkerPenColor);
    QCOMPARE(point->BrushColor, line->MarkerBrushColor);
    QCOMPARE(point->PenColor, PrepareColor(clRed, 0xF4FDFF));
    QVERIFY(point->LabelXor);
  }

  // On the panel's default grid, with no SetGridColor call, the colours passed to SetColors come
  // back exactly as given, together with the pen style and width.
  void setColorsOnWhiteGridKeepsColours() {
    TChartPanel panel;
    TChartPoint* point = panel.AddPoint(clRed, msCircle, 1, 2, 6, {}, nullptr);
    point->SetColors(clGreen, clBlue, psDot, 3, true);
    QCOMPARE(point->PenColor, clGreen);
    QCOMPARE(point->BrushColor, clBlue);
    QCOMPARE(point->PenStyle, psDot);
    QCOMPARE(point->PenWidth, 3);
  }

  // SetMarkerPen reaches points that were added before it, and their selection colours are set
  // equal to the new pen and brush, so a selected point draws like an unselected one.
  void setMarkerPenMakesSelectionColoursEqual() {
    TChartPanel panel;
    TChartLine* line = panel.AddLine(clRed, msCircle, nullptr, 6, {});
    TChartPoint* point = line->AddPoint(1, 1);
    line->SetMarkerPen(clBlue, clYellow, psSolid, 1);
    QCOMPARE(point->PenColor, clBlue);
    QCOMPARE(point->SelPenColor, point->PenColor);
    QCOMPARE(point->SelBrushColor, point->BrushColor);
  }

  // SetLinePen updates the line's own width and also the pen style and width of points already on
  // the line.
  void setLinePenReachesExistingPoints() {
    TChartPanel panel;
    TChartLine* line = panel.AddLine(clRed, msCircle, nullptr, 6, {});
    TChartPoint* point = line->AddPoint(1, 1);
    line->SetLinePen(psDash, 4);
    QCOMPARE(point->PenStyle, psDash);
    QCOMPARE(point->PenWidth, 4);
    QCOMPARE(line->LineWidth, 4);
  }

  // PickedPoint, SelectedPoint and PickedLine all refer to series that ClearSeries removes, so
  // besides empty lists the test expects all three null and any running drag ended.
  void clearSeriesEmptiesListsAndReferences() {
    TChartPanel panel;
    TChartLine* line = panel.AddLine(clRed, msCircle, nullptr, 6, {});
    panel.PickedPoint = panel.SelectedPoint = line->AddPoint(1, 1);
    panel.PickedLine = line;
    panel.AddPoint(clRed, msCircle, 1, 2, 6, {}, nullptr);
    panel.Dragging = true;
    panel.ClearSeries();
    QVERIFY(panel.Lines.empty());
    QVERIFY(panel.FreePoints.empty());
    QVERIFY(panel.PickedPoint == nullptr && panel.PickedLine == nullptr && panel.SelectedPoint == nullptr);
    QVERIFY(!panel.Dragging);
  }

  // MakeXorBitmap turns a source into a bitmap that, drawn with cmSrcInvert over the grid colour,
  // shows the source's own colours; a second identical draw cancels the first because XOR applied
  // twice restores the background.
  void xorBitmapShowsSourceAndRestoresBackground() {
    const TColor grid = 0xF4FDFF;
    TCanvas source(4, 3);  // white with one red pixel
    source.PenMode = pmCopy;
    source.PenColor = clRed;
    // The end point of Line is excluded, so this draws only pixel (1, 1).
    source.Line(1, 1, 2, 1);
    const TBitmapRef prepared = MakeXorBitmap(&source, grid);
    TCanvas background(4, 3);
    background.BrushColor = grid;
    background.FillRect({0, 0, 4, 3});
    background.CopyMode = cmSrcInvert;
    background.Draw(0, 0, *prepared);
    QCOMPARE(background.Pixel(1, 1), clRed);
    // The source's white area also shows as its own colour on the grid, not as the grid.
    QCOMPARE(background.Pixel(0, 0), clWhite);
    background.Draw(0, 0, *prepared);
    QCOMPARE(background.Pixel(1, 1), grid);
    QCOMPARE(background.Pixel(3, 2), grid);
    // A null source gives a null result rather than an empty bitmap.
    QVERIFY(MakeXorBitmap(nullptr, grid) == nullptr);
  }
};

// QTEST_MAIN supplies main for this test object; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(ChartModelTest)
#include "ChartModelTest.moc"
