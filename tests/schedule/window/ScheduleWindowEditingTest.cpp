// Typing into the schedule's cells: every edit an undo step that solves the row
// again, texts a cell refuses, units, and the keys that move between cells.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QUndoStack>
#include <QtTest>
#include <string>
#include <utility>

#include "schedule/datasheet/PowerEfficiencyChart.h"
#include "tests/schedule/window/ScheduleWindowFixture.h"

using namespace tarvex;

// Each slot opens a sample project through the fixture, then types into cells or presses keys, and
// checks the document, the shown text and the undo stack.
class ScheduleWindowEditingTest : public ScheduleWindowFixture {
  Q_OBJECT

 private slots:
  void editingAFlowSolvesTheRowAgainAndUndoRedoSwapIt();
  void editsOfOneCellMergeIntoOneStep();
  void textThatIsNoNumberKeepsTheEditorOpen();
  void airIsTypedAsConditions();
  void flowUnitsShowAndTakeLitresPerSecond();
  void enterAndTabMoveTheCurrentCellAsInASpreadsheet();
  void tagColumnStaysInViewScrolledRight();
  void quantityLocationAndCategoryAreEditedAsUndoSteps();
};

// AHU-1 runs its design duty within its limits, but not the default
// profile's lowest steps: "Ready, see warnings".
void ScheduleWindowEditingTest::editingAFlowSolvesTheRowAgainAndUndoRedoSwapIt() {
  const auto window = Open(WriteSample("edit.tarvex"));
  QTableView* table = window->Table();
  QCOMPARE(CellText(*window, 0, colStatus), QStringLiteral("Ready, see warnings"));
  const QString speed = CellText(*window, 0, colSpeed);
  const QString power = CellText(*window, 0, colPower);

  // TypeIntoCell returns whether the editor accepted the text.
  QVERIFY(TypeIntoCell(table, 0, colFlow, QStringLiteral("1.4")));
  QCOMPARE(window->Document()->Row(0).Flow, 1.4);
  // Flow is shown in m³/s with three decimals.
  QCOMPARE(CellText(*window, 0, colFlow), QStringLiteral("1.400"));
  QVERIFY(CellText(*window, 0, colSpeed) != speed);
  QVERIFY(CellText(*window, 0, colPower) != power);
  QCOMPARE(window->Document()->UndoStack()->undoText(), QStringLiteral("Edit flow of AHU-1"));
  QVERIFY(window->isWindowModified());

  // Undo restores the earlier shown speed and power, and returning to the saved state clears the
  // window's modified mark.
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(CellText(*window, 0, colFlow), QStringLiteral("1.000"));
  QCOMPARE(CellText(*window, 0, colSpeed), speed);
  QCOMPARE(CellText(*window, 0, colPower), power);
  QVERIFY(!window->isWindowModified());

  QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(window->Document()->Row(0).Flow, 1.4);
  QVERIFY(CellText(*window, 0, colSpeed) != speed);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  // Ctrl+Shift+Z redoes as Ctrl+Y does.
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(window->Document()->Row(0).Flow, 1.4);
}

void ScheduleWindowEditingTest::editsOfOneCellMergeIntoOneStep() {
  const auto window = Open(WriteSample("merge.tarvex"));
  QTableView* table = window->Table();
  QUndoStack* stack = window->Document()->UndoStack();
  QVERIFY(TypeIntoCell(table, 1, colPressure, QStringLiteral("650")));
  // A second edit of the same cell merges into the first step, so the count stays at 1.
  QVERIFY(TypeIntoCell(table, 1, colPressure, QStringLiteral("700")));
  QCOMPARE(stack->count(), 1);
  QVERIFY(TypeIntoCell(table, 1, colFlow, QStringLiteral("2.5")));
  QCOMPARE(stack->count(), 2);
  // Two undos, one for the flow step and one for the merged pressure step, give back the sample's
  // row 1 exactly.
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window->Document()->Row(1), SampleProject().Rows[1]);
  // Edits that come back to where they started leave no step behind.
  QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
  // Redo reapplies the pressure step at 700. Typing 600 brings the pressure back to the sample's
  // value, so that step goes away. The flow step above it went too, because a new edit drops the
  // redo steps, and the count falls to 0.
  QVERIFY(TypeIntoCell(table, 1, colPressure, QStringLiteral("600")));
  QCOMPARE(stack->count(), 0);
  QVERIFY(!window->isWindowModified());
}

