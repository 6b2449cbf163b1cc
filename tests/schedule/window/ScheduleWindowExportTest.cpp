// CSV exported and imported through the file dialogs, and datasheets exported.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>
#include <string>
#include <vector>

#include "schedule/core/ProjectFile.h"
#include "schedule/core/ScheduleCsv.h"
#include "tests/schedule/window/ScheduleWindowFixture.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;

// Each test sets the fixture's answer fields (fileName_, answer_, the check flags) just before
// choosing a menu entry, and the fixture's closer reads them when the dialog comes up.
class ScheduleWindowExportTest : public ScheduleWindowFixture {
  Q_OBJECT

 private slots:
  void csvExportedAndImportedAgainIsAppendedInOneStep();
  void datasheetsOfAllRowsAreWritten();
  void cancelledDatasheetExportLeavesTheOlderFile();
  void csvTooLargeIsRefusedWithItsSizeAndTheLimit();
  void csvExportTakesFullPrecisionFromItsCheckBox();
  void csvExportedWithSemicolonsImportsAsTheSameRows();
};

void ScheduleWindowExportTest::csvExportedAndImportedAgainIsAppendedInOneStep() {
  const auto window = Open(WriteSample("csv.tarvex"));
  fileName_ = QStringLiteral("schedule");  // the dialogs start beside the project
  // The closer types "schedule" into the save dialog; the check below shows the file is written as
  // schedule.csv beside the project.
  ChooseFromMenu(window.get(), QStringLiteral("File"), QStringLiteral("Export CSV..."));
  QVERIFY(QFile::exists(projects_.path() + "/schedule.csv"));
  // Exporting writes a file but leaves the document unmodified.
  QVERIFY(!window->isWindowModified());

  // FillFileDialog clears fileName_ after each use, so the import needs a name set again.
  fileName_ = QStringLiteral("schedule.csv");
  ChooseFromMenu(window.get(), QStringLiteral("File"), QStringLiteral("Import CSV..."));
  // The import appends the three CSV rows after the three already there; it does not replace them.
  QCOMPARE(Tags(*window), (std::vector<std::string>{"AHU-1", "AHU-2", "EF-1", "AHU-1", "AHU-2", "EF-1"}));
  // Rows 3..5 are the CSV copies of rows 0..2, so equal flow and pressure show the values survive
  // the round trip.
  for (int row = 0; row < 3; ++row) {
    QCOMPARE(window->Document()->Row(row + 3).Flow, window->Document()->Row(row).Flow);
    QCOMPARE(window->Document()->Row(row + 3).Pressure, window->Document()->Row(row).Pressure);
  }
  // All three imported rows make a single undo step, named after the file.
  QCOMPARE(window->Document()->UndoStack()->count(), 1);
  QCOMPARE(window->Document()->UndoStack()->undoText(), QStringLiteral("Import schedule.csv"));
  // The Ctrl+Z shortcut only reaches the active window, and the dialogs just closed may have taken
  // the activation.
  QVERIFY(Reactivate(window.get()));
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  // One undo removes every imported row and gives back exactly the sample's rows.
  QCOMPARE(window->Document()->Project().Rows, SampleProject().Rows);
}

void ScheduleWindowExportTest::datasheetsOfAllRowsAreWritten() {
  const auto window = Open(WriteSample("sheets.tarvex"));
  // A single selected row makes the export ask which rows to write; answer_ picks "All rows".
  ClickCell(window->Table(), 1, colModel);
  answer_ = QStringLiteral("All rows");  // not only the row selected
  fileName_ = QStringLiteral("sheets");
  ChooseFromMenu(window.get(), QStringLiteral("File"), QStringLiteral("Export datasheets..."));
  // The rows question is the only message box; an error would have added a second.
  QCOMPARE(messages_.size(), 1);
  const std::string pdf = test::ReadFile((projects_.path() + "/sheets.pdf").toStdString());
  // "%PDF" is the header every PDF file starts with.
  QVERIFY(pdf.starts_with("%PDF"));
}

