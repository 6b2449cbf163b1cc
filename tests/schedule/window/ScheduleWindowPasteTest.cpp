// Cells copied to the clipboard and pasted from it, as a spreadsheet has them,
// and pastes refused with the cell that could not be read.
#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include <QUndoStack>
#include <QtTest>
#include <string>
#include <vector>

#include "schedule/core/ProjectFile.h"
#include "schedule/core/RowTextLimit.h"
#include "tests/schedule/window/ScheduleWindowFixture.h"

using namespace tarvex;

class ScheduleWindowPasteTest : public ScheduleWindowFixture {
  Q_OBJECT

 private slots:
  void copiedCellsPasteBackUnderTheirTitles();
  void tagsPastedAloneAddRowsThatWaitForTheirDuty();
  void pasteRefusesACellItCannotReadNamingRowAndColumn_data();
  void pasteRefusesACellItCannotReadNamingRowAndColumn();
  void pastedPressureBelowTheRowsOffsetIsRefused();
  void setCellsAreCopiedPastedAndFilledDown();
};

void ScheduleWindowPasteTest::copiedCellsPasteBackUnderTheirTitles() {
  const auto window = Open(WriteSample("copy.tarvex"));
  QTableView* table = window->Table();
  ClickCell(table, 0, colTag);
  for (int column = colTag; column < colFlow; ++column) PressKey(Qt::Key_Right, Qt::ShiftModifier);
  PressKey(Qt::Key_Down, Qt::ShiftModifier);
  PressKey(Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(),
           QString::fromUtf8("Tag\tQty\tService\tLocation\tFlow (m³/s)\nAHU-1\t1\t\t\t1\nAHU-2\t1\t\t\t2\n"));
  // Into the last row and one added: the title line skipped, the other
  // columns of the rows as they were.
  ClickCell(table, 2, colTag);
  PressKey(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Tags(*window), (std::vector<std::string>{"AHU-1", "AHU-2", "AHU-1", "AHU-2"}));
  QCOMPARE(window->Document()->Row(2).Flow, 1.0);
  QCOMPARE(window->Document()->Row(2).Pressure, 250.0);
  QCOMPARE(window->Document()->Row(3).Flow, 2.0);
  QCOMPARE(window->Document()->UndoStack()->count(), 1);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window->Document()->Project().Rows, SampleProject().Rows);
}

// Tags pasted alone once added rows of a made-up duty, 1 m³/s at 480 Pa,
// solved and shown Ready, and a row inserted to paste into had the same. A
// new row now has no duty until one is typed or pasted: its duty cells are
// empty, its status says what is missing, and it is saved without a duty.
void ScheduleWindowPasteTest::tagsPastedAloneAddRowsThatWaitForTheirDuty() {
  const QString path = WriteSample("tags-alone.tarvex");
  const auto window = Open(path);
  QTableView* table = window->Table();
  const TScheduleDocument& document = *window->Document();
  ClickCell(table, 2, colTag);
  PressKey(Qt::Key_Insert);  // the row the paste starts in
  QApplication::clipboard()->setText(QStringLiteral("SF-7\nSF-8\nSF-9\t1\t\t\t0.4\n"));
  PressKey(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Tags(*window), (std::vector<std::string>{"AHU-1", "AHU-2", "EF-1", "SF-7", "SF-8", "SF-9"}));
  const struct {
    int row;
    const char* status;
  } cases[] = {
      {3, "No duty: enter the flow and static pressure"},  // inserted, its tag pasted
      {4, "No duty: enter the flow and static pressure"},  // added by the paste
      {5, "No duty: enter the static pressure"},
  };
  for (const auto& c : cases) {
    QVERIFY(!document.Result(c.row).Ready);
    QCOMPARE(CellText(*window, c.row, colStatus), QString::fromUtf8(c.status));
    QCOMPARE(CellText(*window, c.row, colPressure), QString());
    QCOMPARE(CellText(*window, c.row, colOperatingFlow), QString());
    QCOMPARE(CellText(*window, c.row, colModel), QString());
  }
  QCOMPARE(CellText(*window, 4, colFlow), QString());
  QCOMPARE(document.Row(5).Flow, 0.4);
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(ReadProject(path.toStdString()).Rows, document.Project().Rows);
  QVERIFY(!IsGiven(ReadProject(path.toStdString()).Rows[4].Flow));
  // The duty typed, the row is solved.
  QVERIFY(TypeIntoCell(table, 4, colFlow, QStringLiteral("1")));
  QVERIFY(TypeIntoCell(table, 4, colPressure, QStringLiteral("480")));
  QTRY_VERIFY(document.Result(4).Ready);
}

