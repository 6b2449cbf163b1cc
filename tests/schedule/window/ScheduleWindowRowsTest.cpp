// Rows of the schedule added, deleted, duplicated and filled down, each an
// undo step, and a session of keys alone over all of them.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTableView>
#include <QUndoStack>
#include <QtTest>
#include <algorithm>
#include <string>
#include <vector>

#include "schedule/core/ProjectFile.h"
#include "tests/schedule/window/ScheduleWindowFixture.h"

using namespace tarvex;

class ScheduleWindowRowsTest : public ScheduleWindowFixture {
  Q_OBJECT

 private slots:
  void deleteRemovesTheSelectedRowsAndUndoPutsThemBack();
  void deleteInACellEditorDeletesNoRow();
  void insertAddsAFanBelowOrAboveTheCurrentRow();
  void keysFillTenRowsThenPasteFillDuplicateSortUndoAndSave();
  void fillDownCopiesTheValueNotItsRoundedText();
  void duplicatesGoBelowTheirRowsUnderFreeTags();
  void rowsThatWouldOutgrowAProjectFileAreRefused();
};

void ScheduleWindowRowsTest::deleteRemovesTheSelectedRowsAndUndoPutsThemBack() {
  const auto window = Open(WriteSample("delete.tarvex"));
  QTableView* table = window->Table();
  const std::vector<TRowResult> results = window->Document()->Results();
  ClickCell(table, 0, colModel);
  ClickCell(table, 2, colModel, Qt::ControlModifier);
  QTest::keyClick(table, Qt::Key_Delete);
  QCOMPARE(Tags(*window), std::vector<std::string>{"AHU-2"});
  QCOMPARE(window->Document()->UndoStack()->undoText(), QStringLiteral("Delete 2 rows"));

  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window->Document()->Project().Rows, SampleProject().Rows);
  QCOMPARE(window->Document()->Result(2).Point.DutySpeed, results[2].Point.DutySpeed);
  QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(Tags(*window), std::vector<std::string>{"AHU-2"});
}

void ScheduleWindowRowsTest::deleteInACellEditorDeletesNoRow() {
  const auto window = Open(WriteSample("delete-in-editor.tarvex"));
  QLineEdit* editor = OpenEditor(window->Table(), 1, colTag);
  QVERIFY(editor);
  QTest::keyClick(editor, Qt::Key_Home);
  QTest::keyClick(editor, Qt::Key_Delete);
  QCOMPARE(editor->text(), QStringLiteral("HU-2"));
  QCOMPARE(window->Document()->RowCount(), 3);
  QTest::keyClick(editor, Qt::Key_Return);
  QTRY_COMPARE(window->Document()->Row(1).Tag, "HU-2");
}

void ScheduleWindowRowsTest::insertAddsAFanBelowOrAboveTheCurrentRow() {
  const auto window = Open(WriteSample("add.tarvex"));
  ClickCell(window->Table(), 0, colModel);
  QTest::keyClick(window->Table(), Qt::Key_Insert);
  QCOMPARE(Tags(*window), (std::vector<std::string>{"AHU-1", "Fan 4", "AHU-2", "EF-1"}));
  // No duty to solve for until one is given.
  QCOMPARE(window->Document()->Result(1).Status, "No duty: enter the flow and static pressure");
  QCOMPARE(window->Table()->currentIndex(), window->Table()->model()->index(1, colTag));
  ChooseFromMenu(window.get(), QStringLiteral("Edit"), QStringLiteral("Insert row above"));
  QCOMPARE(Tags(*window), (std::vector<std::string>{"AHU-1", "Fan 5", "Fan 4", "AHU-2", "EF-1"}));
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window->Document()->Project().Rows, SampleProject().Rows);
}