// The export of many datasheets froze the window with no way out: it now
// shows its progress from before its first row is laid out, Cancel is heard
// there, and it leaves the file that was there and no partial or temporary
// file beside it.
void ScheduleWindowExportTest::cancelledDatasheetExportLeavesTheOlderFile() {
  // A folder of its own, so the listing at the end sees only this test's files.
  const QString folder = projects_.path() + "/cancel";
  QVERIFY(QDir().mkpath(folder));
  TProject project = SampleProject();
  // Twelve more copies of the three sample rows on top of the first three: 39 rows.
  for (int copy = 0; copy < 12; ++copy)
    for (const TScheduleRow& row : SampleProject().Rows) project.Rows.push_back(row);
  WriteProject(project, (folder + "/many.tarvex").toStdString());
  test::WriteFile((folder + "/many.pdf").toStdString(), "the older datasheets");
  const auto window = Open(folder + "/many.tarvex");
  QTest::keyClick(window->Table(), Qt::Key_A, Qt::ControlModifier);  // all rows: no question which
  fileName_ = QStringLiteral("many.pdf");
  // The file dialog asks whether to replace the file while the closer is
  // busy with it: another hand says Yes.
  QTimer replace;
  connect(&replace, &QTimer::timeout, this, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      if (QAbstractButton* yes = box->button(QMessageBox::Yes)) QTest::mouseClick(yes, Qt::LeftButton);
  });
  // Polled every 20 ms; it clicks only when the active modal is a message box that has a Yes
  // button.
  replace.start(20);
  // The closer clicks the progress dialog's Cancel the first time it sees that dialog visible, and
  // records its maximum.
  cancelProgress_ = true;
  ChooseFromMenu(window.get(), QStringLiteral("File"), QStringLiteral("Export datasheets..."));
  QVERIFY(progressCancelled_);
  QCOMPARE(progressMaximumAtCancel_, 0);  // cancelled while the pages were laid out
  QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Export cancelled: no datasheets written"));
  QCOMPARE(test::ReadFile((folder + "/many.pdf").toStdString()), std::string("the older datasheets"));
  // QDir::Hidden makes a leftover hidden temporary file show up here too.
  QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"many.pdf", "many.tarvex"}));
}

// A CSV over the import's limit was refused as "could not be read", with no reason.
void ScheduleWindowExportTest::csvTooLargeIsRefusedWithItsSizeAndTheLimit() {
  const auto window = Open(WriteSample("import.tarvex"));
  QFile csv(projects_.path() + "/huge.csv");
  // 65 << 20 is 68,157,440 bytes, that is 65 MiB, one MiB over the 64 MB limit the message names.
  QVERIFY(csv.open(QIODevice::WriteOnly) && csv.resize(65 << 20));  // sparse: no disk taken
  csv.close();
  fileName_ = QStringLiteral("huge.csv");
  ChooseFromMenu(window.get(), QStringLiteral("File"), QStringLiteral("Import CSV..."));
  QCOMPARE(messages_.size(), 1);
  // 68,157,440 / 2^20 gives the "65.0 MB" shown.
  QVERIFY2(messages_.front().contains("huge.csv could not be read: it is 65.0 MB, larger than the 64 MB"),
           qPrintable(messages_.front()));
  // The refused import changes nothing in the project.
  QCOMPARE(window->Document()->Project(), SampleProject());
}

void ScheduleWindowExportTest::csvExportTakesFullPrecisionFromItsCheckBox() {
  const auto window = Open(WriteSample("precision.tarvex"));
  const TScheduleDocument& document = *window->Document();
  // Two exports: first with the box left unchecked, then with it clicked.
  for (const bool full : {false, true}) {
    checkFullPrecision_ = full;
    // Gives precision-0.csv and precision-1.csv.
    fileName_ = QStringLiteral("precision-%1.csv").arg(int(full));
    ChooseFromMenu(window.get(), QStringLiteral("File"), QStringLiteral("Export CSV..."));
    // FillFileDialog clears the flag as soon as it handles the dialog, so a flag still set means
    // the dialog was never reached.
    QVERIFY(!checkFullPrecision_);
  }
  // The expected bytes come from ScheduleCsv itself at the matching precision, so the checks show
  // which precision the dialog passed on.
  QCOMPARE(test::ReadFile((projects_.path() + "/precision-0.csv").toStdString()),
           ScheduleCsv(document.Project(), document.Results(), TCsvPrecision::Reading));
  QCOMPARE(test::ReadFile((projects_.path() + "/precision-1.csv").toStdString()),
           ScheduleCsv(document.Project(), document.Results(), TCsvPrecision::Full));
}

void ScheduleWindowExportTest::csvExportedWithSemicolonsImportsAsTheSameRows() {
  const auto window = Open(WriteSample("semicolons.tarvex"));
  const TScheduleDocument& document = *window->Document();
  // The closer switches the dialog's separator combo from comma to semicolon with decimal comma.
  chooseSemicolons_ = true;
  fileName_ = QStringLiteral("semicolons.csv");
  ChooseFromMenu(window.get(), QStringLiteral("File"), QStringLiteral("Export CSV..."));
  QVERIFY(!chooseSemicolons_);
  QCOMPARE(test::ReadFile((projects_.path() + "/semicolons.csv").toStdString()),
           ScheduleCsv(document.Project(), document.Results(), TCsvPrecision::Reading, TCsvDialect::Semicolon));

  // Set again because the export's dialog used up fileName_.
  fileName_ = QStringLiteral("semicolons.csv");
  ChooseFromMenu(window.get(), QStringLiteral("File"), QStringLiteral("Import CSV..."));
  // A reference into the document, read after the import has appended its rows.
  const std::vector<TScheduleRow>& rows = document.Project().Rows;
  // Rows from index 3 on are the imported ones; they equal the sample, so the semicolon dialect
  // reads back exactly.
  QCOMPARE(std::vector<TScheduleRow>(rows.begin() + 3, rows.end()), SampleProject().Rows);
}

QTEST_MAIN(ScheduleWindowExportTest)
#include "ScheduleWindowExportTest.moc"
