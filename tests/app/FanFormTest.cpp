// The Fan Selector window on real sample catalogues, without a display, with
// a temporary home (settings) and a temporary catalogue folder.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <memory>

#include <QClipboard>

#include "app/FanForm.h"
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

namespace {

double Value(const TFmtEdit* edit) { return FieldValueToReal(edit->GetValue()); }

QStringList MemoLines(const TFanForm& form) { return form.Memo->toPlainText().split(QLatin1Char('\n')); }

}  // namespace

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

 private:
  std::unique_ptr<TFanForm> Open(const QString& folder);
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
  qputenv("HOME", home_.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toUtf8());
  for (const char* name : {"Keldor.tfn", "AirMovers.tfn"})
    QVERIFY(QFile::copy(QStringLiteral(TARVEX_CATALOGUES "/") + name, catalogues_.path() + "/" + name));
  // Message boxes are read and closed, as a user would.
  connect(&closer_, &QTimer::timeout, this, [this] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      messages_ << box->text();
      box->accept();
    }
  });
  closer_.start(10);
}

void FanFormTest::init() { messages_.clear(); }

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
  QVERIFY(!form->Memo->horizontalScrollBar()->isVisible());  // the report fits its memo
  QVERIFY(form->StatusPanelText(0).startsWith("["));
  QVERIFY(form->StatusPanelText(3).startsWith("R²="));
}

