// The Fan Selector window on real sample catalogues, without a display, with
// a temporary home (settings) and a temporary catalogue folder.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTextLayout>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <memory>

#include <QClipboard>

#include "app/FanForm.h"
#include "tests/support/FanFormInput.h"
#include "chart/ChartPanel.h"
#include "common/Format.h"
#include "app/SettingsKey.h"
#include "fan/OperatingPoint.h"
#include "platform/SettingsStore.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/TempFolder.h"
#include "units/FieldText.h"
#include "units/FmtEdit.h"
#include "units/FmtEditLabel.h"
#include "units/UnitsForm.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

double Value(const TFmtEdit* edit) { return FieldValueToReal(edit->GetValue()); }

// The memo's lines, split on newlines; an empty memo gives a list with one empty line.
QStringList MemoLines(const TFanForm& form) { return form.Memo->toPlainText().split(QLatin1Char('\n')); }

// A click on the box of the Browse mode check box.
void ClickBrowse(const TFanForm& form) {
  // The point 8 pixels from the left at half height lands on the box's indicator rather than on
  // its text.
  QTest::mouseClick(form.cbBrowse, Qt::LeftButton, {}, QPoint(8, form.cbBrowse->height() / 2));
}

}  // namespace

// Each test opens its own window over the temporary catalogues. Cleanup removes the settings file
// after each test, so every test starts from the defaults unless it plants values first.
class FanFormTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void firstRunSolvesTheDefaultDuty();
  void closeAndOpenRestoresTheChoices();
  void savedCatalogueThatIsGoneFallsBackToTheFirst();
  void choosingACatalogueRunsFind();
  void browseModeShowsTheNominalValuesAndGreysTheEdits();
  void browseModeOffMakesTheEditsEditable();
  void typingASpeedSetsThePressure();
  void leavingAnEditUnchangedComputesNothing();
  void keysMoveTheFocus_data();
  void keysMoveTheFocus();
  void cancelSavesTheSettings();
  void modalAcceptReturnsAccepted();
  void emptyCatalogueFolderKeepsTheWindowUsable();
  void textThatIsNoNumberKeepsTheWindowOpen();
  void messageBoxDoesNotRunTheActivationAgain();
  void savedDisplayUnitsAreRestored();
  void chartShowsTheCurvesAndTheDuty();
  void ctrlClickOnTheChartSetsTheDuty();
  void plainClickOnTheChartChangesNothing();
  void mouseOverTheChartShowsFlowAndPressure();
  void rightClickCopiesTheChart();
  void placementIsRestoredAndKeptOnTheScreen_data();
  void placementIsRestoredAndKeptOnTheScreen();
  void windowDoesNotGrowFromRunToRun();
  void unitsPopupChangesOnlyTheDisplay();
  void catalogueWhoseEveryModelFailsKeepsTheWindowUsable();
  void everyTextFitsItsControl();
  void corruptSettingsFileGivesTheDefaults();
  void settingOfTheWrongTypeIsReportedAndTheWindowOpens();
  void oddCatalogueNamesAreListedAndLoaded();
  void readOnlySettingsFolderKeepsTheFileAndSaysSavingFailed();
  void settingsFolderThatCannotBeMadeGivesTheDefaultsAndSaysSavingFailed();
  void clickOnAModelLoadsIt();
  void typedSpeedThatGivesNoPressureKeepsThePressure_data();
  void typedSpeedThatGivesNoPressureKeepsThePressure();
  void findIsNotTheDefaultButton();
  void catalogueWithoutModelsClearsTheChartTitle();
  void catalogueThatCannotBeOpenedClearsWhatWasShown();
  void hugeSavedSizeIsLimitedToTheScreen();
  void dutyBeyondTheRangeOfNumbersDrawsNoOperatingCurve();
  void speedBandOfTheWholeIntegerRangeIsPlotted();

 private:
  // Shows the window and waits until it is active, because the focus and key tests need an active
  // window; a failed wait only warns.
  std::unique_ptr<TFanForm> Open(const QString& folder);
  // The trailing slash is kept, because the form receives the folder as text and the expected
  // messages show it with the slash.
  std::unique_ptr<TFanForm> Open() { return Open(catalogues_.path() + "/"); }
  std::string CataloguePath(const QString& name) const {
    return (catalogues_.path() + "/" + name + ".tfn").toStdString();
  }

  QTemporaryDir home_;
  QTemporaryDir catalogues_;
  QStringList messages_;  // texts of the message boxes closed by the test
  QTimer closer_;
};

void FanFormTest::initTestCase() {
  QVERIFY(home_.isValid() && catalogues_.isValid());
  // HOME and XDG_CONFIG_HOME point into the temporary home, so the settings file is created there
  // and never in the user's own.
  qputenv("HOME", home_.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toUtf8());
  // The two sample catalogues give the catalogue box two entries, and several tests pick the
  // second one with index 1.
  QVERIFY(QFile::copy(QStringLiteral(TARVEX_CATALOGUES "/Keldor.tfn"), catalogues_.path() + "/Keldor.tfn"));
  QVERIFY(QFile::copy(QStringLiteral(TARVEX_FIXTURES "/AirMovers.tfn"), catalogues_.path() + "/AirMovers.tfn"));
  // Message boxes are read and closed, as a user would.
  connect(&closer_, &QTimer::timeout, this, [this] {
    // The timer fires every 10 ms. Any modal message box has its text recorded and is accepted, so
    // no test blocks on a box and each test can check which messages appeared.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      messages_ << box->text();
      box->accept();
    }
  });
  closer_.start(10);
}

