// The chart's picture, checked on the pixels of its canvas.
#include <QtTest>

#include <limits>
#include <string>

#include "ChartTestSupport.h"
#include "chart/ChartPanel.h"
#include "common/Rounding.h"

using namespace tarvex;
using tarvex::test::MakePlain;
using tarvex::test::NotXor;

// Checks the chart's picture pixel by pixel on Surface; most cases call MakePlain so only the
// series under test put ink on a uniform plot in kGrid colour.
class ChartPaintingTest : public QObject {
  Q_OBJECT

  static constexpr TColor kGrid = 0xF4FDFF;

  // True when the image's column x shows the grid line colour over the plot at row y.
  static bool GridColumn(const TChartPanel& panel, int x, int y) {
    // A grid line is mixed onto the plot background, so the expected colour is NotXor of
    // GridLineColor with the grid colour, not GridLineColor itself.
    return panel.Surface.Pixel(x, y) == NotXor(GridLineColor, panel.GridColor());
  }

  // One drawing changes the picture, a second one restores every pixel.
  template <class Draw>
  static void VerifyDrawnTwiceRestores(const TChartPanel& panel, Draw draw) {
    // copy() takes a deep snapshot, so the later comparison does not read an image that shares its
    // data with the live surface.
    const QImage before = panel.Surface.Image().copy();
    draw();
    // The first draw must change something; otherwise a drawing that did nothing would pass the
    // restore check trivially.
    QVERIFY(panel.Surface.Image() != before);
    draw();
    QCOMPARE(panel.Surface.Image(), before);
  }

  // QRect's right() and bottom() are inclusive, so the loops cover exactly the rectangle's width
  // and height; the scan stops at the first pixel that differs, and an empty rectangle gives
  // false.
  static bool HasInk(const TChartPanel& panel, const QRect& area, TColor background) {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (panel.Surface.Pixel(x, y) != background) return true;
    return false;
  }

 private slots:
  // Series colours are prepared against the grid so that after drawing they show as their true
  // colours: a red line, a white fill, and a green outline.
  void seriesShowTheirTrueColour() {
    TChartPanel panel;
    MakePlain(panel, 300, 250);
    TChartLine* line = panel.AddLine(clRed, msNone, nullptr, 3, {});
    line->AddPoint(1, 5);
    line->AddPoint(9, 5);
    TChartPoint* duty = panel.AddPoint(clGreen, msCircle, 5, 8, 12, {}, nullptr);
    duty->SetColors(clGreen, clWhite, psSolid, 2, true);
    panel.Rebuild();
    const QPoint onLine = panel.DataToPixel(5, 5);
    QCOMPARE(panel.Surface.Pixel(onLine.x(), onLine.y()), clRed);
    const QPoint centre = panel.DataToPixel(5, 8);
    QCOMPARE(panel.Surface.Pixel(centre.x(), centre.y()), clWhite);
    // Marker size 12 puts the outline six pixels from the centre; nine pixels out is beyond the
    // outline even with pen width 2, so it must still be grid.
    QCOMPARE(panel.Surface.Pixel(centre.x() - 6, centre.y()), clGreen);
    QCOMPARE(panel.Surface.Pixel(centre.x() - 9, centre.y()), kGrid);
  }

  void drawingAPointTwiceRestoresEveryPixel() {
    TChartPanel panel;
    MakePlain(panel, 300, 250);
    // Every point gets the same triangle and bitmap, so each shape in the list has a polygon and a
    // picture to draw from.
    const TPointVec triangle{{0, -5}, {5, 4}, {-5, 4}};
    TCanvas picture(7, 5);
    picture.PenMode = pmCopy;
    picture.PenColor = clBlue;
    picture.Line(0, 2, 7, 2);
    const TMarkerShape shapes[] = {msCircle, msSquare, msPolygon, msCrossHair, msBitmap};
    for (const TMarkerShape shape : shapes) {
      TChartPoint* point = panel.AddPoint(clNavy, shape, 4, 6, 9, triangle, &picture);
      // A coordinate label on every point brings label drawing into the restore check as well.
      point->SetLabel(plCoords, "", true);
    }
    panel.Rebuild();
    // Each free point is drawn twice on its own against the rebuilt surface, so a shape that fails
    // to restore is caught individually.
    for (auto& point : panel.FreePoints) VerifyDrawnTwiceRestores(panel, [&] { panel.DrawPoint(*point); });
  }

