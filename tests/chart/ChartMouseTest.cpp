// Mouse handling of the real widget, driven by Qt Test events.
#include <QClipboard>
#include <QtTest>

#include "ChartTestSupport.h"
#include "chart/ChartPanel.h"

using namespace tarvex;
using tarvex::test::MakePlain;
using tarvex::test::roughlyEqual;

// Each slot gets a fresh 300×250 plain panel with one movable blue square of size 6 and a white
// fill at data point (5, 5), shown and rebuilt before any synthetic mouse event arrives.
class ChartMouseTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TChartPanel> panel_;
  // Non-owning pointer into panel_'s free points, valid only while panel_ still holds that point.
  TChartPoint* point_ = nullptr;

  // Tests aim at data coordinates through the panel's own mapping, so they do not depend on where
  // the plot area falls inside the widget.
  QPoint PixelOf(double x, double y) const { return panel_->DataToPixel(x, y); }

 private slots:
  // Qt Test calls this before every slot; waiting for the window to be exposed before Rebuild lets
  // hit tests and pixel reads work on a visible, drawn widget.
  void init() {
    panel_ = std::make_unique<TChartPanel>();
    MakePlain(*panel_, 300, 250);
    point_ = panel_->AddPoint(clBlue, msSquare, 5, 5, 6, {}, nullptr);
    point_->SetColors(clBlue, clWhite, psSolid, 1, true);
    panel_->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
    panel_->Rebuild();
  }

  // Runs after every slot, so point_ is stale until the next init replaces it.
  void cleanup() { panel_.reset(); }

  // Hovering over a movable point shows the pointing hand, pressing selects it and starts a drag,
  // moving sets the point to the panel's cursor coordinates, and releasing ends the drag but keeps
  // the selection and restores the arrow.
  void pressOnMovablePointSelectsAndDragsIt() {
    QTest::mouseMove(panel_.get(), PixelOf(5, 5));
    QCOMPARE(panel_->cursor().shape(), Qt::PointingHandCursor);
    QTest::mousePress(panel_.get(), Qt::LeftButton, {}, PixelOf(5, 5));
    QCOMPARE(panel_->SelectedPoint, point_);
    QVERIFY(panel_->Dragging);
    const QPoint target = PixelOf(7, 3);
    QTest::mouseMove(panel_.get(), target);
    QCOMPARE(point_->X, panel_->CursorX);
    QCOMPARE(point_->Y, panel_->CursorY);
    QVERIFY(roughlyEqual(point_->X, 7, 0.05));
    // With marker size 6 the outline lies three pixels left of the centre, so blue there shows the
    // square redrawn at its new place and grid colour there shows the old image erased.
    QCOMPARE(panel_->Surface.Pixel(target.x() - 3, target.y()), clBlue);
    const QPoint old = PixelOf(5, 5);
    QCOMPARE(panel_->Surface.Pixel(old.x() - 3, old.y()), panel_->GridColor());
    QTest::mouseRelease(panel_.get(), Qt::LeftButton, {}, target);
    QVERIFY(!panel_->Dragging);
    QCOMPARE(panel_->SelectedPoint, point_);
    QCOMPARE(panel_->cursor().shape(), Qt::ArrowCursor);
  }

  // The handler refuses the first move: it is asked exactly once, the drag ends at once and the
  // point keeps its original X; a later move leaves the point where it was.
  void refusedMoveEndsTheDrag() {
    int asked = 0;
    panel_->OnAllowPointMove = [&](TChartPanel&, TShiftState, int, int, bool& allow) {
      ++asked;
      allow = false;
    };
    QTest::mousePress(panel_.get(), Qt::LeftButton, {}, PixelOf(5, 5));
    QTest::mouseMove(panel_.get(), PixelOf(8, 8));
    QCOMPARE(asked, 1);
    QVERIFY(!panel_->Dragging);
    QCOMPARE(point_->X, 5.0);
    QTest::mouseMove(panel_.get(), PixelOf(2, 2));
    QCOMPARE(point_->X, 5.0);
    QTest::mouseRelease(panel_.get(), Qt::LeftButton, {}, PixelOf(2, 2));
  }

  // The handler deletes the very point being dragged; the panel must then end the drag and drop
  // PickedPoint, and the following move and release must not touch the removed point.
  void clearingTheSeriesWhileAskedToMoveEndsTheDrag() {
    panel_->OnAllowPointMove = [](TChartPanel& sender, TShiftState, int, int, bool&) { sender.ClearSeries(); };
    QTest::mousePress(panel_.get(), Qt::LeftButton, {}, PixelOf(5, 5));
    QVERIFY(panel_->Dragging);
    QTest::mouseMove(panel_.get(), PixelOf(7, 7));
    QVERIFY(!panel_->Dragging);
    QVERIFY(panel_->FreePoints.empty());
    QCOMPARE(panel_->PickedPoint, nullptr);
    QTest::mouseMove(panel_.get(), PixelOf(8, 8));
    QTest::mouseRelease(panel_.get(), Qt::LeftButton, {}, PixelOf(8, 8));
    QVERIFY(!panel_->Dragging);
  }

  // Pixel (5, 5) of the widget lies outside the plot, so that move neither moves the point nor
  // calls OnMouseMove, yet the drag stays on and resumes once the cursor re-enters the plot.
  void movingOutsideThePlotDuringADragChangesNothing() {
    int moves = 0;
    panel_->OnMouseMove = [&](TChartPanel&, TShiftState, int, int) { ++moves; };
    QTest::mousePress(panel_.get(), Qt::LeftButton, {}, PixelOf(5, 5));
    QTest::mouseMove(panel_.get(), QPoint(5, 5));
    QCOMPARE(point_->X, 5.0);
    QCOMPARE(point_->Y, 5.0);
    QCOMPARE(moves, 0);
    QVERIFY(panel_->Dragging);
    QTest::mouseMove(panel_.get(), PixelOf(6, 6));
    QCOMPARE(moves, 1);
    QVERIFY(roughlyEqual(point_->X, 6, 0.05));
    QTest::mouseRelease(panel_.get(), Qt::LeftButton, {}, PixelOf(6, 6));
  }

  // OnMouseDown runs before the cursor coordinates are updated to the press position, so it sees
  // the values from the last move; after the press they are about 8.
  void mouseDownSeesThePositionOfTheLastMove() {
    TRealPoint seen;
    panel_->OnMouseDown = [&](TChartPanel& sender, Qt::MouseButton, TShiftState, int, int) {
      seen = RealPoint(sender.CursorX, sender.CursorY);
    };
    QTest::mouseMove(panel_.get(), PixelOf(2, 3));
    const TRealPoint moved = RealPoint(panel_->CursorX, panel_->CursorY);
    QTest::mousePress(panel_.get(), Qt::LeftButton, Qt::ControlModifier, PixelOf(8, 8));
    QCOMPARE(seen.X, moved.X);
    QCOMPARE(seen.Y, moved.Y);
    QVERIFY(roughlyEqual(panel_->CursorX, 8, 0.05));
    QTest::mouseRelease(panel_.get(), Qt::LeftButton, Qt::ControlModifier, PixelOf(8, 8));
  }

  // A point with Movable false is ignored by hover and press: the cursor stays an arrow, no drag
  // starts and the surface is pixel for pixel unchanged.
  void pointsThatAreNotMovableAreNeverPicked() {
    point_->Movable = false;
    const QImage before = panel_->Surface.Image().copy();
    QTest::mouseMove(panel_.get(), PixelOf(5, 5));
    QCOMPARE(panel_->cursor().shape(), Qt::ArrowCursor);
    QTest::mousePress(panel_.get(), Qt::RightButton, {}, PixelOf(5, 5));
    QVERIFY(!panel_->Dragging);
    QTest::mouseRelease(panel_.get(), Qt::RightButton, {}, PixelOf(5, 5));
    QCOMPARE(panel_->Surface.Image(), before);
  }

  // With both formats set, the readout is the bracketed pair, and outside the plot it is "[]". An
  // empty X format falls back to two decimals, as in the worked call: X 0.5 gives "0.50" while Y 1
  // with "%0.1f" gives "1.0".
  void readoutShowsThePositionInBrackets() {
    panel_->ShowXYPos = true;
    panel_->ShowXPosFmt = panel_->ShowYPosFmt = "%0.1f";
    QTest::mouseMove(panel_.get(), PixelOf(1.2, 3.4));
    QCOMPARE(QString::fromStdString(panel_->ReadoutText), QString("[1.2, 3.4]"));
    QTest::mouseMove(panel_.get(), QPoint(2, 2));
    QCOMPARE(QString::fromStdString(panel_->ReadoutText), QString("[]"));
    panel_->ShowXPosFmt.clear();
    panel_->CursorX = 0.5;
    panel_->CursorY = 1;
    QCOMPARE(QString::fromStdString(panel_->FormatXYPos("", "%0.1f")), QString("0.50, 1.0"));
  }

  // Setting handled in OnContextPopup makes the panel accept the context menu event.
  void contextPopupCanBeHandled() {
    bool asked = false;
    panel_->OnContextPopup = [&](TChartPanel& sender, QPoint, bool& handled) {
      sender.CopyToClipboard();
      asked = handled = true;
    };
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), panel_->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(panel_.get(), &event);
    QVERIFY(asked);
    QVERIFY(event.isAccepted());
  }

  // The clipboard receives the whole drawing area at DrawWidth by DrawHeight, with the same pixel
  // at the marker centre as the live surface.
  void copyToClipboardPutsTheDrawnPicture() {
    panel_->CopyToClipboard();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(panel_->DrawWidth, panel_->DrawHeight));
    const QPoint centre = PixelOf(5, 5);
    QCOMPARE(copied.pixel(centre), panel_->Surface.Image().pixel(centre));
  }
};

// Supplies main for this test object; the moc include follows because the Q_OBJECT class lives in
// this file.
QTEST_MAIN(ChartMouseTest)
#include "ChartMouseTest.moc"