void FanFormTest::init() { messages_.clear(); }

// SettingsFileName follows the environment set in initTestCase, so this removes the file written
// in the temporary config folder.
void FanFormTest::cleanup() { QFile::remove(QString::fromStdString(SettingsFileName())); }

std::unique_ptr<TFanForm> FanFormTest::Open(const QString& folder) {
  auto form = std::make_unique<TFanForm>(folder.toStdString());
  form->show();
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get())) qWarning("window not active");
  return form;
}

void FanFormTest::firstRunSolvesTheDefaultDuty() {
  const auto form = Open();
  QCOMPARE(form->FileListBox->currentIndex(), 0);
  QCOMPARE(form->SelectedCatalogue(), form->FileListBox->itemText(0).toStdString());
  QCOMPARE(form->FanListBox->currentRow(), 0);
  QCOMPARE(Value(form->VolEdit), 1.0);
  QCOMPARE(Value(form->PStaticEdit), 480.0);
  QCOMPARE(MemoLines(*form).size(), 9);
  QVERIFY(MemoLines(*form).at(3).startsWith("Static Pressure\t"));
  for (QTextBlock line = form->Memo->document()->firstBlock(); line.isValid(); line = line.next())
    QCOMPARE(line.layout()->lineCount(), 1);  // each line of the report fits the memo
  QVERIFY(form->StatusPanelText(0).startsWith("["));
  QVERIFY(form->StatusPanelText(3).startsWith("R²="));
}

// Closing saves the choices, so the next window restores the last model of the second catalogue
// and the typed duty of 2 at 300.
void FanFormTest::closeAndOpenRestoresTheChoices() {
  std::string catalogue, model;
  {
    const auto form = Open();
    ChooseCatalogue(*form, 1);
    ClickModel(*form, form->FanListBox->count() - 1);
    TypeInto(form->VolEdit, "2");
    TypeInto(form->PStaticEdit, "300");
    QCOMPARE(form->SelectedModel(), form->FanListBox->item(form->FanListBox->count() - 1)->text().toStdString());
    catalogue = form->SelectedCatalogue();
    model = form->SelectedModel();
    QVERIFY(form->close());
  }
  const auto form = Open();
  QCOMPARE(form->SelectedCatalogue(), catalogue);
  QCOMPARE(form->FileListBox->currentText().toStdString(), catalogue);
  QCOMPARE(form->SelectedModel(), model);
  QCOMPARE(form->FanListBox->currentItem()->text().toStdString(), model);
  QCOMPARE(Value(form->VolEdit), 2.0);
  QCOMPARE(Value(form->PStaticEdit), 300.0);
}

// A saved catalogue name with no file behind it falls back to the first catalogue, and the default
// duty is still solved.
void FanFormTest::savedCatalogueThatIsGoneFallsBackToTheFirst() {
  SettingsStore(GetSettingsKey()).WriteString("Settings", "FanFileName", "Gone");
  const auto form = Open();
  QCOMPARE(form->FileListBox->currentIndex(), 0);
  QCOMPARE(form->SelectedCatalogue(), form->FileListBox->itemText(0).toStdString());
  QCOMPARE(MemoLines(*form).size(), 9);
}

// The expected model comes from running FindDutyPoint independently on the same catalogue at the
// default duty, so choosing a catalogue must run the same search. FindDutyPoint leaves the fan on
// the model it found, which the model-name check relies on.
void FanFormTest::choosingACatalogueRunsFind() {
  const auto form = Open();
  const QString chosen = form->FileListBox->itemText(1);
  TFan fan;
  fan.LoadCatalogue(CataloguePath(chosen));
  const TFindResult expected = FindDutyPoint(fan, 1.0, 480.0);
  ChooseCatalogue(*form, 1);
  QCOMPARE(form->SelectedCatalogue(), chosen.toStdString());
  QCOMPARE(form->FanListBox->currentRow(), expected.Index);
  QCOMPARE(form->SelectedModel(), fan.ModelData.ModelName);
  QCOMPARE(form->Duty().DutySpeed, expected.Point.DutySpeed);
}

// Browse mode shows the model's nominal flow rounded to three decimals and its reference speed. It
// disables the three duty edits and Find, and the report then starts with the fan speed.
void FanFormTest::browseModeShowsTheNominalValuesAndGreysTheEdits() {
  const auto form = Open();
  ClickBrowse(*form);
  QVERIFY(form->cbBrowse->isChecked());
  const TFanModel& model = form->Fan().ModelData;
  QCOMPARE(Value(form->VolEdit), std::round(model.NominalFlow * 1000) / 1000);
  QCOMPARE(Value(form->SpeedEdit), double(model.RefSpeed));
  for (QWidget* control : std::initializer_list<QWidget*>{form->VolEdit, form->PStaticEdit, form->SpeedEdit,
                                                          form->FindBtn})
    QVERIFY(!control->isEnabled());
  QVERIFY(MemoLines(*form).at(0).startsWith("Fan Speed\t"));
}

