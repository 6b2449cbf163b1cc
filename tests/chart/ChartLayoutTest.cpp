// Ranges, property rules, layout and the data/pixel transforms.
#include <QtTest>

#include "ChartTestSupport.h"
#include "chart/ChartPanel.h"

using namespace tarvex;
using tarvex::test::roughlyEqual;

class ChartLayoutTest : public QObject {
  Q_OBJECT

  // A 250 x 200 panel (plot 189 x 134 pixels) whose X range gives one pixel per unit.
  static void OnePixelPerUnit(TChartPanel& panel) {
    // The default plot is 189 pixels wide, so an X span of 189 gives exactly one pixel per unit.
    // Rebuild is needed because SetRange alone leaves the factors unchanged.
    panel.SetRange(0, 189, 0, 135);
    panel.Rebuild();
  }

 private slots:
  void defaultsAreTheDocumentedOnes() {
    TChartPanel panel;
    QCOMPARE(panel.width(), 250);
    QCOMPARE(panel.height(), 200);
    // DrawWidth is one less than the panel width.
    QCOMPARE(panel.DrawWidth, 249);
    QCOMPARE(panel.XMin(), 1.0);
    QCOMPARE(panel.YMax(), 10.0);
    QCOMPARE(panel.GridColor(), clWhite);
    QCOMPARE(panel.ScaleXTicks(), 6);
    QCOMPARE(panel.FontLabels.Name, std::string("courier new"));
    QCOMPARE(panel.FontLabels.Size, 8);
    QVERIFY(panel.ShowXYPos);
    QCOMPARE(panel.AxisType, xtQuad1);
  }

  // Equal ends become half and one and a half times the value, and zero becomes 0 to 1. So -2
  // gives -1 as XMin and -3 as XMax.
  void setRangeWithEqualEndsWidensThem() {
    TChartPanel panel;
    panel.SetRange(5, 5, 0, 0);
    QCOMPARE(panel.XMin(), 2.5);
    QCOMPARE(panel.XMax(), 7.5);
    QCOMPARE(panel.YMin(), 0.0);
    QCOMPARE(panel.YMax(), 1.0);
    panel.SetRange(-2, -2, 1, 2);
    QCOMPARE(panel.XMin(), -1.0);
    QCOMPARE(panel.XMax(), -3.0);
  }

  // On a log axis a non-positive value is taken as 0.01, whose scaled value is -2. Switching back
  // to linear keeps 0.01 and 10.
  void logAxisTakesNonPositiveValuesAsHundredth() {
    TChartPanel panel;
    panel.SetScaleType(stlnXY);
    panel.SetXMin(0);
    QCOMPARE(panel.ScaledXMin, -2.0);
    QVERIFY(roughlyEqual(panel.XMin(), 0.01));
    panel.SetScaleType(stXY);
    QVERIFY(roughlyEqual(panel.XMin(), 0.01));
    QVERIFY(roughlyEqual(panel.XMax(), 10));
  }

  // Tick counts below 2 are raised to 2.
  void ticksNeverBelowTwo() {
    TChartPanel panel;
    panel.SetScaleXTicks(0);
    panel.SetScaleYTicks(1);
    QCOMPARE(panel.ScaleXTicks(), 2);
    QCOMPARE(panel.ScaleYTicks(), 2);
  }

  // The default margins leave a plot from (40, 25) to (229, 159): 229 − 40 = 189 wide and 159 − 25
  // = 134 high.
  void layoutFollowsTheMargins() {
    TChartPanel panel;
    panel.Rebuild();
    QCOMPARE(panel.PlotRect, (TRect{40, 25, 229, 159}));
    QCOMPARE(panel.PlotWidth, 189);
    QCOMPARE(panel.PlotHeight, 134);
  }