void ScheduleWindowPasteTest::pasteRefusesACellItCannotReadNamingRowAndColumn_data() {
  QTest::addColumn<QString>("tsv");
  QTest::addColumn<QString>("named");
  QTest::newRow("flow no number") << QStringLiteral("AHU-7\t1\t\t\tabc\n") << QString::fromUtf8("row 3, column Flow (m³/s)");
  QTest::newRow("in a row to add") << QStringLiteral("A\t1\nB\t0\n") << QStringLiteral("row 4, column Qty");
  QTest::newRow("category") << QStringLiteral("C\t1\t\t\t1\t100\t\tE\n") << QStringLiteral("row 3, column Category");
  // Read in the language's number format, as typing reads it: "1,5" is refused, not 15.
  QTest::newRow("other format") << QStringLiteral("X\t1\t\t\t1,5\n")
                                << QString::fromUtf8("row 3, column Flow (m³/s) does not take \"1,5\". Flow: "
                                                     "'1,5' is not a number with a decimal point");
  QTest::newRow("tag too long") << QString(kMaxRowTextLength + 1, QLatin1Char('T')) + QStringLiteral("\t1\n")
                                << QStringLiteral("row 3, column Tag");
  // A title line in other units is no title line: never read as figures.
  QTest::newRow("titles in other units") << QStringLiteral("Tag\tQty\tService\tLocation\tFlow (l/s)\nX\t1\t\t\t1000\n")
                                         << QStringLiteral("row 3, column Qty");
}

void ScheduleWindowPasteTest::pasteRefusesACellItCannotReadNamingRowAndColumn() {
  QFETCH(QString, tsv);
  QFETCH(QString, named);
  const auto window = Open(WriteSample("refused-paste.tarvex"));
  QApplication::clipboard()->setText(tsv);
  ClickCell(window->Table(), 2, colTag);
  PressKey(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(messages_.size(), 1);
  QVERIFY2(messages_.front().startsWith(QStringLiteral("Nothing was pasted: ") + named), qPrintable(messages_.front()));
  QCOMPARE(window->Document()->Project(), SampleProject());
  QCOMPARE(window->Document()->UndoStack()->count(), 0);
}

// A static pressure pasted below the row's offset was taken, a system curve
// below its own set point; it is refused, as an offset above the pressure is.
void ScheduleWindowPasteTest::pastedPressureBelowTheRowsOffsetIsRefused() {
  const auto window = Open(WriteSample("offset-paste.tarvex"));
  QTableView* table = window->Table();
  ClickCell(table, 2, colPressure);
  for (int column = colPressure; column < colOffset; ++column) PressKey(Qt::Key_Right);
  QApplication::clipboard()->setText(QStringLiteral("200\n"));
  PressKey(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(window->Document()->Row(2).Offset, 200.0);
  for (int column = colPressure; column < colOffset; ++column) PressKey(Qt::Key_Left);
  QApplication::clipboard()->setText(QStringLiteral("150\n"));
  PressKey(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(messages_.size(), 1);
  QCOMPARE(messages_.front(), QStringLiteral("Nothing was pasted: row 3, column Static pressure (Pa) does not take "
                                             "\"150\". Static pressure must not be below the row's offset, 200 Pa."));
  QCOMPARE(window->Document()->Row(2).Pressure, 250.0);
  answer_ = QStringLiteral("Discard");
}

void ScheduleWindowPasteTest::setCellsAreCopiedPastedAndFilledDown() {
  TProject project = SampleProject();
  project.Rows[0].Set = {2, TArrangement::Series, true};
  project.Rows[0].Offset = 100;
  project.Rows[0].Profile = TLoadProfile{{100, 2000}, {60, 3000}};
  const QString path = projects_.path() + "/copy-set.tarvex";
  WriteProject(project, path.toStdString());
  const auto window = Open(path);
  QTableView* table = window->Table();
  const TScheduleDocument& document = *window->Document();
  const auto sameSet = [&](int row) {
    const TScheduleRow& top = document.Row(0);
    return document.Row(row).Set == top.Set && document.Row(row).Offset == top.Offset &&
           document.Row(row).Profile == top.Profile;
  };
  // Copied from the first row, pasted into the second.
  ClickCell(table, 0, colFans);
  ClickCell(table, 0, colProfile, Qt::ShiftModifier);
  PressKey(Qt::Key_C, Qt::ControlModifier);
  ClickCell(table, 1, colFans);
  PressKey(Qt::Key_V, Qt::ControlModifier);
  QVERIFY(sameSet(1));
  QVERIFY(!sameSet(2));
  // Filled down from the first row into the third.
  ClickCell(table, 0, colFans);
  ClickCell(table, 2, colProfile, Qt::ShiftModifier);
  PressKey(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(sameSet(2));
  QCOMPARE(window->Document()->UndoStack()->count(), 2);
  answer_ = QStringLiteral("Discard");
}

QTEST_MAIN(ScheduleWindowPasteTest)
#include "ScheduleWindowPasteTest.moc"