// Turning browse mode off re-solves the duty from whatever the edits show, and the result must
// match SolveDutyPoint on the same model.
void FanFormTest::browseModeOffMakesTheEditsEditable() {
  const auto form = Open();
  ClickBrowse(*form);
  ClickBrowse(*form);
  QVERIFY(!form->cbBrowse->isChecked());
  for (QWidget* control : std::initializer_list<QWidget*>{form->VolEdit, form->PStaticEdit, form->SpeedEdit,
                                                          form->FindBtn})
    QVERIFY(control->isEnabled());
  TFan fan;
  fan.LoadCatalogue(CataloguePath(form->FileListBox->currentText()));
  fan.SelectModel(form->SelectedModel());
  const TDutyPoint expected = SolveDutyPoint(fan, Value(form->VolEdit), Value(form->PStaticEdit));
  QCOMPARE(form->Duty().DutySpeed, expected.DutySpeed);
  QCOMPARE(MemoLines(*form).size(), 9);
}

// Typing a speed keeps the flow of 1.0 and sets the pressure to the fan's pressure at that speed,
// rounded to whole units as the edit shows it.
void FanFormTest::typingASpeedSetsThePressure() {
  const auto form = Open();
  TFan fan;
  fan.LoadCatalogue(CataloguePath(form->FileListBox->currentText()));
  fan.SelectModel(form->SelectedModel());
  const double expected = std::round(*PressureAtSpeed(fan, 1.0, 1500.0));
  TypeInto(form->SpeedEdit, "1500");
  QCOMPARE(Value(form->PStaticEdit), expected);
  QCOMPARE(MemoLines(*form).size(), 9);
}

// The memo is cleared first, so any recalculation triggered by focus moving through unchanged
// edits would show up as text.
void FanFormTest::leavingAnEditUnchangedComputesNothing() {
  const auto form = Open();
  form->Memo->clear();
  form->VolEdit->setFocus(Qt::TabFocusReason);
  form->PStaticEdit->setFocus(Qt::TabFocusReason);
  form->SpeedEdit->setFocus(Qt::TabFocusReason);
  form->FindBtn->setFocus(Qt::TabFocusReason);
  QVERIFY(form->Memo->toPlainText().isEmpty());
}

// Enter and Down move forwards and Up moves back. In the model list Down stays in the list to move
// its selection, and Down on Find wraps round to the browse check box.
void FanFormTest::keysMoveTheFocus_data() {
  QTest::addColumn<QString>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("to");
  QTest::newRow("Enter in the volume edit") << "VolEdit" << int(Qt::Key_Return) << "PStaticEdit";
  QTest::newRow("Up in the pressure edit") << "PStaticEdit" << int(Qt::Key_Up) << "VolEdit";
  QTest::newRow("Down in the speed edit") << "SpeedEdit" << int(Qt::Key_Down) << "FindBtn";
  QTest::newRow("Enter in the catalogue box") << "FileListBox" << int(Qt::Key_Return) << "FanListBox";
  QTest::newRow("Down in the model list") << "FanListBox" << int(Qt::Key_Down) << "FanListBox";
  QTest::newRow("Down on Find wraps round") << "FindBtn" << int(Qt::Key_Down) << "cbBrowse";
}

void FanFormTest::keysMoveTheFocus() {
  QFETCH(QString, from);
  QFETCH(int, key);
  QFETCH(QString, to);
  const auto form = Open();
  // Widgets are found by object name, so the names in the data rows must match those the form
  // gives its controls.
  auto* start = form->findChild<QWidget*>(from);
  start->setFocus(Qt::TabFocusReason);
  QTest::keyClick(start, Qt::Key(key));
  QCOMPARE(QApplication::focusWidget()->objectName(), to);
}

// Cancel hides the window with Rejected and still saves the typed volume.
void FanFormTest::cancelSavesTheSettings() {
  const auto form = Open();
  TypeInto(form->VolEdit, "3");
  Click(form->ToolButton2);
  QVERIFY(!form->isVisible());
  QCOMPARE(form->result(), int(QDialog::Rejected));
  QCOMPARE(SettingsStore(GetSettingsKey()).ReadFloat("Settings", "Volume", 0), 3.0);
}

void FanFormTest::modalAcceptReturnsAccepted() {
  TFanForm form((catalogues_.path() + "/").toStdString());
  // The click is queued, so it runs only once exec has entered its modal loop, and it ends that
  // loop with Accepted.
  QTimer::singleShot(0, &form, [&form] { Click(form.AcceptBtn); });
  QCOMPARE(form.exec(), int(QDialog::Accepted));
  QVERIFY(SettingsStore(GetSettingsKey()).ValueExists("Settings", "FanName"));
}

