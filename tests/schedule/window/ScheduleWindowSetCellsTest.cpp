// The cells of a row's fan set, system offset and load profile: edits that
// solve the row again, and texts the solve could not use refused.
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QStatusBar>
#include <QTableView>
#include <QUndoStack>
#include <QtTest>
#include <functional>
#include <optional>
#include <string>

#include "schedule/core/ProjectEnergy.h"
#include "schedule/core/RowSolve.h"
#include "selection/ReadingNumbers.h"
#include "tests/schedule/window/ScheduleWindowFixture.h"

using namespace tarvex;

// Each test opens a fresh window on a sample project written by the fixture, so edits in one test
// never carry into the next.
class ScheduleWindowSetCellsTest : public ScheduleWindowFixture {
  Q_OBJECT

 private slots:
  void setOffsetAndLoadProfileAreEditedAsUndoStepsThatSolveTheRow();
  // QtTest runs the test of the same name once for each row added here, handing it the typed text,
  // the column it goes into and the status message that refusal must show.
  void setCellsRefuseWhatTheSolveCannotUse_data();
  void setCellsRefuseWhatTheSolveCannotUse();
};

// Each edit one undo step; the row solved again for its set, the status bar's
// sum following.
void ScheduleWindowSetCellsTest::setOffsetAndLoadProfileAreEditedAsUndoStepsThatSolveTheRow() {
  const auto window = Open(WriteSample("set.tarvex"));
  QTableView* table = window->Table();
  TScheduleDocument* document = window->Document();
  QUndoStack* stack = document->UndoStack();
  const std::string folder = (catalogues_.path() + "/").toStdString();
  // Solves row 0 directly from the catalogue folder and the project's settings, so the energy cell
  // is checked against a solve of its own rather than against what the window kept; it gives an
  // empty string when the solve yields no annual energy.
  const auto solvedEnergy = [&] {
    const TRowResult solved = SolveRow(document->Row(0), folder, document->Project().Settings);
    const std::optional<double> energy = RowAnnualEnergy(solved);
    return energy ? QString::fromStdString(EnergyReading(*energy)) : QString();
  };
  // The row runs by the project's profile, shown as inherited.
  const QModelIndex profile = table->model()->index(0, colProfile);
  // The row has no profile of its own, so the cell shows the project's and marks it as inherited
  // in italics.
  QCOMPARE(profile.data().toString(), QStringLiteral("100:876,75:2628,50:3504,30:1752"));
  QVERIFY(profile.data(Qt::FontRole).value<QFont>().italic());
  QVERIFY(!CellText(*window, 0, colEnergy).isEmpty());
  QCOMPARE(CellText(*window, 0, colEnergy), solvedEnergy());
  QCOMPARE(ShownProjectEnergy(*window), ProjectEnergyOf(*document));

  TScheduleRow expected = document->Row(0);
  // Each edit pairs the text typed, the field named in the undo text, and the change applied to
  // the expected row; the changes accumulate, so each check compares against every edit made so
  // far.
  const struct {
    int column;
    QString typed;
    QString field;
    std::function<void(TScheduleRow&)> change;
  } edits[] = {
      {colFans, QStringLiteral("2+1"), QStringLiteral("fans"),
       [](TScheduleRow& row) { row.Set = {2, TArrangement::Parallel, true}; }},
      {colOffset, QStringLiteral("150"), QStringLiteral("offset"), [](TScheduleRow& row) { row.Offset = 150; }},
      {colProfile, QStringLiteral("100:4000, 50:4000"), QStringLiteral("load profile"),
       [](TScheduleRow& row) { row.Profile = TLoadProfile{{100, 4000}, {50, 4000}}; }},
      {colArrangement, QStringLiteral("S"), QStringLiteral("arrangement"),
       [](TScheduleRow& row) { row.Set.Arrangement = TArrangement::Series; }},
  };
  QStringList energies{CellText(*window, 0, colEnergy)};
  for (const auto& edit : edits) {
    // The arrangement cell opens a list box rather than a line editor, so it is driven by a typed
    // letter and Return.
    if (edit.column == colArrangement) {
      // A letter typed on the cell picks the arrangement in its list.
      ClickCell(table, 0, colArrangement);
      QTest::keyClicks(table, edit.typed);
      auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
      QVERIFY(box);
      QTest::keyClick(box, Qt::Key_Return);
      // The row is checked only after focus has left the list box, once the editor has closed and
      // committed its choice.
      QTRY_VERIFY(!qobject_cast<QComboBox*>(QApplication::focusWidget()));
    } else {
      QVERIFY(TypeIntoCell(table, 0, edit.column, edit.typed));
    }
    edit.change(expected);
    QCOMPARE(document->Row(0), expected);
    QCOMPARE(stack->undoText(), QStringLiteral("Edit %1 of AHU-1").arg(edit.field));
    QCOMPARE(CellText(*window, 0, colEnergy), solvedEnergy());
    QCOMPARE(ShownProjectEnergy(*window), ProjectEnergyOf(*document));
    energies << CellText(*window, 0, colEnergy);
  }
  QCOMPARE(stack->count(), 4);
  // removeDuplicates returns how many entries it dropped; 0 means all five energies differ: the
  // first one plus one after each of the four edits.
  QCOMPARE(energies.removeDuplicates(), 0);  // every edit solved the row again
  QCOMPARE(CellText(*window, 0, colFans), QStringLiteral("2+1"));
  QCOMPARE(CellText(*window, 0, colArrangement), QStringLiteral("Series"));
  QCOMPARE(CellText(*window, 0, colOffset), QStringLiteral("150"));
  QCOMPARE(profile.data().toString(), QStringLiteral("100:4000,50:4000"));
  // Once the row has a profile of its own, the italics of the inherited profile are gone.
  QVERIFY(!profile.data(Qt::FontRole).value<QFont>().italic());

  // Focus may still sit with the table after the list box closes, so the window is activated again
  // before the undo keys are sent to it.
  QVERIFY(Reactivate(window.get()));
  // Four undos take the row back to the sample exactly, and the energy back to the first figure
  // recorded.
  for (int step = 0; step < 4; ++step) QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(document->Project(), SampleProject());
  QCOMPARE(CellText(*window, 0, colEnergy), energies.first());
  QCOMPARE(ShownProjectEnergy(*window), ProjectEnergyOf(*document));
  for (int step = 0; step < 4; ++step) QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(document->Row(0), expected);
  QCOMPARE(CellText(*window, 0, colEnergy), energies.last());
  answer_ = QStringLiteral("Discard");
}

