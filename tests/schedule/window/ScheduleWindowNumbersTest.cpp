// The window's numbers in the display language's format: typed, shown,
// copied, pasted, exported and imported. German writes 1.234,5 and
// separates the steps of a load profile with ";".
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>
#include <string>
#include <vector>

#include "common/DisplayLanguage.h"
#include "schedule/core/ProjectFile.h"
#include "schedule/core/ScheduleCsv.h"
#include "tests/schedule/window/ScheduleWindowFixture.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;

namespace {

// The display language for one test, English again after it.
class TLanguageForTest {
 public:
  // The constructor sets the display language for one test, and the destructor sets English back
  // when the object leaves scope, even when a failed QVERIFY returns early, so the next test
  // starts in English. Copying is deleted so that only one object restores the language.
  explicit TLanguageForTest(TLanguage language) { SetDisplayLanguage(language); }
  ~TLanguageForTest() { SetDisplayLanguage(TLanguage::English); }
  TLanguageForTest(const TLanguageForTest&) = delete;
  TLanguageForTest& operator=(const TLanguageForTest&) = delete;
};

// Escape on the editor that kept a refused text.
void CloseRefusedEditor(QTableView* table) {
  // After a refused text, the editor stays open holding that text. Escape closes it without
  // committing, and QTRY_VERIFY waits until the table has no editor left, since the close may only
  // take effect after events are processed.
  QLineEdit* editor = CellEditor(table);
  QVERIFY(editor);
  QTest::keyClick(editor, Qt::Key_Escape);
  QTRY_VERIFY(!CellEditor(table));
}

}  // namespace

class ScheduleWindowNumbersTest : public ScheduleWindowFixture {
  Q_OBJECT

 private slots:
  void flowCellTookThreePointSixHundredAsThreePointSix();
  void textsOfAnotherFormatAreRefusedNamingThem_data();
  void textsOfAnotherFormatAreRefusedNamingThem();
  void profileMisreadWithADecimalComma();
  void airCellTakesTheDecimalComma();
  void copiedCellsSumInAGermanSpreadsheet();
  void pastedCellsAreReadInTheLanguagesFormat();
  void csvExportDefaultsToTheLanguagesDialect();
  void importReadsTheWindowsOwnColumnsAndNamesTheOthers();
  void projectPropertiesTakeTheLanguagesDecimal();
  void projectsLoadProfileIsReadInTheLanguagesFormat();
  void rowRulesTakeTheLanguagesDecimal();
};

// "3.600" typed into a German flow cell was taken as 3.6, and "3600,5"
// refused.
void ScheduleWindowNumbersTest::flowCellTookThreePointSixHundredAsThreePointSix() {
  const TLanguageForTest german(TLanguage::German);
  const auto window = Open(WriteSample("german.tarvex"));
  // German uses points between groups of three digits, so "3.600" is 3600, not 3.6. The exact
  // comparisons hold because 3600, 3600.5 and 612.5 are all exact in a double.
  QVERIFY(TypeIntoCell(window->Table(), 1, colFlow, QStringLiteral("3.600")));
  QCOMPARE(window->Document()->Row(1).Flow, 3600.0);
  QVERIFY(TypeIntoCell(window->Table(), 1, colFlow, QStringLiteral("3600,5")));
  QCOMPARE(window->Document()->Row(1).Flow, 3600.5);
  QVERIFY(TypeIntoCell(window->Table(), 1, colPressure, QStringLiteral("612,5")));
  QCOMPARE(window->Document()->Row(1).Pressure, 612.5);
  // The flow must be shown with a comma and no point at all. For example, the check passes for
  // "3600,5" and fails for "3.600,5", so the shown number carries no group separator.
  const QString flow = CellText(*window, 1, colFlow);
  QVERIFY2(flow.contains(QLatin1Char(',')) && !flow.contains(QLatin1Char('.')), qPrintable(flow));
}

// Each row gives a language, a text that is valid only in another language's format, and the exact
// status-bar message. The message names the column, quotes the text and describes the decimal and
// group separators the language expects.
void ScheduleWindowNumbersTest::textsOfAnotherFormatAreRefusedNamingThem_data() {
  QTest::addColumn<int>("language");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  QTest::newRow("German 1.5") << int(TLanguage::German) << QStringLiteral("1.5")
                              << QStringLiteral("Flow: '1.5' is not a number with a decimal comma and points between "
                                                "groups of three digits.");
  QTest::newRow("English 1,5") << int(TLanguage::English) << QStringLiteral("1,5")
                               << QStringLiteral("Flow: '1,5' is not a number with a decimal point and commas between "
                                                 "groups of three digits.");
  QTest::newRow("French 1.500") << int(TLanguage::French) << QStringLiteral("1.500")
                                << QStringLiteral("Flow: '1.500' is not a number with a decimal comma and spaces "
                                                  "between groups of three digits.");
}