// With no catalogue the memo keeps the search message through Find and a browse toggle on and off.
// The window stays open without a message box.
void FanFormTest::emptyCatalogueFolderKeepsTheWindowUsable() {
  QTemporaryDir empty;
  const auto form = Open(empty.path() + "/");
  QCOMPARE(form->FileListBox->count(), 0);
  QCOMPARE(form->FanListBox->count(), 0);
  const QStringList searched{QString::fromStdString("No catalogue (*.tfn) found in " + empty.path().toStdString() + "/")};
  QCOMPARE(MemoLines(*form), searched);
  QCOMPARE(form->CurvePanel->Title, std::string());
  Click(form->FindBtn);
  QCOMPARE(MemoLines(*form), searched);
  ClickBrowse(*form);
  ClickBrowse(*form);
  QCOMPARE(MemoLines(*form), searched);
  QVERIFY(form->isVisible());
  QVERIFY(messages_.isEmpty());
  QVERIFY(form->close());
}

// Pasted text that is no number stays in the edit as it is. Closing is refused with exactly one
// message quoting the text, and once a number is typed the window closes.
void FanFormTest::textThatIsNoNumberKeepsTheWindowOpen() {
  const auto form = Open();
  PasteInto(form->VolEdit, "abc");
  QCOMPARE(form->VolEdit->text(), QStringLiteral("abc"));
  QVERIFY(!form->close());
  QVERIFY(form->isVisible());
  QCOMPARE(messages_.size(), 1);
  QVERIFY(messages_.front().contains("'abc'"));
  TypeInto(form->VolEdit, "1.5");
  QVERIFY(form->close());
}

// Closing the message box makes the window active again, and a listing count still at 1 shows that
// the activation did not run the listing a second time.
void FanFormTest::messageBoxDoesNotRunTheActivationAgain() {
  const auto form = Open();
  PasteInto(form->VolEdit, "abc");
  form->close();
  QCOMPARE(messages_.size(), 1);
  QCOMPARE(form->ListingCount(), 1);
  TypeInto(form->VolEdit, "1");
}

// A saved unit index of 1 shows the volume in another unit, while its base value stays 2.0 and the
// label no longer reads m³/s.
void FanFormTest::savedDisplayUnitsAreRestored() {
  SettingsStore store(GetSettingsKey());
  store.WriteInteger("Settings", "VolUnits", 1);
  store.WriteFloat("Settings", "Volume", 2.0);
  const auto form = Open();
  QCOMPARE(form->VolEdit->UnitsValue(), 1);
  QCOMPARE(Value(form->VolEdit), 2.0);
  QVERIFY(form->FmtEditLabel1->text() != "m³/s");
}


namespace {
// The pixel of the chart where a flow and a pressure are drawn.
QPoint PixelOf(const TFanForm& form, double flow, double pressure) {
  return form.CurvePanel->DataToPixel(flow, pressure);
}
}  // namespace

// A model without a speed list gets eight fan curves, and three more lines follow them. The
// default duty 1.0 at 480 is the first free point, and the axes span the form's plot range.
void FanFormTest::chartShowsTheCurvesAndTheDuty() {
  const auto form = Open();
  const TChartPanel& chart = *form->CurvePanel;
  QCOMPARE(chart.Title, form->Fan().ModelData.ModelName);
  const TFanModel& model = form->Fan().ModelData;
  const std::size_t fanCurves = model.HasSpeeds ? model.Speeds.size() : 8;
  QCOMPARE(chart.Lines.size(), fanCurves + 3);  // fan curves, reference, operating and system curve
  QVERIFY(!chart.FreePoints.empty());
  QCOMPARE(chart.FreePoints[0]->X, 1.0);
  QCOMPARE(chart.FreePoints[0]->Y, 480.0);
  QCOMPARE(chart.XMin(), form->PlotRange().FlowMin);
  QCOMPARE(chart.YMax(), form->PlotRange().PressMax);
}

// A Ctrl-click at the centre of the plot range sets the volume to the cursor flow to three
// decimals and the pressure to the rounded cursor pressure. The cursor may miss the aimed flow by
// up to a fiftieth of the flow span, because of pixel rounding.
void FanFormTest::ctrlClickOnTheChartSetsTheDuty() {
  const auto form = Open();
  const TPlotRange range = form->PlotRange();
  const double flow = (range.FlowMin + range.FlowMax) / 2, pressure = (range.PressMin + range.PressMax) / 2;
  const QPoint at = PixelOf(*form, flow, pressure);
  // The move comes first, so the chart's cursor holds that position when the click arrives.
  QTest::mouseMove(form->CurvePanel, at);
  QTest::mouseClick(form->CurvePanel, Qt::LeftButton, Qt::ControlModifier, at);
  QCOMPARE(Value(form->VolEdit), std::stod(Format("%0.3f", form->CurvePanel->CursorX)));
  QCOMPARE(Value(form->PStaticEdit), std::round(form->CurvePanel->CursorY));
  QVERIFY(std::fabs(form->CurvePanel->CursorX - flow) < (range.FlowMax - range.FlowMin) / 50);
}