void ScheduleWindowSetCellsTest::setCellsRefuseWhatTheSolveCannotUse_data() {
  QTest::addColumn<int>("column");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  const QString fans = QStringLiteral("Fans must be a count from 1 to 8, with +1 for a spare: 2 or 2+1.");
  // The message names row 0's duty pressure, 480 Pa, so the row typing 481 lies one pascal above
  // that bound.
  const QString offset = QStringLiteral("System offset must be a number from 0 to the duty pressure, 480 Pa");
  QTest::newRow("nine fans") << int(colFans) << QStringLiteral("9") << fans;
  QTest::newRow("two spares") << int(colFans) << QStringLiteral("2+2") << fans;
  QTest::newRow("offset below 0") << int(colOffset) << QStringLiteral("-1") << offset;
  QTest::newRow("offset above the pressure") << int(colOffset) << QStringLiteral("481") << offset;
  QTest::newRow("offset no number") << int(colOffset) << QStringLiteral("high")
                                    << QStringLiteral("Offset: 'high' is not a number.");
  // A year has 365 × 24 = 8760 hours, so a single step of 9000 hours is over by 240.
  QTest::newRow("profile of more hours than a year")
      << int(colProfile) << QStringLiteral("100:9000")
      << QStringLiteral("Load profile: 9000 hours are more than a year's 8760");
}

void ScheduleWindowSetCellsTest::setCellsRefuseWhatTheSolveCannotUse() {
  QFETCH(int, column);
  QFETCH(QString, typed);
  QFETCH(QString, message);
  const auto window = Open(WriteSample("refuse-set.tarvex"));
  QTableView* table = window->Table();
  // When the text is refused, the editor stays open, the edit is not committed, and TypeIntoCell
  // returns false.
  QVERIFY(!TypeIntoCell(table, 0, column, typed));  // the editor stays open
  QCOMPARE(window->statusBar()->currentMessage(), message);
  // Escape drops the refused text; the wait lets the editor close before the checks that the
  // project is unchanged and that no undo step was pushed.
  QTest::keyClick(CellEditor(table), Qt::Key_Escape);
  QVERIFY(QTest::qWaitFor([table] { return !CellEditor(table); }));
  QCOMPARE(window->Document()->Project(), SampleProject());
  QCOMPARE(window->Document()->UndoStack()->count(), 0);
}

// Q_OBJECT sits in this .cpp file, so the moc output included below is needed; the generated main
// runs every private slot in turn.
QTEST_MAIN(ScheduleWindowSetCellsTest)
#include "ScheduleWindowSetCellsTest.moc"