void ScheduleWindowEditingTest::textThatIsNoNumberKeepsTheEditorOpen() {
  const auto window = Open(WriteSample("refuse.tarvex"));
  QTableView* table = window->Table();
  // Read in the language's number format: in English "1,5" is no number.
  const std::pair<QString, QString> cases[] = {
      {QStringLiteral("abc"), QStringLiteral("Flow: 'abc' is not a number.")},
      {QStringLiteral("-1"), QString::fromUtf8("Flow (m³/s) must be a number from 1e-09 to 10000, not -1")},
      {QStringLiteral("0"), QString::fromUtf8("Flow (m³/s) must be a number from 1e-09 to 10000, not 0")},
      {QStringLiteral("1e300"), QString::fromUtf8("Flow (m³/s) must be a number from 1e-09 to 10000, not 1E300")},
      {QStringLiteral("1,5"), QStringLiteral("Flow: '1,5' is not a number with a decimal point and commas between "
                                             "groups of three digits.")},
  };
  for (const auto& [text, message] : cases) {
    QLineEdit* editor = OpenEditor(table, 0, colFlow);
    QVERIFY(editor);
    // Ctrl+A selects the cell's current text so that the typed text replaces it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The same editor is still open and keeps the refused text, and the reason appears in the
    // status bar.
    QCOMPARE(CellEditor(table), editor);
    QCOMPARE(editor->text(), text);
    QCOMPARE(window->statusBar()->currentMessage(), message);
    // Escape closes the editor without applying the text; QTRY waits until it is gone.
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!CellEditor(table));
  }
  // No refused text reached the row, and none left an undo step.
  QCOMPARE(window->Document()->Row(0), SampleProject().Rows[0]);
  QCOMPARE(window->Document()->UndoStack()->count(), 0);
}

void ScheduleWindowEditingTest::airIsTypedAsConditions() {
  const auto window = Open(WriteSample("air.tarvex"));
  const QString power = CellText(*window, 0, colPower);
  QVERIFY(TypeIntoCell(window->Table(), 0, colAir, QStringLiteral("35 C, 1500 m, 40 %")));
  const TRowAir& air = window->Document()->Row(0).Air;
  QCOMPARE(air.Kind, TAirKind::Conditions);
  QCOMPARE(air.Temperature, 35.0);
  QCOMPARE(air.Altitude, 1500.0);
  QCOMPARE(air.Humidity, 40.0);
  // The parsed conditions are shown back with a degree sign, and the tooltip gives the air density
  // they imply.
  QCOMPARE(CellText(*window, 0, colAir), QString::fromUtf8("35 °C, 1500 m, 40 %"));
  const QString tip = window->Table()->model()->index(0, colAir).data(Qt::ToolTipRole).toString();
  QVERIFY2(tip.contains(QString::fromUtf8("kg/m³")), qPrintable(tip));
  // Thinner air needs less shaft power at the same duty.
  QVERIFY(CellText(*window, 0, colPower) != power);
}