// Without Ctrl a click on the chart leaves the duty at its defaults.
void FanFormTest::plainClickOnTheChartChangesNothing() {
  const auto form = Open();
  const TPlotRange range = form->PlotRange();
  const QPoint at = PixelOf(*form, (range.FlowMin + range.FlowMax) / 2, (range.PressMin + range.PressMax) / 2);
  QTest::mouseMove(form->CurvePanel, at);
  QTest::mouseClick(form->CurvePanel, Qt::LeftButton, Qt::NoModifier, at);
  QCOMPARE(Value(form->VolEdit), 1.0);
  QCOMPARE(Value(form->PStaticEdit), 480.0);
}

// Status panels 1 and 2 show the flow and pressure under the mouse, and both are cleared once the
// mouse leaves the plotted ranges.
void FanFormTest::mouseOverTheChartShowsFlowAndPressure() {
  const auto form = Open();
  const TPlotRange range = form->PlotRange();
  QTest::mouseMove(form->CurvePanel, PixelOf(*form, (range.FlowMin + range.FlowMax) / 2, range.PressMax / 2));
  QVERIFY(form->StatusPanelText(1).startsWith("Q="));
  QVERIFY(form->StatusPanelText(1).endsWith(" m³/s"));
  QVERIFY(form->StatusPanelText(2).startsWith("P="));
  QTest::mouseMove(form->CurvePanel, QPoint(2, 2));  // outside the plotted ranges
  QCOMPARE(form->StatusPanelText(1), QString());
  QCOMPARE(form->StatusPanelText(2), QString());
}

void FanFormTest::rightClickCopiesTheChart() {
  const auto form = Open();
  QGuiApplication::clipboard()->clear();
  // Through the window, as the window system delivers it: the press also asks for a context menu.
  QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, form->CurvePanel->mapTo(form.get(), QPoint(100, 100)));
  const QImage copied = QGuiApplication::clipboard()->image();
  // The copied image has the chart's drawing size, which can differ from the widget's size.
  QCOMPARE(copied.size(), QSize(form->CurvePanel->DrawWidth, form->CurvePanel->DrawHeight));
}

// A left edge beyond the screen is pulled to the screen's left. A top or left at the far edge is
// pulled back so the window starts 200 pixels before the screen's bottom or right; the vertical
// offset stays as saved.
void FanFormTest::placementIsRestoredAndKeptOnTheScreen_data() {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QTest::addColumn<int>("left");
  QTest::addColumn<int>("top");
  QTest::addColumn<QPoint>("placed");
  QTest::newRow("on the screen") << 40 << 30 << QPoint(40, 30);
  QTest::newRow("left of the screen") << -500 << 30 << QPoint(screen.left(), 30);
  QTest::newRow("below the screen") << 40 << screen.bottom() << QPoint(40, screen.top() + screen.height() - 200);
  QTest::newRow("right of the screen") << screen.right() << 30 << QPoint(screen.left() + screen.width() - 200, 30);
}

// Position and size are planted under the FanForm section before opening, and the saved 800 by 500
// size is kept unchanged.
void FanFormTest::placementIsRestoredAndKeptOnTheScreen() {
  QFETCH(int, left);
  QFETCH(int, top);
  QFETCH(QPoint, placed);
  SettingsStore store(GetSettingsKey());
  store.WriteInteger("FanForm", "Left", left);
  store.WriteInteger("FanForm", "Top", top);
  store.WriteInteger("FanForm", "Width", 800);
  store.WriteInteger("FanForm", "Height", 500);
  const auto form = Open();
  QCOMPARE(form->frameGeometry().topLeft(), placed);
  QCOMPARE(form->size(), QSize(800, 500));
  QCOMPARE(form->CurvePanel->width(), 327 + 800 - 663);  // anchored on all four sides
}

// The size set in the first run is saved on close and must come back exactly in the next two runs;
// any offset between saving and restoring would build up as growth.
void FanFormTest::windowDoesNotGrowFromRunToRun() {
  for (int run = 0; run < 3; ++run) {
    const auto form = Open();
    if (run == 0) form->resize(700, 420);
    QCOMPARE(form->size(), QSize(700, 420));
    QVERIFY(form->close());
  }
}

// A poll every millisecond finds the units popup once it shows as a modal widget and picks the
// next unit with Down and Return. The checks after the click assume the popup has closed by then.
void FanFormTest::unitsPopupChangesOnlyTheDisplay() {
  const auto form = Open();
  const QString report = form->Memo->toPlainText();
  QTimer poll;
  connect(&poll, &QTimer::timeout, this, [&] {
    auto* popup = qobject_cast<TUnitsForm*>(QApplication::activeModalWidget());
    if (popup == nullptr || !popup->isVisible()) return;
    poll.stop();
    QTest::keyClick(popup->ListBox1, Qt::Key_Down);  // m³/min
    QTest::keyClick(popup->ListBox1, Qt::Key_Return);
  });
  poll.start(1);
  Click(form->FmtEditLabel1);
  QCOMPARE(form->VolEdit->UnitsValue(), 1);
  // 1 m³/s is 60 m³/min, shown with two decimals, while the base value stays 1.0.
  QCOMPARE(form->VolEdit->text(), QStringLiteral("60.00"));
  QCOMPARE(Value(form->VolEdit), 1.0);
  QCOMPARE(form->Memo->toPlainText(), report);  // nothing recomputed
  QCOMPARE(form->ListingCount(), 1);            // and no new activation
}