// An engineer's session by keys and clicks alone: ten rows typed, twenty
// pasted from a spreadsheet in litres a second, a pressure filled down, a
// row duplicated, the rows sorted by power; every step undone one by one,
// redone, and saved in the project's order while the view is sorted.
void ScheduleWindowRowsTest::keysFillTenRowsThenPasteFillDuplicateSortUndoAndSave() {
  const auto window = Open();
  QTableView* table = window->Table();
  const TScheduleDocument& document = *window->Document();
  QUndoStack* stack = window->Document()->UndoStack();
  for (int row = 0; row < 10; ++row) {
    PressKey(Qt::Key_Insert);
    TypeKeys(QStringLiteral("SF-%1").arg(row + 1, 2, 10, QLatin1Char('0')));
    for (int tab = 0; tab < 4; ++tab) PressKey(Qt::Key_Tab);  // past Qty, Service and Location to Flow
    TypeKeys(QString::number(1.5 + row / 10.0));
    PressKey(Qt::Key_Tab);
    TypeKeys(QString::number(300 + 10 * row));
    PressKey(Qt::Key_Return);
  }
  QCOMPARE(document.RowCount(), 10);
  for (int row = 0; row < 10; ++row) {
    QCOMPARE(document.Row(row).Tag, QStringLiteral("SF-%1").arg(row + 1, 2, 10, QLatin1Char('0')).toStdString());
    QCOMPARE(document.Row(row).Flow, 1.5 + row / 10.0);
    QCOMPARE(document.Row(row).Pressure, 300.0 + 10 * row);
  }
  QCOMPARE(stack->index(), 40);  // each row: inserted, tag, flow, pressure

  ChooseUnitFromHeader(table, colFlow, QStringLiteral("l/s"));
  QString tsv = QStringLiteral("Tag\tQty\tService\tLocation\tFlow\tStatic pressure\r\n");
  for (int line = 0; line < 20; ++line)
    tsv += QStringLiteral("EF-%1\t1\tExtract\tRoof\t%2\t%3\r\n")
               .arg(line + 1, 2, 10, QLatin1Char('0'))
               .arg(500 + 50 * line)
               .arg(250 + 5 * line);
  QApplication::clipboard()->setText(tsv);
  PressKey(Qt::Key_Insert);  // the row the paste starts in
  PressKey(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(document.RowCount(), 30);
  QCOMPARE(document.Row(10).Tag, "EF-01");
  QCOMPARE(document.Row(29).Tag, "EF-20");
  QCOMPARE(document.Row(29).Flow, 1.45);
  QCOMPARE(document.Row(29).Pressure, 345.0);
  QCOMPARE(stack->undoText(), QStringLiteral("Paste 20 rows"));

  for (int tab = 0; tab < 5; ++tab) PressKey(Qt::Key_Tab);  // to the pressure of EF-01
  for (int row = 11; row < 30; ++row) PressKey(Qt::Key_Down, Qt::ShiftModifier);
  PressKey(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  for (int row = 10; row < 30; ++row) QCOMPARE(document.Row(row).Pressure, 250.0);
  QCOMPARE(stack->undoText(), QStringLiteral("Fill down"));

  PressKey(Qt::Key_Home, Qt::ControlModifier);  // back to the top
  ClickCell(table, 0, colService);
  PressKey(Qt::Key_D, Qt::ControlModifier);
  QCOMPARE(document.Row(1).Tag, "SF-01 (2)");
  QCOMPARE(document.RowCount(), 31);
  const std::vector<TScheduleRow> rows = document.Project().Rows;
  const int steps = stack->index();
  QCOMPARE(steps, 45);

  for (int right = colService; right < colPower; ++right) PressKey(Qt::Key_Right);
  ClickHeader(table, colPower);
  // Whether the powers the view shows rise (or fall) down the table.
  const auto powersSorted = [table](bool rising) {
    QList<double> figures;
    for (const QString& text : ColumnTexts(table, colPower))
      if (!text.isEmpty()) figures << text.toDouble();
    if (!rising) std::reverse(figures.begin(), figures.end());
    return figures.size() > 20 && std::is_sorted(figures.begin(), figures.end());
  };
  QVERIFY(powersSorted(true));
  QCOMPARE(document.Project().Rows, rows);
  QVERIFY(ColumnTexts(table, colTag).front().startsWith(QStringLiteral("EF-")));

  // Undone step by step in the sorted view, then redone.
  for (int step = steps; step > 0; --step) {
    QCOMPARE(stack->index(), step);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    if (step == steps) QCOMPARE(document.RowCount(), 30);
    if (step == steps - 1) QCOMPARE(document.Row(29).Pressure, 345.0);
    if (step == steps - 2) QCOMPARE(document.RowCount(), 11);
  }
  QCOMPARE(document.RowCount(), 0);
  QVERIFY(!window->isWindowModified());
  for (int step = 0; step < steps; ++step) QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(document.Project().Rows, rows);
  QVERIFY(powersSorted(true));

  fileName_ = QStringLiteral("sheet");
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(ReadProject((home_.path() + "/Documents/sheet.tarvex").toStdString()).Rows, rows);
  // A second click reverses the view's order, a third gives the project's back.
  ClickHeader(table, colPower);
  QVERIFY(powersSorted(false));
  ClickHeader(table, colPower);
  QCOMPARE(ColumnTexts(table, colTag).front(), QStringLiteral("SF-01"));
  QCOMPARE(ColumnTexts(table, colTag).at(1), QStringLiteral("SF-01 (2)"));
}

// A flow shown in cfm once went down as its six-figure text: 3.2 m³/s came
// back as 3.2000003.
void ScheduleWindowRowsTest::fillDownCopiesTheValueNotItsRoundedText() {
  const auto window = Open(WriteSample("fill.tarvex"));
  const TScheduleDocument& document = *window->Document();
  QTableView* table = window->Table();
  ChooseUnitFromHeader(table, colFlow, QStringLiteral("cfm"));
  TScheduleRow top = document.Row(0);
  ClickCell(table, 0, colFlow);
  PressKey(Qt::Key_Down, Qt::ShiftModifier);
  PressKey(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(document.Row(1).Flow, top.Flow);
}

void ScheduleWindowRowsTest::duplicatesGoBelowTheirRowsUnderFreeTags() {
  const auto window = Open(WriteSample("duplicate.tarvex"));
  QTableView* table = window->Table();
  ClickCell(table, 0, colService);
  ClickCell(table, 2, colService, Qt::ControlModifier);
  PressKey(Qt::Key_D, Qt::ControlModifier);
  QCOMPARE(Tags(*window), (std::vector<std::string>{"AHU-1", "AHU-1 (2)", "AHU-2", "EF-1", "EF-1 (2)"}));
  TScheduleRow copy = window->Document()->Row(1);
  copy.Tag = "AHU-1";
  QCOMPARE(copy, window->Document()->Row(0));
  QCOMPARE(window->Document()->UndoStack()->undoText(), QStringLiteral("Duplicate 2 rows"));
  ClickCell(table, 1, colService);
  PressKey(Qt::Key_D, Qt::ControlModifier);
  QCOMPARE(Tags(*window),
           (std::vector<std::string>{"AHU-1", "AHU-1 (2)", "AHU-1 (3)", "AHU-2", "EF-1", "EF-1 (2)"}));
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window->Document()->Project().Rows, SampleProject().Rows);
}

// A large import was saved as a project larger than any reader takes, and
// the work was lost at the next open. Rows that would make the project
// larger than a project file may be are now refused, saying why.
void ScheduleWindowRowsTest::rowsThatWouldOutgrowAProjectFileAreRefused() {
  TProject project = SampleProject();
  project.Name.assign(kMaxProjectSize - ProjectJson(project).size() - 100, 'x');  // room for no other row
  const QString path = projects_.path() + "/full.tarvex";
  WriteProject(project, path.toStdString());
  const auto window = Open(path);
  auto expectRefused = [&] {
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_.front().contains("larger than 64 MB"), qPrintable(messages_.front()));
    QCOMPARE(window->Document()->Project(), project);
    QCOMPARE(window->Document()->UndoStack()->count(), 0);
    messages_.clear();
  };
  ClickCell(window->Table(), 2, colTag);
  QTest::keyClick(window->Table(), Qt::Key_Insert);
  expectRefused();
  QApplication::clipboard()->setText(QStringLiteral("EF-2\nEF-3\n"));
  QVERIFY(Reactivate(window.get()));
  ClickCell(window->Table(), 2, colTag);
  PressKey(Qt::Key_V, Qt::ControlModifier);
  expectRefused();
}

QTEST_MAIN(ScheduleWindowRowsTest)
#include "ScheduleWindowRowsTest.moc"