void FanFormTest::closeAndOpenRestoresTheChoices() {
  std::string catalogue, model;
  {
    const auto form = Open();
    form->FileListBox->setCurrentIndex(1);
    emit form->FileListBox->activated(1);
    form->FanListBox->setCurrentRow(form->FanListBox->count() - 1);
    form->VolEdit->SetValue(2.0);
    form->PStaticEdit->SetValue(300.0);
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

void FanFormTest::savedCatalogueThatIsGoneFallsBackToTheFirst() {
  SettingsStore(GetSettingsKey()).WriteString("Settings", "FanFileName", "Gone");
  const auto form = Open();
  QCOMPARE(form->FileListBox->currentIndex(), 0);
  QCOMPARE(form->SelectedCatalogue(), form->FileListBox->itemText(0).toStdString());
  QCOMPARE(MemoLines(*form).size(), 9);
}

void FanFormTest::choosingACatalogueRunsFind() {
  const auto form = Open();
  const QString chosen = form->FileListBox->itemText(1);
  TFan fan;
  fan.LoadCatalogue(CataloguePath(chosen));
  const TFindResult expected = FindDutyPoint(fan, 1.0, 480.0);
  form->FileListBox->setCurrentIndex(1);
  emit form->FileListBox->activated(1);
  QCOMPARE(form->SelectedCatalogue(), chosen.toStdString());
  QCOMPARE(form->FanListBox->currentRow(), expected.Index);
  QCOMPARE(form->SelectedModel(), fan.ModelData.ModelName);
  QCOMPARE(form->Duty().DutySpeed, expected.Point.DutySpeed);
}

void FanFormTest::browseModeShowsTheNominalValuesAndGreysTheEdits() {
  const auto form = Open();
  form->cbBrowse->click();
  const TFanModel& model = form->Fan().ModelData;
  QCOMPARE(Value(form->VolEdit), std::round(model.NominalFlow * 1000) / 1000);
  QCOMPARE(Value(form->SpeedEdit), double(model.RefSpeed));
  for (QWidget* control : std::initializer_list<QWidget*>{form->VolEdit, form->PStaticEdit, form->SpeedEdit,
                                                          form->FindBtn})
    QVERIFY(!control->isEnabled());
  QVERIFY(MemoLines(*form).at(0).startsWith("Fan Speed\t"));
}

void FanFormTest::browseModeOffMakesTheEditsEditable() {
  const auto form = Open();
  form->cbBrowse->click();
  form->cbBrowse->click();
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

void FanFormTest::typingASpeedSetsThePressure() {
  const auto form = Open();
  TFan fan;
  fan.LoadCatalogue(CataloguePath(form->FileListBox->currentText()));
  fan.SelectModel(form->SelectedModel());
  const double expected = std::round(*PressureAtSpeed(fan, 1.0, 1500.0));
  form->SpeedEdit->setFocus(Qt::TabFocusReason);
  form->SpeedEdit->selectAll();
  QTest::keyClicks(form->SpeedEdit, "1500");
  form->VolEdit->setFocus(Qt::TabFocusReason);
  QCOMPARE(Value(form->PStaticEdit), expected);
  QCOMPARE(MemoLines(*form).size(), 9);
}

void FanFormTest::leavingAnEditUnchangedComputesNothing() {
  const auto form = Open();
  form->Memo->clear();
  form->VolEdit->setFocus(Qt::TabFocusReason);
  form->PStaticEdit->setFocus(Qt::TabFocusReason);
  form->SpeedEdit->setFocus(Qt::TabFocusReason);
  form->FindBtn->setFocus(Qt::TabFocusReason);
  QVERIFY(form->Memo->toPlainText().isEmpty());
}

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
  auto* start = form->findChild<QWidget*>(from);
  start->setFocus(Qt::TabFocusReason);
  QTest::keyClick(start, Qt::Key(key));
  QCOMPARE(QApplication::focusWidget()->objectName(), to);
}

void FanFormTest::cancelSavesTheSettings() {
  const auto form = Open();
  form->VolEdit->SetValue(3.0);
  form->ToolButton2->click();
  QVERIFY(!form->isVisible());
  QCOMPARE(form->result(), int(QDialog::Rejected));
  QCOMPARE(SettingsStore(GetSettingsKey()).ReadFloat("Settings", "Volume", 0), 3.0);
}

void FanFormTest::modalAcceptReturnsAccepted() {
  TFanForm form((catalogues_.path() + "/").toStdString());
  QTimer::singleShot(0, &form, [&form] { form.AcceptBtn->click(); });
  QCOMPARE(form.exec(), int(QDialog::Accepted));
  QVERIFY(SettingsStore(GetSettingsKey()).ValueExists("Settings", "FanName"));
}

void FanFormTest::emptyCatalogueFolderKeepsTheWindowUsable() {
  QTemporaryDir empty;
  const auto form = Open(empty.path() + "/");
  QCOMPARE(form->FileListBox->count(), 0);
  QCOMPARE(form->FanListBox->count(), 0);
  QCOMPARE(MemoLines(*form), QStringList{"Fan model not found"});
  form->FindBtn->click();
  form->cbBrowse->click();
  form->cbBrowse->click();
  QVERIFY(form->isVisible());
  QVERIFY(messages_.isEmpty());
  QVERIFY(form->close());
}

void FanFormTest::textThatIsNoNumberKeepsTheWindowOpen() {
  const auto form = Open();
  form->VolEdit->setText("abc");
  QVERIFY(!form->close());
  QVERIFY(form->isVisible());
  QCOMPARE(messages_.size(), 1);
  QVERIFY(messages_.front().contains("'abc'"));
  form->VolEdit->SetValue(1.5);
  QVERIFY(form->close());
}

void FanFormTest::messageBoxDoesNotRunTheActivationAgain() {
  const auto form = Open();
  form->VolEdit->setText("abc");
  form->close();
  QCOMPARE(messages_.size(), 1);
  QCOMPARE(form->ListingCount(), 1);
  form->VolEdit->SetValue(1.0);
}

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

void FanFormTest::ctrlClickOnTheChartSetsTheDuty() {
  const auto form = Open();
  const TPlotRange range = form->PlotRange();
  const double flow = (range.FlowMin + range.FlowMax) / 2, pressure = (range.PressMin + range.PressMax) / 2;
  const QPoint at = PixelOf(*form, flow, pressure);
  QTest::mouseMove(form->CurvePanel, at);
  QTest::mouseClick(form->CurvePanel, Qt::LeftButton, Qt::ControlModifier, at);
  QCOMPARE(Value(form->VolEdit), std::stod(Format("%0.3f", form->CurvePanel->CursorX)));
  QCOMPARE(Value(form->PStaticEdit), std::round(form->CurvePanel->CursorY));
  QVERIFY(std::fabs(form->CurvePanel->CursorX - flow) < (range.FlowMax - range.FlowMin) / 50);
}

void FanFormTest::plainClickOnTheChartChangesNothing() {
  const auto form = Open();
  const TPlotRange range = form->PlotRange();
  const QPoint at = PixelOf(*form, (range.FlowMin + range.FlowMax) / 2, (range.PressMin + range.PressMax) / 2);
  QTest::mouseMove(form->CurvePanel, at);
  QTest::mouseClick(form->CurvePanel, Qt::LeftButton, Qt::NoModifier, at);
  QCOMPARE(Value(form->VolEdit), 1.0);
  QCOMPARE(Value(form->PStaticEdit), 480.0);
}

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
  QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(100, 100), form->CurvePanel->mapToGlobal(QPoint(100, 100)));
  QApplication::sendEvent(form->CurvePanel, &request);
  const QImage copied = QGuiApplication::clipboard()->image();
  QCOMPARE(copied.size(), QSize(form->CurvePanel->DrawWidth, form->CurvePanel->DrawHeight));
}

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