// Model One has a single flow point and model Two has flows without pressures, so neither can
// load. The first fails at opening with its message box and the second once on the click, and then
// Find qualifies neither and the chart stays empty.
void FanFormTest::catalogueWhoseEveryModelFailsKeepsTheWindowUsable() {
  QTemporaryDir folder;
  QFile file(folder.path() + "/Broken.tfn");
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("[Catalog]\nMaker=Broken\n[One]\nQa=1\n[Two]\nQa=1,2\n");
  file.close();
  const auto form = Open(folder.path() + "/");
  QCOMPARE(form->FanListBox->count(), 2);
  QCOMPARE(MemoLines(*form), QStringList{"Volume range error"});
  QVERIFY(messages_.contains("Not enough data points..."));
  messages_.clear();
  ClickModel(*form, 1);
  QCOMPARE(MemoLines(*form), QStringList{"Data error"});
  QCOMPARE(messages_, QStringList{"Pressure not specified..."});  // the clicked model is loaded once
  Click(form->FindBtn);
  QCOMPARE(form->FanListBox->currentRow(), -1);  // no model qualifies
  QCOMPARE(form->CurvePanel->Lines.size(), std::size_t{0});
  QVERIFY(form->isVisible());
  QVERIFY(form->close());
}

// Labels must show their whole text, and buttons need 4 pixels to spare. The check box is measured
// by its size hint, because its text shares the width with the indicator.
void FanFormTest::everyTextFitsItsControl() {
  const auto form = Open();
  for (const QLabel* label : form->findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
             qPrintable(label->text()));
  }
  const QCheckBox* browse = form->cbBrowse;
  QVERIFY(browse->sizeHint().width() <= browse->width());
  for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || button == browse) continue;
    QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->contentsRect().width() - 4,
             qPrintable(button->text()));
  }
}

void FanFormTest::corruptSettingsFileGivesTheDefaults() {
  const QString path = QString::fromStdString(SettingsFileName());
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // The garbage holds a zero byte, so its length of 30 is given explicitly. An unreadable file
  // gives the defaults silently.
  file.write(QByteArray("\xff\x00garbage[[[=\n\"Volume\"=hex:zz\n", 30));
  file.close();
  const auto form = Open();
  QCOMPARE(Value(form->VolEdit), 1.0);
  QCOMPARE(Value(form->PStaticEdit), 480.0);
  QCOMPARE(MemoLines(*form).size(), 9);
  QVERIFY(messages_.isEmpty());
}

// A string where a number is expected is reported once, the load stops at the volume, and the
// window still opens with a model chosen.
void FanFormTest::settingOfTheWrongTypeIsReportedAndTheWindowOpens() {
  SettingsStore(GetSettingsKey()).WriteString("Settings", "Volume", "lots");
  const auto form = Open();
  QCOMPARE(messages_, QStringList{"Invalid data type for 'Volume'"});
  QVERIFY(form->isVisible());
  QCOMPARE(Value(form->VolEdit), 0.0);  // the load stopped at the volume: the design value stays
  QVERIFY(form->FanListBox->currentRow() >= 0);  // the catalogue and model are still shown
}

// Catalogues are listed by name without the extension, which is matched in any case, and the names
// are sorted. A folder named like a catalogue is left out, and each listed catalogue loads with
// its two models.
void FanFormTest::oddCatalogueNamesAreListedAndLoaded() {
  const test::TempFolder folder;  // removes a name that is not valid UTF-8 too
  std::filesystem::create_directory(folder / "Folder.tfn");  // a folder is no catalogue
  // "Gr\xfc": a name written on a system that does not use UTF-8, "Grün" in Windows-1252.
  for (const char* name : {"Acme.old.tfn", "My Fans.tfn", "K\u00e4lte.TFN", "Gr\xfcn.tfn"})
    std::filesystem::copy_file(CataloguePath("AirMovers"), folder / name);
  const auto form = Open(QString::fromStdString(folder.Path()));
  QStringList names;
  for (int i = 0; i < form->FileListBox->count(); ++i) names << form->FileListBox->itemText(i);
  QCOMPARE(names, (QStringList{"Acme.old", QString::fromUtf8("Gr\u00fcn"), QString::fromUtf8("K\u00e4lte"), "My Fans"}));
  for (int i = 0; i < names.size(); ++i) {
    ChooseCatalogue(*form, i);
    QCOMPARE(form->FileListBox->currentIndex(), i);
    QCOMPARE(form->Fan().Status, fsReady);
    QCOMPARE(form->FanListBox->count(), 2);
  }
}

// The first run saves into a fresh config folder. In the second the settings folder is read-only,
// so the close reports the failed write and the file keeps what the first run saved.
void FanFormTest::readOnlySettingsFolderKeepsTheFileAndSaysSavingFailed() {
  const test::TempFolder config;
  const test::ScopedEnv configEnv("XDG_CONFIG_HOME", config.Path());
  {
    const auto form = Open();
    TypeInto(form->VolEdit, "2");
    QVERIFY(form->close());
  }
  const std::string file = SettingsFileName();
  const std::string saved = test::ReadFile(file);
  {
    const test::ReadOnlyFolder readOnly(config / "Brennix");
    const auto form = Open();
    QCOMPARE(Value(form->VolEdit), 2.0);
    TypeInto(form->VolEdit, "3");
    QVERIFY(form->close());
    QVERIFY(!form->isVisible());
  }
  QCOMPARE(messages_, QStringList{QString::fromStdString("Cannot write the file " + file + ": Permission denied.")});
  QCOMPARE(test::ReadFile(file), saved);
}