  // Both 0.9 and -0.9 map to pixel 40, which is truncation rather than flooring. Y = 0 lands on
  // the bottom row, 159.
  void dataToPixelTruncatesTowardZero() {
    TChartPanel panel;
    OnePixelPerUnit(panel);
    QCOMPARE(panel.XFactor, 1.0L);
    QCOMPARE(panel.DataToPixel(0.9, 0).x(), 40);
    QCOMPARE(panel.DataToPixel(-0.9, 0).x(), 40);
    QCOMPARE(panel.DataToPixel(10.99, 0).x(), 50);
    QCOMPARE(panel.DataToPixel(189, 0), QPoint(229, 159));
  }

  void pixelToDataInvertsTheTransform() {
    TChartPanel panel;
    OnePixelPerUnit(panel);
    const TRealPoint data = panel.PixelToData(50, 159);
    QVERIFY(roughlyEqual(data.X, 10));
    QVERIFY(roughlyEqual(data.Y, 0));
  }

  // Both range ends count as inside, and NaN is outside.
  void rangeEdgesBelongToThePlot() {
    TChartPanel panel;
    OnePixelPerUnit(panel);
    QVERIFY(panel.InDataRange(189, 135));
    QVERIFY(panel.InDataRange(0, 0));
    QVERIFY(!panel.InDataRange(189.001, 1));
    QVERIFY(panel.InPlotArea(229, 159));
    QVERIFY(panel.InPlotArea(40, 25));
    QVERIFY(!panel.InPlotArea(230, 100));
    QVERIFY(!panel.InDataRange(std::nan(""), 1));
  }

  // SetRange alone keeps the old XFactor. CalcLayout then gives 189 / 378 = 0.5.
  void factorsChangeOnlyInCalcLayout() {
    TChartPanel panel;
    OnePixelPerUnit(panel);
    panel.SetRange(0, 378, 0, 135);
    QCOMPARE(panel.XFactor, 1.0L);
    panel.CalcLayout();
    QCOMPARE(panel.XFactor, 0.5L);
  }

  // The scaled span is zero, so the factor becomes the plot width in pixels per unit.
  void equalScaledEndsGiveOnePixelPerUnit() {
    TChartPanel panel;
    panel.SetScaleType(stlnXY);
    panel.SetRange(-1, -5, 1, 10);  // both ends non-positive: both scaled -2
    panel.CalcLayout();
    QCOMPARE(panel.XFactor, static_cast<long double>(panel.PlotWidth));
  }

  // Margins 125 + 124 take up all of DrawWidth 249, leaving no plot, and PixelToData returns 0.
  void pixelToDataOnEmptyPlotIsZero() {
    TChartPanel panel;
    panel.LeftMargin = 125;
    panel.RightMargin = 124;
    panel.Rebuild();
    QCOMPARE(panel.PlotWidth, 0);
    QCOMPARE(panel.PixelToData(10, 100).X, 0.0);
  }

  // 31.6227766 is 10^1.5, the middle of the scaled range 0 to 3. The round trip allows 2 units of
  // error because pixels are whole numbers.
  void logCursorIsTenToTheScaledValue() {
    TChartPanel panel;
    panel.SetScaleType(stlnXlnY);
    panel.SetRange(1, 1000, 1, 1000);
    panel.Rebuild();
    const QPoint middle = panel.DataToPixel(31.6227766, 31.6227766);
    const TRealPoint data = panel.PixelToData(middle.x(), middle.y());
    QVERIFY(roughlyEqual(data.X, 31.6227766, 2));
    QVERIFY(roughlyEqual(panel.PixelToData(panel.PlotRect.Right, 0).X, 1000, 1e-6));
  }

  // Extreme values still give positive pixels. The NaN and infinity call only has to return.
  void wildDataGivesPixelsNearThePlot() {
    TChartPanel panel;
    OnePixelPerUnit(panel);
    const QPoint far = panel.DataToPixel(1e300, -1e300);
    QVERIFY(far.x() > 0 && far.x() <= 40 + 1000000);
    QVERIFY(far.y() > 0);
    panel.DataToPixel(std::nan(""), std::numeric_limits<double>::infinity());
  }
};

QTEST_MAIN(ChartLayoutTest)
#include "ChartLayoutTest.moc"