  void drawingALineTwiceRestoresEveryPixel() {
    TChartPanel panel;
    MakePlain(panel, 300, 250);
    TChartLine* marked = panel.AddLine(clMaroon, msSquare, nullptr, 6, {});
    TChartLine* wide = panel.AddLine(clTeal, msNone, nullptr, 3, {});
    wide->SetLinePen(psSolid, 2);
    TChartLine* dashed = panel.AddLine(clPurple, msCircle, nullptr, 5, {});
    dashed->SetLinePen(psDash, 1);
    dashed->PointLabelKind = plText;
    dashed->LabelText = "n=1450";
    for (TChartLine* line : {marked, wide, dashed})
      for (int i = 0; i <= 10; ++i) line->AddPoint(i, 1 + (i * i) % 9 + (line == wide ? 0.5 : 0));
    dashed->LabelText.clear();  // the points carry labels, the line none
    panel.Rebuild();
    for (auto& line : panel.Lines) VerifyDrawnTwiceRestores(panel, [&] { panel.DrawLine(*line); });
  }

  // With a NaN point between them, the two real points are not joined, and with msNone they draw
  // no markers, so the plot must stay ink-free.
  void pointWithoutCoordinatesBreaksTheLine() {
    TChartPanel panel;
    MakePlain(panel, 300, 250);
    TChartLine* line = panel.AddLine(clRed, msNone, nullptr, 3, {});
    line->AddPoint(1, 1);
    line->AddPoint(std::nan(""), std::nan(""));
    line->AddPoint(9, 9);
    panel.Rebuild();
    const TRect& r = panel.PlotRect;
    // A QRect width of Right minus Left covers Left through Right minus 1, treating the plot
    // rectangle's right and bottom edges as exclusive.
    QVERIFY(!HasInk(panel, QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), kGrid));
  }

  // The label bitmap is sized from the text measured in FontLabels plus two pixels; at size 20
  // that must be wider than the same text measured in the surface's font.
  void pointLabelIsMeasuredInTheLabelFont() {
    TChartPanel panel;
    MakePlain(panel, 300, 250);
    panel.FontLabels.Size = 20;
    panel.AddPoint(clBlue, msCircle, 5, 5, 6, {}, nullptr)->SetLabel(plText, "WWW", false);
    panel.Rebuild();
    QCOMPARE(panel.LabelBitmap.Width(), panel.LabelBitmap.TextWidth("WWW") + 2);
    QVERIFY(panel.LabelBitmap.Width() > panel.Surface.TextWidth("WWW") + 2);
  }

  // For markers of size 6 at x = 100 and x = 120, ink runs from 103 to 116, leaving three pixels
  // clear at each end; along the 45 degree segment the ink runs from (102, 122) to (107, 127).
  void segmentsStopAtTheMarkerEdges() {
    TChartPanel panel;
    MakePlain(panel, 300, 250);
    panel.Rebuild();
    const QImage before = panel.Surface.Image().copy();
    // Drawing with the colour prepared against the grid makes the ink read as pure black.
    panel.Surface.PenColor = PrepareColor(clBlack, kGrid);
    panel.DrawSegment({100, 100}, {120, 100}, 6, 6, false);
    QCOMPARE(panel.Surface.Pixel(102, 100), kGrid);
    QCOMPARE(panel.Surface.Pixel(103, 100), clBlack);
    QCOMPARE(panel.Surface.Pixel(116, 100), clBlack);
    QCOMPARE(panel.Surface.Pixel(117, 100), kGrid);
    // Drawing the same horizontal segment a second time erases it, so the diagonal checks below
    // see only their own pixels.
    panel.DrawSegment({100, 100}, {120, 100}, 6, 6, false);
    panel.DrawSegment({100, 120}, {110, 130}, 6, 6, false);
    QCOMPARE(panel.Surface.Pixel(102, 122), clBlack);
    QCOMPARE(panel.Surface.Pixel(101, 121), kGrid);
    QCOMPARE(panel.Surface.Pixel(107, 127), clBlack);
    QCOMPARE(panel.Surface.Pixel(108, 128), kGrid);
  }

  // For 0 to 10 the step is 2, giving five intervals; each tick column lies at Left plus round(i ×
  // PlotWidth / 5) and has label ink in a 7×8 box six pixels below the plot, while mid-way into
  // the first interval there is no grid.
  void linearGridOfZeroToTen() {
    TChartPanel panel;
    panel.resize(300, 250);
    panel.ShowYScale = false;
    panel.SetRange(0, 10, 0, 10);
    panel.Rebuild();
    const int midRow = (panel.PlotRect.Top + panel.PlotRect.Bottom) / 2;
    const double pixelsPerStep = panel.PlotWidth / 5.0;
    for (int i = 1; i <= 5; ++i) {
      const int x = panel.PlotRect.Left + RoundToInt(i * pixelsPerStep);
      QVERIFY2(GridColumn(panel, x, midRow), qPrintable(QString::number(i)));
      QVERIFY(HasInk(panel, QRect(x - 3, panel.PlotRect.Bottom + 6, 7, 8), panel.Color));
    }
    QVERIFY(!GridColumn(panel, panel.PlotRect.Left + qRound(pixelsPerStep / 2), midRow));
  }

  void linearGridStartsAtTheMinimum() {
    TChartPanel panel;
    panel.resize(300, 250);
    panel.ShowYScale = false;
    panel.SetRange(0.25, 2, 0, 10);
    panel.Rebuild();
    const int midRow = (panel.PlotRect.Top + panel.PlotRect.Bottom) / 2;
    // The range 0.25 to 2 spans 1.75, which is 3.5 steps of 0.5, so one step takes PlotWidth / 3.5
    // pixels.
    const double pixelsPerStep = panel.PlotWidth / 3.5;  // ticks at 0.25, 0.75, 1.25, 1.75
    for (int i = 1; i <= 3; ++i)
      QVERIFY2(GridColumn(panel, panel.PlotRect.Left + RoundToInt(i * pixelsPerStep), midRow), qPrintable(QString::number(i)));
    // 1.0 is not a tick when ticks start at 0.25, and 2.0 is not one either because the next tick,
    // 2.25, falls outside the range.
    QVERIFY(!GridColumn(panel, panel.DataToPixel(1.0, 0).x(), midRow));
    QVERIFY(!GridColumn(panel, panel.PlotRect.Right - 1, midRow));
  }

  // With round ticks (Tarvex Schedule's charts) the grid lies on multiples of
  // a 1-2-5 step, not on steps from the minimum.
  void roundTicksLieOnMultiplesOfTheirStep() {
    // Same range as the previous case, but RoundTicks moves the grid to 0.5, 1.0 and 1.5 and away
    // from the 0.75 and 1.25 ticks of the run from the minimum.
    TChartPanel panel;
    panel.resize(300, 250);
    panel.ShowYScale = false;
    panel.RoundTicks = true;
    panel.SetRange(0.25, 2, 0, 10);
    panel.Rebuild();
    const int midRow = (panel.PlotRect.Top + panel.PlotRect.Bottom) / 2;
    for (const double v : {0.5, 1.0, 1.5})
      QVERIFY2(GridColumn(panel, panel.DataToPixel(v, 0).x(), midRow), qPrintable(QString::number(v)));
    QVERIFY(!GridColumn(panel, panel.DataToPixel(0.75, 0).x(), midRow));
    QVERIFY(!GridColumn(panel, panel.DataToPixel(1.25, 0).x(), midRow));
  }

  // From 1 to 1000 the decades 10 and 100 and the minors 2, 1.5, 4, 3, 8 and 6 in each decade must
  // be grid columns, and 5 must not; the wider panel gives room for the dense log grid.
  void logGridOfThreeDecades() {
    TChartPanel panel;
    panel.resize(600, 250);
    panel.ShowYScale = false;
    panel.SetScaleType(stlnXY);
    panel.SetRange(1, 1000, 0, 10);
    panel.Rebuild();
    const int midRow = (panel.PlotRect.Top + panel.PlotRect.Bottom) / 2;
    for (const double v : {10.0, 100.0, 2.0, 1.5, 4.0, 3.0, 8.0, 6.0, 20.0, 15.0, 40.0, 30.0, 80.0, 60.0, 200.0, 150.0,
                           400.0, 300.0, 800.0, 600.0})
      QVERIFY2(GridColumn(panel, panel.DataToPixel(v, 0).x(), midRow), qPrintable(QString::number(v)));
    QVERIFY(!GridColumn(panel, panel.DataToPixel(5.0, 0).x(), midRow));
  }

  // The caption's top is DrawHeight minus twice half a text height minus 3; for a text height of
  // 13 that is DrawHeight − 15. The band from four pixels above it must match a reference holding
  // only the caption on the panel colour.
  void xCaptionOfALoweredPanelIsNotLifted() {
    TChartPanel panel;
    panel.resize(300, 250);
    panel.ShowYScale = false;
    panel.ScaleXLabel = "Airflow [m³/s]";
    QCOMPARE(panel.BevelOuter, bvLowered);
    panel.SetRange(0, 10, 0, 10);
    panel.Rebuild();
    TCanvas expected(panel.DrawWidth, panel.DrawHeight);
    expected.BrushColor = panel.Color;
    expected.FillRect({0, 0, panel.DrawWidth, panel.DrawHeight});
    expected.Font = panel.ScaleXFont;
    const int h = expected.TextHeight("X") / 2;
    const int top = panel.DrawHeight - 2 * h - 3;
    expected.TextOut((panel.DrawWidth - expected.TextWidth(panel.ScaleXLabel)) / 2, top, panel.ScaleXLabel);
    const QRect band(0, top - 4, panel.DrawWidth, panel.DrawHeight - top + 4);
    QCOMPARE(panel.Surface.Image().copy(band), expected.Image().copy(band));
  }

  // Under a dark palette, titles, scale labels and the readout take the palette's text colour, not
  // the clBlack of their fonts: in each of the three areas no pixel may be black and at least one
  // must be exactly the text colour.
  void textsTakeTheThemeTextColour() {
    const QPalette original = QGuiApplication::palette();
    QPalette dark = original;
    for (const auto role : {QPalette::Base, QPalette::Window}) dark.setColor(role, QColor(0x20, 0x20, 0x20));
    for (const auto role : {QPalette::Text, QPalette::WindowText}) dark.setColor(role, QColor(0xE0, 0xE0, 0xE0));
    QGuiApplication::setPalette(dark);
    TChartPanel panel;
    panel.resize(300, 250);
    panel.ScaleXFont = panel.ScaleYFont = TFont{"Tahoma", 8, clBlack};
    panel.Title = "Fan curves";
    panel.ScaleXLabel = "Airflow";
    panel.ScaleYLabel = "Pressure";
    panel.ShowXYPos = true;
    panel.SetRange(0, 10, 0, 10);
    panel.Rebuild();
    panel.CursorX = panel.CursorY = 5;
    panel.UpdateXYPos();
    // The palette is restored before the checks because the surface was already drawn under the
    // dark one, and later cases then run on the default palette.
    QGuiApplication::setPalette(original);
    const TColor text = 0xE0E0E0;
    const QRect areas[] = {QRect(0, 0, panel.DrawWidth, panel.PlotRect.Top),             // title
                           QRect(0, panel.PlotRect.Top, panel.PlotRect.Left, panel.PlotHeight),  // Y scale
                           QRect(0, panel.PlotRect.Bottom + 1, panel.DrawWidth, panel.DrawHeight - panel.PlotRect.Bottom - 1)};
    for (const QRect& area : areas) {
      int lit = 0;
      for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
          QVERIFY(panel.Surface.Pixel(x, y) != clBlack);
          if (panel.Surface.Pixel(x, y) == text) ++lit;
        }
      QVERIFY(lit > 0);
    }
  }

  // The power of ten 0.001 would be labelled about two pixels from the minimum's label; the box
  // centred on the plot's left edge must hold "0.00095" alone, exactly as drawn on its own canvas.
  void logLabelsAreNeverWrittenOverEachOther() {
    TChartPanel panel;
    panel.resize(300, 250);
    panel.ShowYScale = false;
    panel.SetScaleType(stlnXY);
    panel.SetRange(0.00095, 0.1, 0, 10);  // the power of ten 0.001 lies two pixels from the minimum
    panel.Rebuild();
    TCanvas alone;
    alone.Font = panel.ScaleXFont;
    const std::string label = "0.00095";
    alone.SetSize(alone.TextWidth(label), alone.TextHeight(label));
    alone.BrushColor = panel.Color;
    alone.TextOut(0, 0, label);
    const QRect box(panel.PlotRect.Left - alone.Width() / 2, panel.PlotRect.Bottom + alone.TextHeight("X") / 2,
                    alone.Width(), alone.Height());
    QCOMPARE(panel.Surface.Image().copy(box), alone.Image());
  }

  // The X range is empty and the Y range inverted, so no grid colour may appear inside the plot,
  // leaving out its left column and bottom row.
  void hiddenOrInvertedScaleDrawsNoGrid() {
    TChartPanel panel;
    panel.resize(300, 250);
    panel.SetRange(-2, -2, 10, 0);
    panel.Rebuild();
    const QRect plot(panel.PlotRect.Left + 1, panel.PlotRect.Top, panel.PlotWidth - 1, panel.PlotHeight - 1);
    QVERIFY(!HasInk(panel, plot, panel.GridColor()));
  }

  // A missing font, a 10000-character title and labels, NaN and infinite points, and a label index
  // past the last point are combined with each scale type and each range below; the panel must
  // rebuild every time and keep its surface at DrawWidth.
  void badInputNeitherCrashesNorDrawsOutside() {
    TChartPanel panel;
    panel.resize(300, 250);
    panel.FontLabels.Name = "No Such Font At All";
    panel.ScaleXFont = panel.FontLabels;
    panel.Title = std::string(10000, 'W');
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    TChartLine* line = panel.AddLine(clRed, msCircle, nullptr, 6, {});
    for (const double v : {1.0, nan, 3.0, inf, -inf, 5.0}) line->AddPoint(v, v);
    line->LabelText = std::string(10000, 'x');
    line->LabelPlace = llAtPoint;
    line->LabelIndex = 99;
    panel.AddPoint(clBlue, msSquare, nan, inf, 6, {}, nullptr)->SetLabel(plText, std::string(10000, 'y'), false);
    const TScaleType types[] = {stXY, stlnXY, stXlnY, stlnXlnY};
    for (const TScaleType type : types) {
      panel.SetScaleType(type);
      // The ranges include reversed, negative (invalid on log scales), NaN, infinite and extremely
      // wide ones.
      for (const auto& [lo, hi] : {std::pair{0.0, 10.0}, {-5.0, -1.0}, {10.0, 1.0}, {nan, 1.0}, {-inf, inf}, {1e-300, 1e300}}) {
        panel.SetRange(lo, hi, lo, hi);
        panel.Rebuild();
      }
    }
    QCOMPARE(panel.Surface.Width(), panel.DrawWidth);
    // At zero size the rebuilt surface is a null image, and copying it to the clipboard must still
    // return normally.
    panel.resize(0, 0);
    panel.Rebuild();
    QVERIFY(panel.Surface.Image().isNull());
    panel.CopyToClipboard();
  }

  void saveToFileWritesTheFanChart() {
    TChartPanel panel;
    panel.resize(327, 327);
    panel.LeftMargin = 50;
    panel.SetGridColor(kGrid);
    panel.ShowXYPos = false;
    panel.ScaleXFont.Name = panel.ScaleYFont.Name = "Tahoma";
    panel.ScaleXLabel = "Airflow [m³/s]";
    panel.ScaleYLabel = "Static pressure [Pa]";
    panel.Title = "BX-400";
    panel.SetRange(0.25, 2.5, 0, 700);
    for (int k = 0; k < 8; ++k) {
      TChartLine* curve = panel.AddLine(0xE6D8AD, msNone, nullptr, 3, {});
      // The eight curves scale s from 0.8 to 1.2; each covers flow from 0.5s to 2s, and the
      // pressure equals 600s² − 120q². For k = 0 and j = 0, q = 0.4 and the pressure is 570 × 0.64
      // = 364.8.
      const double s = 0.8 + 0.4 * k / 7;
      for (int j = 0; j <= 20; ++j) {
        const double q = (0.5 + 1.5 * j / 20) * s;
        curve->AddPoint(q, (600 - 120 * q * q / (s * s)) * s * s);
      }
    }
    TChartPoint* duty = panel.AddPoint(clGreen, msCircle, 1.2, 400, 6, {}, nullptr);
    duty->SetColors(clGreen, clWhite, psSolid, 2, true);
    duty->Movable = false;
    panel.Rebuild();
    // The file is written next to the test executable, and reading it back checks that the saved
    // image has the drawing area's size.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("chart-fan-curves.png");
    QVERIFY(panel.SaveToFile(path));
    const QImage saved(path);
    QCOMPARE(saved.size(), QSize(panel.DrawWidth, panel.DrawHeight));
  }
};

// Supplies main for this test object; the moc include is required for a Q_OBJECT class declared in
// a .cpp file.
QTEST_MAIN(ChartPaintingTest)
#include "ChartPaintingTest.moc"