// XDG_CONFIG_HOME points under a regular file, so no settings folder can exist. Loading gives the
// defaults without a message, and only the save on close reports the failed write of the lock
// file.
void FanFormTest::settingsFolderThatCannotBeMadeGivesTheDefaultsAndSaysSavingFailed() {
  const test::TempFolder folder;
  test::WriteFile(folder / "file", "a file where the settings folder should be");
  const test::ScopedEnv configEnv("XDG_CONFIG_HOME", folder / "file/");
  const auto form = Open();
  QCOMPARE(Value(form->VolEdit), 1.0);
  QCOMPARE(Value(form->PStaticEdit), 480.0);
  QVERIFY(messages_.isEmpty());
  QVERIFY(form->close());
  QVERIFY(!form->isVisible());
  QCOMPARE(messages_, QStringList{QString::fromStdString("Cannot write the file " + folder / "file/Brennix/registry.reg.lock" +
                                                        ": Not a directory.")});
}

// Clicking the second model loads it: the chart title, status panel 0 and the report all match
// ReportLines for that model at the default duty. The model then stays saved after the close.
void FanFormTest::clickOnAModelLoadsIt() {
  std::string first, second;
  {
    const auto form = Open();
    first = form->FanListBox->item(0)->text().toStdString();
    second = form->FanListBox->item(1)->text().toStdString();
    ClickModel(*form, 1);
    QCOMPARE(form->FanListBox->currentRow(), 1);
    QCOMPARE(form->SelectedModel(), second);
    QCOMPARE(form->CurvePanel->Title, second);
    QVERIFY(form->StatusPanelText(0).endsWith(QString::fromStdString("]  " + second)));
    TFan fan;
    fan.LoadCatalogue(CataloguePath(form->FileListBox->currentText()));
    fan.SelectModel(second);
    QStringList expected;
    for (const std::string& line : ReportLines(fan, SolveDutyPoint(fan, 1.0, 480.0)))
      expected << QString::fromStdString(line);
    QCOMPARE(MemoLines(*form), expected);
    QTest::keyClick(form->FanListBox, Qt::Key_Up);  // keys still move the selection and load
    QCOMPARE(form->SelectedModel(), first);
    QCOMPARE(form->CurvePanel->Title, first);
    ClickModel(*form, 1);
    QListWidget* list = form->FanListBox;
    // A point near the bottom of the viewport lies below the rows, so the click must leave the
    // selection and the loaded model as they were.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 5));
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(1)});  // a click beside the rows changes nothing
    QCOMPARE(form->SelectedModel(), second);
    QVERIFY(form->close());
  }
  QCOMPARE(SettingsStore(GetSettingsKey()).ReadString("Settings", "FanName", ""), second);
}

// Zero and negative speeds are refused. Two hundred nines still parse, but as a number so large
// that the computed pressure overflows.
void FanFormTest::typedSpeedThatGivesNoPressureKeepsThePressure_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  QTest::newRow("zero") << "0" << "The fan speed must be a number above 0.";
  QTest::newRow("negative") << "-1450" << "The fan speed must be a number above 0.";
  QTest::newRow("so large the pressure overflows") << QString(200, QLatin1Char('9'))
                                                   << "The fan speed is too high to give a pressure.";
}

// A refused speed leaves both edits and the report untouched and shows only a status bar message,
// which the next recalculation clears.
void FanFormTest::typedSpeedThatGivesNoPressureKeepsThePressure() {
  QFETCH(QString, typed);
  QFETCH(QString, message);
  const auto form = Open();
  const QString pressure = form->PStaticEdit->text(), speed = form->SpeedEdit->text();
  const QString report = form->Memo->toPlainText();
  TypeInto(form->SpeedEdit, typed);
  QCOMPARE(form->PStaticEdit->text(), pressure);
  QCOMPARE(form->SpeedEdit->text(), speed);
  QCOMPARE(form->Memo->toPlainText(), report);
  QCOMPARE(form->StatusBar->currentMessage(), message);
  // Later recalculations run as before, and the message goes with the first.
  TypeInto(form->VolEdit, "1.1");
  TypeInto(form->PStaticEdit, "500");
  QCOMPARE(MemoLines(*form).size(), 9);
  QCOMPARE(form->StatusBar->currentMessage(), QString());
  QVERIFY(messages_.isEmpty());
}

// In a dialog a focused auto-default push button becomes the default, so Find must stay
// non-default even after Down from the speed edit moves the focus onto it.
void FanFormTest::findIsNotTheDefaultButton() {
  const auto form = Open();
  QVERIFY(!form->FindBtn->isDefault());
  Click(form->SpeedEdit);
  QTest::keyClick(form->SpeedEdit, Qt::Key_Down);
  QCOMPARE(QApplication::focusWidget(), form->FindBtn);
  QVERIFY(!form->FindBtn->isDefault());
}