void ScheduleWindowEditingTest::flowUnitsShowAndTakeLitresPerSecond() {
  const auto window = Open(WriteSample("units.tarvex"));
  QTableView* table = window->Table();
  QCOMPARE(table->model()->headerData(colFlow, Qt::Horizontal).toString(), QString::fromUtf8("Flow\n(m³/s)"));
  ChooseUnitFromHeader(table, colFlow, QStringLiteral("l/s"));
  QCOMPARE(table->model()->headerData(colFlow, Qt::Horizontal).toString(), QStringLiteral("Flow\n(l/s)"));
  // 1.000 m³/s is shown as 1000 l/s; the project stores the chosen unit as the number 3.
  QCOMPARE(CellText(*window, 0, colFlow), QStringLiteral("1000"));
  QCOMPARE(window->Document()->Project().FlowUnits, 3);
  // The operating point is in the project's units too.
  QCOMPARE(table->model()->headerData(colOperatingFlow, Qt::Horizontal).toString(),
           QStringLiteral("Operating\nflow\n(l/s)"));
  const TDutyPoint& point = window->Document()->Result(0).Point;
  // The operating flow is kept in m³/s, so it is shown times 1000 and rounded.
  QCOMPARE(CellText(*window, 0, colOperatingFlow), QString::number(qRound(point.DutyFlow * 1000)));
  // So is the chart of the current row, redrawn as the unit changes.
  const auto* power = dynamic_cast<TPowerEfficiencyChart*>(window->findChild<QWidget*>(QStringLiteral("powerChart")));
  QVERIFY(power);
  QCOMPARE(power->Data().FlowUnit, std::string("l/s"));

  QVERIFY(TypeIntoCell(table, 0, colFlow, QStringLiteral("1250")));
  // 1250 typed in l/s is stored as 1.25 m³/s.
  QCOMPARE(window->Document()->Row(0).Flow, 1.25);
  QCOMPARE(CellText(*window, 0, colFlow), QStringLiteral("1250"));

  ChooseUnitFromHeader(table, colPressure, QStringLiteral("kPa"));
  // In kPa the row's pressure reads 0.480 with three decimals.
  QCOMPARE(CellText(*window, 0, colPressure), QStringLiteral("0.480"));

  // The units are undo steps like any edit.
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(CellText(*window, 0, colFlow), QStringLiteral("1000"));
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(CellText(*window, 0, colFlow), QStringLiteral("1.000"));
  QCOMPARE(window->Document()->Project().FlowUnits, 0);
}

void ScheduleWindowEditingTest::enterAndTabMoveTheCurrentCellAsInASpreadsheet() {
  const auto window = Open(WriteSample("moves.tarvex"));
  QTableView* table = window->Table();
  struct Move {
    int row, column;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int toRow, toColumn;
  };
  // Tab stops at the last typed column and then wraps to the next row's tag, Backtab goes back
  // across rows, and Return or Enter moves down except on the last row.
  const Move moves[] = {
      {0, colTag, Qt::Key_Tab, {}, 0, colQuantity},
      {0, colProfile, Qt::Key_Tab, {}, 1, colTag},  // past the last typed column to the next row
      {1, colTag, Qt::Key_Backtab, Qt::ShiftModifier, 0, colProfile},
      {1, colCatalogue, Qt::Key_Tab, {}, 2, colTag},  // from a result cell too
      {0, colFlow, Qt::Key_Return, {}, 1, colFlow},
      {2, colFlow, Qt::Key_Enter, Qt::KeypadModifier, 2, colFlow},  // the last row: Enter stays
  };
  for (const Move& move : moves) {
    ClickCell(table, move.row, move.column);
    PressKey(move.key, move.modifiers);
    QCOMPARE(table->currentIndex(), table->model()->index(move.toRow, move.toColumn));
  }
  // A text typed and Enter: taken, the cell below current; Tab: taken, the
  // next column current and not open.
  ClickCell(table, 0, colPressure);
  // Text typed on a current cell that is not being edited opens its editor with that text.
  TypeKeys(QStringLiteral("550"));
  PressKey(Qt::Key_Return);
  QCOMPARE(window->Document()->Row(0).Pressure, 550.0);
  QCOMPARE(table->currentIndex(), table->model()->index(1, colPressure));
  TypeKeys(QStringLiteral("620"));
  PressKey(Qt::Key_Tab);
  QCOMPARE(window->Document()->Row(1).Pressure, 620.0);
  // Tab commits 620 and moves to the air column, the next one, and leaves its editor closed.
  QCOMPARE(table->currentIndex(), table->model()->index(1, colAir));
  QVERIFY(!CellEditor(table));
  answer_ = QStringLiteral("Discard");
}