void ScheduleWindowNumbersTest::textsOfAnotherFormatAreRefusedNamingThem() {
  QFETCH(int, language);
  QFETCH(QString, text);
  QFETCH(QString, message);
  // The data column holds an int, so the value is cast back to TLanguage here.
  const TLanguageForTest chosen(static_cast<TLanguage>(language));
  const auto window = Open(WriteSample("refused.tarvex"));
  // TypeIntoCell returns false when the editor keeps the text instead of closing. The row is then
  // compared with SampleProject's first row to show that the refused text changed nothing.
  QVERIFY(!TypeIntoCell(window->Table(), 0, colFlow, text));
  QCOMPARE(window->statusBar()->currentMessage(), message);
  CloseRefusedEditor(window->Table());
  QCOMPARE(window->Document()->Row(0), SampleProject().Rows[0]);
}

// "100:1.500,50:2.000" typed with a decimal comma was read as 1.5 and 2
// hours; the steps of a German profile are separated by ";", and a text that
// is none is refused.
void ScheduleWindowNumbersTest::profileMisreadWithADecimalComma() {
  const TLanguageForTest german(TLanguage::German);
  const auto window = Open(WriteSample("profile.tarvex"));
  // With a decimal comma, the "," cannot also separate steps, so "1.500,50:2.000" is no profile.
  // The whole text is refused and quoted in the status bar, and the row keeps having no profile.
  QVERIFY(!TypeIntoCell(window->Table(), 0, colProfile, QStringLiteral("100:1.500,50:2.000")));
  QVERIFY(window->statusBar()->currentMessage().contains(QStringLiteral("'100:1.500,50:2.000'")));
  CloseRefusedEditor(window->Table());
  QVERIFY(!window->Document()->Row(0).Profile);
  // With ";" between steps, the text reads as 100 % for 1500 h and 50 % for 2000 h.
  QVERIFY(TypeIntoCell(window->Table(), 0, colProfile, QStringLiteral("100:1.500;50:2.000")));
  QCOMPARE(window->Document()->Row(0).Profile, (TLoadProfile{{100, 1500}, {50, 2000}}));
  // Shown back, each load gains "%" and the hours lose their group point: 1.500 becomes 1500.
  QCOMPARE(CellText(*window, 0, colProfile), QStringLiteral("100%:1500;50%:2000"));
}

void ScheduleWindowNumbersTest::airCellTakesTheDecimalComma() {
  const TLanguageForTest german(TLanguage::German);
  const auto window = Open(WriteSample("air.tarvex"));
  // A single value with a density unit sets the density, here 1.15. Three parts separated by ";"
  // switch the air to conditions instead: 35.5 °C, 1500 m and 40 %. The altitude is shown back
  // without its group point.
  QVERIFY(TypeIntoCell(window->Table(), 0, colAir, QString::fromUtf8("1,15 kg/m³")));
  QCOMPARE(window->Document()->Row(0).Air.Density, 1.15);
  QVERIFY(TypeIntoCell(window->Table(), 0, colAir, QString::fromUtf8("35,5 °C; 1.500 m; 40 %")));
  const TRowAir& air = window->Document()->Row(0).Air;
  QCOMPARE(air.Kind, TAirKind::Conditions);
  QCOMPARE(air.Temperature, 35.5);
  QCOMPARE(air.Altitude, 1500.0);
  QCOMPARE(CellText(*window, 0, colAir), QString::fromUtf8("35,5 °C; 1500 m; 40 %"));
}