namespace {
// The window's view of a catalogue that holds nothing of the one shown before.
void VerifyNothingOfThePreviousCatalogue(const TFanForm& form, const QString& report) {
  // Every trace of the previous catalogue must go: the models, the chart title and lines, and
  // status panels 0 and 3.
  QCOMPARE(form.FanListBox->count(), 0);
  QCOMPARE(MemoLines(form), QStringList{report});
  QCOMPARE(form.CurvePanel->Title, std::string());
  QCOMPARE(form.CurvePanel->Lines.size(), std::size_t{0});
  QCOMPARE(form.StatusPanelText(0), QStringLiteral("Invalid fan file..."));
  QCOMPARE(form.StatusPanelText(3), QString());
}
}  // namespace

// A catalogue with a header and no models replaces what the previous catalogue showed, and the
// report says the model was not found.
void FanFormTest::catalogueWithoutModelsClearsTheChartTitle() {
  QTemporaryDir folder;
  QVERIFY(QFile::copy(catalogues_.path() + "/AirMovers.tfn", folder.path() + "/AirMovers.tfn"));
  QFile empty(folder.path() + "/Empty.tfn");
  QVERIFY(empty.open(QIODevice::WriteOnly));
  empty.write("[Catalog]\nMaker=Nobody\n");
  empty.close();
  const auto form = Open(folder.path() + "/");
  QCOMPARE(form->CurvePanel->Title, form->SelectedModel());
  ChooseCatalogue(*form, 1);
  QCOMPARE(form->SelectedCatalogue(), std::string("Empty"));
  VerifyNothingOfThePreviousCatalogue(*form, "Fan model not found");
}

// The second catalogue is removed after listing, so choosing it fails to open it. The view clears
// as for an empty catalogue, and no message box appears.
void FanFormTest::catalogueThatCannotBeOpenedClearsWhatWasShown() {
  QTemporaryDir folder;
  for (const char* name : {"/AirMovers.tfn", "/Removed.tfn"})
    QVERIFY(QFile::copy(catalogues_.path() + "/AirMovers.tfn", folder.path() + name));
  const auto form = Open(folder.path() + "/");
  QCOMPARE(MemoLines(*form).size(), 9);
  QVERIFY(QFile::remove(folder.path() + "/Removed.tfn"));  // removed while the window is open
  ChooseCatalogue(*form, 1);
  VerifyNothingOfThePreviousCatalogue(*form, "File not found");
  QVERIFY(messages_.isEmpty());
}

// Saved sizes at the largest int are clamped to the available screen area, and the default duty is
// still solved.
void FanFormTest::hugeSavedSizeIsLimitedToTheScreen() {
  SettingsStore store(GetSettingsKey());
  store.WriteInteger("FanForm", "Width", 0x7fffffff);
  store.WriteInteger("FanForm", "Height", 0x7fffffff);
  const auto form = Open();
  const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
  QVERIFY(form->width() <= area.width() && form->height() <= area.height());
  QCOMPARE(MemoLines(*form).size(), 9);
}

// A duty whose figures go beyond the range of numbers is a data error; the
// chart drew its operating curve at 0 rpm, a line collapsed onto the axis.
void FanFormTest::dutyBeyondTheRangeOfNumbersDrawsNoOperatingCurve() {
  const auto form = Open();
  PasteInto(form->VolEdit, "1e300");
  // Return commits the pasted 1e300 and starts the solve, which fails as a data error.
  QTest::keyClick(form->VolEdit, Qt::Key_Return);
  QCOMPARE(MemoLines(*form), QStringList{"Data error"});
  const TFanModel& model = form->Fan().ModelData;
  const std::size_t fanCurves = model.HasSpeeds ? model.Speeds.size() : 8;
  // Against a solved duty only the operating and system curves are missing from the count.
  QCOMPARE(form->CurvePanel->Lines.size(), fanCurves + 1);  // fan curves and reference curve only
}

// The eight fan curves of a model without speeds are spread over its band;
// the band of an extreme Model list overflowed 32 bits.
void FanFormTest::speedBandOfTheWholeIntegerRangeIsPlotted() {
  QTemporaryDir folder;
  QFile file(folder.path() + "/Wide.tfn");
  QVERIFY(file.open(QIODevice::WriteOnly));
  // The Model line's band spans the whole int range, yet the chart must still show at least the
  // fan curves and the reference curve.
  file.write("[Catalog]\nMaker=Wide\n[W-1]\nModel=500,1450,-2147483648,2147483647,500,500,1\n"
             "Qa=0.5,1,1.5\nPs=300,250,150\nPw=0.3,0.4,0.5\nLw=80\n");
  file.close();
  const auto form = Open(folder.path() + "/");
  QCOMPARE(form->Fan().ModelData.ModelName, std::string("W-1"));
  QVERIFY(form->CurvePanel->Lines.size() >= 9);
  QVERIFY(form->isVisible());
}

QTEST_MAIN(FanFormTest)
#include "FanFormTest.moc"