void FanFormTest::windowDoesNotGrowFromRunToRun() {
  for (int run = 0; run < 3; ++run) {
    const auto form = Open();
    if (run == 0) form->resize(700, 420);
    QCOMPARE(form->size(), QSize(700, 420));
    QVERIFY(form->close());
  }
}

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
  form->FmtEditLabel1->Click();
  QCOMPARE(form->VolEdit->UnitsValue(), 1);
  QCOMPARE(form->VolEdit->text(), QStringLiteral("60.00"));
  QCOMPARE(Value(form->VolEdit), 1.0);
  QCOMPARE(form->Memo->toPlainText(), report);  // nothing recomputed
  QCOMPARE(form->ListingCount(), 1);            // and no new activation
}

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
  form->FanListBox->setCurrentRow(1);
  QCOMPARE(MemoLines(*form), QStringList{"Data error"});
  QVERIFY(messages_.contains("Pressure not specified..."));
  form->FindBtn->click();
  QCOMPARE(form->FanListBox->currentRow(), -1);  // no model qualifies
  QCOMPARE(form->CurvePanel->Lines.size(), std::size_t{0});
  QVERIFY(form->isVisible());
  QVERIFY(form->close());
}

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
  file.write(QByteArray("\xff\x00garbage[[[=\n\"Volume\"=hex:zz\n", 30));
  file.close();
  const auto form = Open();
  QCOMPARE(Value(form->VolEdit), 1.0);
  QCOMPARE(Value(form->PStaticEdit), 480.0);
  QCOMPARE(MemoLines(*form).size(), 9);
  QVERIFY(messages_.isEmpty());
}

void FanFormTest::settingOfTheWrongTypeIsReportedAndTheWindowOpens() {
  SettingsStore(GetSettingsKey()).WriteString("Settings", "Volume", "lots");
  const auto form = Open();
  QCOMPARE(messages_, QStringList{"Invalid data type for 'Volume'"});
  QVERIFY(form->isVisible());
  QCOMPARE(Value(form->VolEdit), 0.0);  // the load stopped at the volume: the design value stays
  QVERIFY(form->FanListBox->currentRow() >= 0);  // the catalogue and model are still shown
}

void FanFormTest::oddCatalogueNamesAreListedAndLoaded() {
  QTemporaryDir folder;
  QVERIFY(QDir(folder.path()).mkdir("Folder.tfn"));  // a folder is no catalogue
  for (const char* name : {"Acme.old.tfn", "My Fans.tfn", "K\u00e4lte.TFN"})
    QVERIFY(QFile::copy(catalogues_.path() + "/AirMovers.tfn", folder.path() + "/" + QString::fromUtf8(name)));
  const auto form = Open(folder.path() + "/");
  QStringList names;
  for (int i = 0; i < form->FileListBox->count(); ++i) names << form->FileListBox->itemText(i);
  QCOMPARE(names, (QStringList{"Acme.old", QString::fromUtf8("K\u00e4lte"), "My Fans"}));
  for (int i = 0; i < names.size(); ++i) {
    form->FileListBox->setCurrentIndex(i);
    emit form->FileListBox->activated(i);
    QCOMPARE(form->Fan().Status, fsReady);
    QCOMPARE(form->FanListBox->count(), 2);
  }
}

void FanFormTest::readOnlySettingsFolderKeepsTheFileAndSaysSavingFailed() {
  const test::TempFolder config;
  const test::ScopedEnv configEnv("XDG_CONFIG_HOME", config.Path());
  {
    const auto form = Open();
    form->VolEdit->SetValue(2.0);
    QVERIFY(form->close());
  }
  const std::string file = SettingsFileName();
  const std::string saved = test::ReadFile(file);
  {
    const test::ReadOnlyFolder readOnly(config / "Brennix");
    const auto form = Open();
    QCOMPARE(Value(form->VolEdit), 2.0);
    form->VolEdit->SetValue(3.0);
    QVERIFY(form->close());
    QVERIFY(!form->isVisible());
  }
  QCOMPARE(messages_, QStringList{QString::fromStdString("Cannot write the file " + file + ": Permission denied.")});
  QCOMPARE(test::ReadFile(file), saved);
}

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

QTEST_MAIN(FanFormTest)
#include "FanFormTest.moc"