// Copied with decimal points, a German spreadsheet summed the shaft powers
// to 0: the clipboard holds the cells as the language writes them.
void ScheduleWindowNumbersTest::copiedCellsSumInAGermanSpreadsheet() {
  const TLanguageForTest german(TLanguage::German);
  const auto window = Open(WriteSample("copy.tarvex"));
  // The shaft power is filled in only after the window has solved the rows. The test waits for the
  // cell to be filled, because a copy made earlier would put an empty cell on the clipboard.
  QTRY_VERIFY(!CellText(*window, 0, colPower).isEmpty());
  ClickCell(window->Table(), 0, colPower);
  PressKey(Qt::Key_C, Qt::ControlModifier);
  // The clipboard holds a title line followed by one line per row, so lines[1] is the single
  // copied cell.
  const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
  QVERIFY(lines.size() >= 2);
  const QString power = lines[1];
  QCOMPARE(power, CellText(*window, 0, colPower));
  QVERIFY2(power.contains(QLatin1Char(',')) && !power.contains(QLatin1Char('.')), qPrintable(power));
}

void ScheduleWindowNumbersTest::pastedCellsAreReadInTheLanguagesFormat() {
  const TLanguageForTest german(TLanguage::German);
  const auto window = Open(WriteSample("paste.tarvex"));
  // The fields are Tag, Qty, Service, Location, Flow and Pressure, pasted from row 2's tag onward.
  // "3.600" is read as 3600 and "1.250,5" as 1250.5.
  QApplication::clipboard()->setText(QStringLiteral("X\t1\t\t\t3.600\t1.250,5\n"));
  ClickCell(window->Table(), 2, colTag);
  PressKey(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(window->Document()->Row(2).Flow, 3600.0);
  QCOMPARE(window->Document()->Row(2).Pressure, 1250.5);
  // In German, "1.5" is refused because a group point must be followed by three digits. The closer
  // answers the message box and records its text in messages_. The message counts rows from one,
  // so row index 2 appears as "row 3".
  QApplication::clipboard()->setText(QStringLiteral("Y\t1\t\t\t1.5\n"));
  ClickCell(window->Table(), 2, colTag);
  PressKey(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(messages_.size(), 1);
  QVERIFY2(messages_.front().startsWith(QString::fromUtf8("Nothing was pasted: row 3, column Flow (m³/s) does not "
                                                          "take \"1.5\". Flow: '1.5' is not a number")),
           qPrintable(messages_.front()));
}

// The export defaulted to commas under a German language; its default is the
// semicolon with decimal comma, which a German spreadsheet reads.
void ScheduleWindowNumbersTest::csvExportDefaultsToTheLanguagesDialect() {
  const TLanguageForTest german(TLanguage::German);
  const auto window = Open(WriteSample("dialect.tarvex"));
  const TScheduleDocument& document = *window->Document();
  // The closer types this name into the save dialog, and the file lands in the projects folder.
  // Since checkFullPrecision_ and chooseSemicolons_ stay false, the file holds the dialog's
  // defaults. It must match, byte for byte, ScheduleCsv's output at reading precision in the
  // semicolon dialect.
  fileName_ = QStringLiteral("german.csv");
  ChooseFromMenu(window.get(), QStringLiteral("File"), QStringLiteral("Export CSV..."));
  QCOMPARE(test::ReadFile((projects_.path() + "/german.csv").toStdString()),
           ScheduleCsv(document.Project(), document.Results(), TCsvPrecision::Reading, TCsvDialect::Semicolon));
}

// The window's own "Static pressure" and "Air" were refused or dropped
// without a word; the columns not read are named.
void ScheduleWindowNumbersTest::importReadsTheWindowsOwnColumnsAndNamesTheOthers() {
  const TLanguageForTest german(TLanguage::German);
  const auto window = Open(WriteSample("import.tarvex"));
  const QString path = projects_.path() + "/own.csv";
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // The separator is ";", so the Air field, which itself contains ";", is quoted. "1,5" reads as a
  // flow of 1.5 and "1.500 m" as an altitude of 1500.
  file.write(QString::fromUtf8("Tag;Qty;Flow (m³/s);Static pressure (Pa);Air;Speed (rpm);Notes\n"
                               "ZU-1;2;1,5;480;\"35 °C; 1.500 m; 40 %\";1450;Dach\n")
                 .toUtf8());
  file.close();
  fileName_ = QStringLiteral("own.csv");
  ChooseFromMenu(window.get(), QStringLiteral("File"), QStringLiteral("Import CSV..."));
  // The imported row follows the sample rows, so it is read from the back.
  const TScheduleRow& row = window->Document()->Project().Rows.back();
  QCOMPARE(row.Tag, std::string("ZU-1"));
  QCOMPARE(row.Quantity, 2);
  QCOMPARE(row.Flow, 1.5);
  QCOMPARE(row.Air.Altitude, 1500.0);
  // Speed (rpm) and Notes are not among the window's columns, so the status bar names them as not
  // read.
  const QString status = window->statusBar()->currentMessage();
  QVERIFY2(status.contains(QStringLiteral("Speed (rpm), Notes")), qPrintable(status));
}

// Project properties demanded the system's decimal comma in an English
// program; they take the language's.
void ScheduleWindowNumbersTest::projectPropertiesTakeTheLanguagesDecimal() {
  // The two passes differ only in the decimal separator typed. Each must give 0.85 both in the
  // spin box and in the saved rule. The language object is created before the window opens, so the
  // dialog reads that pass's language.
  for (const auto& [language, typed] : {std::pair{TLanguage::German, QStringLiteral("0,85")},
                                       std::pair{TLanguage::English, QStringLiteral("0.85")}}) {
    const TLanguageForTest chosen(language);
    const auto window = Open(WriteSample("properties.tarvex"));
    EditProperties(*window, [&](QDialog* dialog) {
      auto* box = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("maxSpeedFraction"));
      QVERIFY(box);
      TypeIntoField(box, typed);
      QCOMPARE(box->value(), 0.85);
      ClickButton(dialog, QDialogButtonBox::Ok);
    });
    QCOMPARE(window->Document()->Project().Settings.Rules.MaxSpeedFraction, 0.85);
  }
}

void ScheduleWindowNumbersTest::projectsLoadProfileIsReadInTheLanguagesFormat() {
  const TLanguageForTest german(TLanguage::German);
  const auto window = Open(WriteSample("project-profile.tarvex"));
  EditProperties(*window, [](QDialog* dialog) {
    auto* profile = dialog->findChild<QLineEdit*>(QStringLiteral("loadProfile"));
    QVERIFY(profile);
    // The dialog first shows the project's profile in the German form, with ";" between steps. The
    // replacement text gives 1500 h at 100 % and 2000.5 h at 50 %.
    QCOMPARE(profile->text(), QStringLiteral("100%:876;75%:2628;50%:3504;30%:1752"));
    TypeIntoField(profile, QStringLiteral("100:1.500;50:2.000,5"));
    ClickButton(dialog, QDialogButtonBox::Ok);
  });
  QCOMPARE(window->Document()->Project().Settings.Profile, (TLoadProfile{{100, 1500}, {50, 2000.5}}));
}

// Row rules refused the decimal comma; in German they take it, and refuse the point.
void ScheduleWindowNumbersTest::rowRulesTakeTheLanguagesDecimal() {
  const TLanguageForTest german(TLanguage::German);
  const auto window = Open(WriteSample("row-rules.tarvex"));
  // Selecting the second row makes it the row whose rules the dialog edits, which the last
  // comparison checks.
  ClickCell(window->Table(), 1, colTag);
  QString refused;
  // drive_ acts on the next modal dialog in place of the closer. It types "1.2", which German
  // refuses, and keeps the text of the message box that appears on Ok. It then types "1,2" and
  // confirms. Wrapping the steps in act means a failed QVERIFY ends only act. The dialog is then
  // rejected if still open, so ChooseFromMenu can return.
  drive_ = [&refused](QDialog* dialog) {
    const auto act = [&] {
      auto* minFei = dialog->findChild<QLineEdit*>(QStringLiteral("minFei"));
      QVERIFY(minFei);
      TypeIntoField(minFei, QStringLiteral("1.2"));
      refused = MessageDuring([dialog] { ClickButton(dialog, QDialogButtonBox::Ok); });
      TypeIntoField(minFei, QStringLiteral("1,2"));
      ClickButton(dialog, QDialogButtonBox::Ok);
    };
    act();
    if (dialog->isVisible()) dialog->reject();
  };
  ChooseFromMenu(window.get(), QStringLiteral("Fan"), QStringLiteral("Row rules..."));
  // When the dialog closes, the window is made active again as the window system would do. The
  // test then expects the refusal to end with "not '1.2'" and MinFei to be 1.2.
  QVERIFY(Reactivate(window.get()));
  QVERIFY2(refused.endsWith(QStringLiteral("not '1.2'")), qPrintable(refused));
  QCOMPARE(window->Document()->Row(1).Rules.MinFei, std::optional<double>(1.2));
}

// QTEST_MAIN provides a main that creates the application and runs each slot in turn. The moc
// include is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ScheduleWindowNumbersTest)
#include "ScheduleWindowNumbersTest.moc"