void ScheduleWindowEditingTest::tagColumnStaysInViewScrolledRight() {
  const auto window = Open(WriteSample("frozen.tarvex"));
  TScheduleTableView* table = window->Table();
  ClickCell(table, 0, colService);
  // End moves to the last column, which scrolls the table right.
  PressKey(Qt::Key_End);  // the last column
  const int scrolled = table->horizontalScrollBar()->value();
  QVERIFY(scrolled > 0);
  // The tag shows at the left, where a click reaches it, and is edited there.
  QTableView* frozen = table->FrozenColumn();
  // The centre of row 1's tag in the frozen column, in table coordinates. childAt finds the frozen
  // viewport there, so the frozen column covers the scrolled cells.
  const QPoint tag = frozen->viewport()->mapTo(table, frozen->visualRect(frozen->model()->index(1, colTag)).center());
  QCOMPARE(table->childAt(tag), frozen->viewport());
  QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, frozen->viewport()->mapFrom(table, tag));
  QCOMPARE(table->currentIndex(), table->model()->index(1, colTag));
  // Clicking the frozen tag must not scroll the table back to the left.
  QCOMPARE(table->horizontalScrollBar()->value(), scrolled);
  TypeKeys(QStringLiteral("AHU-20"));
  QLineEdit* editor = CellEditor(table);
  QVERIFY(editor && editor->isVisible());
  // The editor opens inside the frozen column, where the tag is shown.
  QVERIFY(frozen->viewport()->rect().contains(editor->geometry()));
  PressKey(Qt::Key_Return);
  QCOMPARE(window->Document()->Row(1).Tag, "AHU-20");
  QCOMPARE(table->horizontalScrollBar()->value(), scrolled);
  answer_ = QStringLiteral("Discard");
}

void ScheduleWindowEditingTest::quantityLocationAndCategoryAreEditedAsUndoSteps() {
  const auto window = Open(WriteSample("extras.tarvex"));
  QTableView* table = window->Table();
  QUndoStack* stack = window->Document()->UndoStack();
  QCOMPARE(CellText(*window, 0, colQuantity), QStringLiteral("1"));
  QCOMPARE(CellText(*window, 0, colCategory), QStringLiteral("D"));
  // Texts a quantity cell refuses keep its editor open.
  for (const char* refused : {"0", "2.5", "two"}) {
    // 0, a fraction and a word are each refused as quantities. Escape then closes the editor, and
    // the test waits until it has gone.
    QVERIFY(!TypeIntoCell(table, 0, colQuantity, refused));
    QTest::keyClick(CellEditor(table), Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([table] { return !CellEditor(table); }));
  }
  QCOMPARE(stack->count(), 0);
  QVERIFY(TypeIntoCell(table, 0, colQuantity, QStringLiteral("4")));
  QVERIFY(TypeIntoCell(table, 0, colLocation, QStringLiteral("Roof, grid C/4")));
  QCOMPARE(window->Document()->Row(0).Quantity, 4);
  QCOMPARE(CellText(*window, 0, colLocation), QStringLiteral("Roof, grid C/4"));

  // A letter typed on a category cell picks that category.
  ClickCell(table, 1, colCategory);
  // A letter on a category cell opens a combo box editor at that category, and the box takes the
  // focus.
  QTest::keyClick(table, Qt::Key_A);
  auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
  QVERIFY(box);
  QTest::keyClick(box, Qt::Key_Return);
  // QTRY_COMPARE waits because the category is committed after Return, not during the key click.
  QTRY_COMPARE(window->Document()->Row(1).Category, TMeasurementCategory::A);
  QCOMPARE(CellText(*window, 1, colCategory), QStringLiteral("A"));
  // The quantity, the location and the category make three steps, the last of them named for
  // AHU-2.
  QCOMPARE(stack->count(), 3);
  QCOMPARE(stack->undoText(), QStringLiteral("Edit category of AHU-2"));

  QVERIFY(Reactivate(window.get()));
  // Three undos return the project to the sample.
  for (int step = 0; step < 3; ++step) QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window->Document()->Project(), SampleProject());
  answer_ = QStringLiteral("Discard");
}

QTEST_MAIN(ScheduleWindowEditingTest)
#include "ScheduleWindowEditingTest.moc"
