// The schedule's two dialogs on the sample catalogues, driven as a user drives
// them, without a display, with a temporary home (settings) and a temporary
// catalogue folder: the Fan Selector opened for a row, and "Find best".
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStyleOptionButton>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <atomic>
#include <functional>
#include <thread>

#include "app/FanForm.h"
#include "tests/support/FanFormInput.h"
#include "app/SettingsKey.h"
#include "chart/ChartPanel.h"
#include "fan/SiteDuty.h"
#include "platform/SettingsStore.h"
#include "schedule/window/CandidateSearch.h"
#include "schedule/window/CandidatesDialog.h"
#include "schedule/window/FanSelectorDialog.h"
#include "schedule/core/RowTexts.h"
#include "schedule/datasheet/RowChartPane.h"
#include "units/FmtEdit.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// Runs act on the first modal dialog of type Dialog (and object name, when
// given) to come up; the dialogs under test run their own event loops. A check
// that fails in act leaves the dialog open: it is then ended, so the test
// goes on.
template <class Dialog>
void WhenModal(std::function<void(Dialog&)> act, const QString& name = {}) {
  // The timer has no parent and polls every 10 ms. The dialog's exec blocks the test's call, so
  // this slot runs inside the dialog's own event loop. Stopping before act keeps any loop that act
  // enters from firing it again. deleteLater keeps the timer, which holds this connection and the
  // captured act, alive until the slot returns.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act, name] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    // A modal of another type or name, such as a message box, is skipped, and polling goes on.
    if (!dialog || (!name.isEmpty() && dialog->objectName() != name)) return;
    timer->stop();
    timer->deleteLater();
    act(*dialog);
    // Act may return early on a failed check with the dialog still open. Rejecting it lets exec
    // return so the test can report the failure.
    if (dialog->isVisible()) dialog->reject();
  });
  timer->start(10);
}

// Moves the mouse through the window, as the pointer does, so the widgets
// it leaves and enters are told.
void MoveMouseTo(const QWidget& widget, QPoint at) {
  // The move is sent to the top-level window in window coordinates, so Qt works out which widgets
  // the pointer leaves and enters.
  QTest::mouseMove(widget.window()->windowHandle(), widget.mapTo(widget.window(), at));
}

QPoint CellCenter(const QTableView& table, int row) {
  // Column 1 of the given row, in viewport coordinates, which is where the clicks below are sent.
  return table.visualRect(table.model()->index(row, 1)).center();
}

void ClickHeader(const QTableView& table, int column) {
  const QHeaderView* header = table.horizontalHeader();
  // The x is the section's viewport start plus half its width; the y is half the header's height.
  const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

int ColumnNamed(const QTableView& table, const QString& name) {
  for (int column = 0; column < table.model()->columnCount(); ++column)
    if (table.model()->headerData(column, Qt::Horizontal).toString() == name) return column;
  // No column has that header text.
  return -1;
}

// The texts of a column, top to bottom.
QStringList ColumnTexts(const QTableView& table, int column) {
  QStringList texts;
  for (int row = 0; row < table.model()->rowCount(); ++row) texts << table.model()->index(row, column).data().toString();
  return texts;
}

// The numbers of a column, top to bottom.
QList<double> ColumnNumbers(const QTableView& table, int column) {
  QList<double> numbers;
  // Text that is not a number reads as 0.
  for (const QString& text : ColumnTexts(table, column)) numbers << text.toDouble();
  return numbers;
}

// The title of the pane's fan curve chart: the model it shows.
QString ChartTitle(const QWidget& dialog) {
  const auto* chart = dynamic_cast<const TChartPanel*>(dialog.findChild<QWidget*>(QStringLiteral("curveChart")));
  // Empty when no widget named curveChart exists or it is not a TChartPanel.
  return chart ? QString::fromStdString(chart->Title) : QString();
}

// A click on a check box's indicator, where a user clicks.
void ClickCheckBox(QCheckBox* box) {
  QStyleOptionButton option;
  option.initFrom(box);
  // The click lands at the centre of the indicator rectangle the style reports for this box.
  QTest::mouseClick(box, Qt::LeftButton, {},
                    box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center());
}

// A duty of 1.0 flow and 480 Pa. The tests rely on these numbers, for example 480 shown as "480".
TScheduleRow Row(std::string scope, std::string catalogue = {}, std::string model = {}) {
  TScheduleRow row;
  row.Tag = "SF-1";
  row.Flow = 1.0;
  row.Pressure = 480.0;
  row.Scope = std::move(scope);
  row.Catalogue = std::move(catalogue);
  row.Model = std::move(model);
  return row;
}

}  // namespace

// Each private slot is a QtTest test function. initTestCase runs once, init runs before each test,
// and tests run in declaration order.
class ScheduleDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void seededSelectorShowsTheRowAndAcceptsTheModelClicked();
  void seededSelectorKeepsTheSharedSettingsAndCancelChangesNothing();
  void seededSelectorShowsTheProjectsUnitsAndSavesNone();
  void rowWithoutAModelOpensOnTheModelItsSolveFinds();
  void acceptWithADutyThatIsNoNumberKeepsTheSelectorOpen();
  void siteAirIsReferredToTheCatalogueAndBack_data();
  void siteAirIsReferredToTheCatalogueAndBack();
  void findBestListsSortsChartsAndChoosesACandidate();
  void findBestShowsTheOperatingPointInTheProjectsUnits();
  void findBestGreysTheCandidatesThatBreakARuleAndNamesTheRule();
  void findBestOfEveryFanCountListsSetsAndChoosesOne();
  void findBestEndsAsTheUserEndsIt_data();
  void findBestEndsAsTheUserEndsIt();
  void cancelledSearchGivesNothing();
  void dutyNoModelQualifiesForIsSaidSo();
  void dutyThatCannotBeSolvedIsSaidAsItIs();
  // Last: the catalogue list it opens leaves the pointer where the hover
  // checks of Find best would not expect it.
  void modelPickedOutsideTheScopeMovesTheScope_data();
  void modelPickedOutsideTheScopeMovesTheScope();

 private:
  // The trailing slash is part of the folder string passed to the search and solve functions.
  std::string Folder() const { return (catalogues_.path() + "/").toStdString(); }

  QTemporaryDir home_;
  QTemporaryDir catalogues_;
  QStringList messages_;  // texts of the message boxes closed by the test
  // Polls every 10 ms, accepts any message box that is up, and records its text in messages_.
  QTimer closer_;
};

void ScheduleDialogTest::initTestCase() {
  QVERIFY(home_.isValid() && catalogues_.isValid());
  // HOME and XDG_CONFIG_HOME point into the temporary directory, so settings written by the tests
  // land there.
  qputenv("HOME", home_.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toUtf8());
  const QDir samples(QStringLiteral(TARVEX_CATALOGUES));
  // Each sample .tfn catalogue is copied into the temporary folder the tests search.
  for (const QString& file : samples.entryList({QStringLiteral("*.tfn")}, QDir::Files))
    QVERIFY(QFile::copy(samples.filePath(file), catalogues_.filePath(file)));
  // Message boxes are closed here, not by WhenModal. The dialog tests filter by type and object
  // name, so they never act on a message box.
  connect(&closer_, &QTimer::timeout, this, [this] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      messages_ << box->text();
      box->accept();
    }
  });
  closer_.start(10);
}

void ScheduleDialogTest::init() {
  messages_.clear();
  // The stand-alone Fan Selector's last session.
  SettingsStore store(GetSettingsKey());
  // Writes a known stand-alone session: 2.5 flow, 300 pressure, the Keldor catalogue and no fan.
  // Tests can then check that opening the selector for a row leaves it unchanged.
  store.WriteTogether([&] {
    store.WriteFloat("Settings", "Volume", 2.5);
    store.WriteFloat("Settings", "PStatic", 300);
    store.WriteString("Settings", "FanFileName", "Keldor");
    store.WriteString("Settings", "FanName", "");
  });
}

void ScheduleDialogTest::seededSelectorShowsTheRowAndAcceptsTheModelClicked() {
  TScheduleRow row = Row("", "Aldermoor", "ACB-500");
  row.Flow = 1.2346;
  QString clicked;
  WhenModal<TFanForm>([&](TFanForm& form) {
    QCOMPARE(form.FileListBox->currentText(), QStringLiteral("Aldermoor"));
    QCOMPARE(form.FanListBox->currentItem()->text(), QStringLiteral("ACB-500"));
    // The row's 1.2346 is shown to three decimals as 1.235.
    QCOMPARE(form.VolEdit->text(), QStringLiteral("1.235"));
    QCOMPARE(form.PStaticEdit->text(), QStringLiteral("480"));
    // Item 3 of the Aldermoor list, which the check below expects to be ACB-630.
    ClickModel(form, 3);
    clicked = form.FanListBox->item(3)->text();
    Click(form.AcceptBtn);
  });
  const auto accepted = SelectThroughFanSelector(nullptr, row, Folder());
  QVERIFY(accepted);
  QCOMPARE(clicked, QStringLiteral("ACB-630"));
  // Only the model differs from the seeded row. The flow stays 1.2346, not the displayed 1.235,
  // because the duty was not edited.
  TScheduleRow expected = row;
  expected.Model = "ACB-630";
  // The duty left as it was seeded stays the row's, unrounded.
  QCOMPARE(*accepted, expected);
  QVERIFY(messages_.isEmpty());
}

void ScheduleDialogTest::seededSelectorKeepsTheSharedSettingsAndCancelChangesNothing() {
  // The same edits run once ending with Accept and once ending with ToolButton2, which gives no
  // result.
  for (QToolButton* TFanForm::*button : {&TFanForm::AcceptBtn, &TFanForm::ToolButton2}) {
    WhenModal<TFanForm>([&](TFanForm& form) {
      TypeInto(form.VolEdit, "3.5");
      TypeInto(form.PStaticEdit, "700");
      ClickModel(form, 2);
      Click(form.*button);
    });
    const auto result = SelectThroughFanSelector(nullptr, Row("", "Aldermoor", "ACB-450"), Folder());
    if (button == &TFanForm::ToolButton2) {
      QVERIFY(!result);
    } else {
      QVERIFY(result);
      QCOMPARE(result->Flow, 3.5);
      QCOMPARE(result->Pressure, 700.0);
    }
    // Either way, the stored session still holds the values init wrote.
    const SettingsStore store(GetSettingsKey());
    QCOMPARE(store.ReadFloat("Settings", "Volume", 0), 2.5);
    QCOMPARE(store.ReadFloat("Settings", "PStatic", 0), 300.0);
    QCOMPARE(store.ReadString("Settings", "FanFileName", "?"), std::string("Keldor"));
    QCOMPARE(store.ReadString("Settings", "FanName", "?"), std::string());
  }
}

void ScheduleDialogTest::seededSelectorShowsTheProjectsUnitsAndSavesNone() {
  {
    // The store gets its own scope, so it is gone before the dialog is opened.
    SettingsStore store(GetSettingsKey());
    store.WriteTogether([&] {
      store.WriteInteger("Settings", "VolUnits", 1);  // m³/min
      store.WriteInteger("Settings", "PStaticUnits", 1);  // Pa
    });
  }
  TScheduleRow row = Row("", "Aldermoor", "ACB-450");
  row.Flow = 1.2346;
  WhenModal<TFanForm>([&](TFanForm& form) {
    // The dialog uses the units passed in (3 and 0), not the stored ones. 1.2346 is shown as 1235
    // in l/s, and 480 Pa as 0.480 kPa.
    QCOMPARE(form.VolEdit->UnitsValue(), 3);  // l/s
    QCOMPARE(form.VolEdit->text(), QStringLiteral("1235"));
    QCOMPARE(form.PStaticEdit->UnitsValue(), 0);  // kPa
    QCOMPARE(form.PStaticEdit->text(), QStringLiteral("0.480"));
    TypeInto(form.PStaticEdit, "0.5");
    Click(form.AcceptBtn);
  });
  // The pair gives the flow units and then the pressure units.
  const auto accepted = SelectThroughFanSelector(nullptr, row, Folder(), std::pair(3, 0));
  QVERIFY(accepted);
  QCOMPARE(accepted->Flow, 1.2346);  // left as seeded
  // 0.5 kPa typed in comes back as 500 Pa.
  QCOMPARE(accepted->Pressure, 500.0);
  const SettingsStore store(GetSettingsKey());
  // The project's units were only shown; the stored units are still 1 and 1.
  QCOMPARE(store.ReadInteger("Settings", "VolUnits", -1), 1);
  QCOMPARE(store.ReadInteger("Settings", "PStaticUnits", -1), 1);
}

void ScheduleDialogTest::rowWithoutAModelOpensOnTheModelItsSolveFinds() {
  const TScheduleRow row = Row("");
  // Solving the row outside the dialog gives the catalogue and model the dialog is expected to
  // open on.
  const TRowResult solved = SolveRow(row, Folder());
  QVERIFY(solved.Ready);
  QString catalogue, model;
  WhenModal<TFanForm>([&](TFanForm& form) {
    catalogue = form.FileListBox->currentText();
    model = form.FanListBox->currentItem()->text();
    Click(form.AcceptBtn);
  });
  const auto accepted = SelectThroughFanSelector(nullptr, row, Folder());
  QCOMPARE(catalogue.toStdString(), solved.Catalogue);
  QCOMPARE(model.toStdString(), solved.Model);
  QVERIFY(accepted);
  QCOMPARE(accepted->Catalogue, solved.Catalogue);
  QCOMPARE(accepted->Model, solved.Model);
}

void ScheduleDialogTest::acceptWithADutyThatIsNoNumberKeepsTheSelectorOpen() {
  bool stayedOpen = false;
  WhenModal<TFanForm>([&](TFanForm& form) {
    // Text that is no number is pasted, then Accept is clicked. The form must stay visible and
    // raise one message box, which closer_ accepts. Cancel then ends it.
    PasteInto(form.VolEdit, "abc");
    Click(form.AcceptBtn);
    stayedOpen = form.isVisible();
    Click(form.ToolButton2);
  });
  QVERIFY(!SelectThroughFanSelector(nullptr, Row("", "Aldermoor", "ACB-450"), Folder()));
  QVERIFY(stayedOpen);
  QCOMPARE(messages_.size(), 1);
}

void ScheduleDialogTest::modelPickedOutsideTheScopeMovesTheScope_data() {
  QTest::addColumn<QString>("scope");
  QTest::addColumn<QString>("expected");
  QTest::newRow("another catalogue") << QStringLiteral("Aldermoor") << QStringLiteral("Keldor");
  QTest::newRow("the scope's catalogue") << QStringLiteral("Keldor") << QStringLiteral("Keldor");
  QTest::newRow("every catalogue") << QString() << QString();
}

// A row scoped to Aldermoor once took a Keldor model from the Selector and
// kept its scope, so it showed a fan its scope excludes.
void ScheduleDialogTest::modelPickedOutsideTheScopeMovesTheScope() {
  QFETCH(QString, scope);
  QFETCH(QString, expected);
  QString model;
  WhenModal<TFanForm>([&](TFanForm& form) {
    // Picks the Keldor catalogue and its second model, whatever the row's scope.
    ChooseCatalogue(form, form.FileListBox->findText(QStringLiteral("Keldor")));
    ClickModel(form, 1);
    model = form.FanListBox->item(1)->text();
    Click(form.AcceptBtn);
  });
  const auto accepted = SelectThroughFanSelector(nullptr, Row(scope.toStdString(), "Aldermoor", "ACB-450"), Folder());
  QVERIFY(accepted);
  QCOMPARE(accepted->Catalogue, std::string("Keldor"));
  QCOMPARE(QString::fromStdString(accepted->Model), model);
  // An Aldermoor scope moves to Keldor, a Keldor scope stays, and an empty scope (every catalogue)
  // stays empty.
  QCOMPARE(QString::fromStdString(accepted->Scope), expected);
}

void ScheduleDialogTest::siteAirIsReferredToTheCatalogueAndBack_data() {
  QTest::addColumn<QString>("typed");  // the pressure typed in the dialog; empty: none
  QTest::addColumn<double>("sitePressure");
  // 480.4 Pa at 1.0 kg/m³ is 576.48 Pa in the catalogue's 1.2 kg/m³, shown as
  // 576: accepted untouched, the row keeps its own figure.
  QTest::newRow("untouched") << QString() << 480.4;
  // 600 Pa typed at 1.2 kg/m³ goes back to the site's 1.0 kg/m³ as 600 × 1.0 / 1.2 = 500 Pa.
  QTest::newRow("typed") << QStringLiteral("600") << 500.0;
}

void ScheduleDialogTest::siteAirIsReferredToTheCatalogueAndBack() {
  QFETCH(QString, typed);
  QFETCH(double, sitePressure);
  TScheduleRow row = Row("", "Aldermoor", "ACB-450");
  row.Pressure = 480.4;
  row.Air.Kind = TAirKind::Density;
  row.Air.Density = 1.0;
  WhenModal<TFanForm>([&](TFanForm& form) {
    // 480.4 × 1.2 / 1.0 = 576.48, shown as 576.
    QCOMPARE(form.PStaticEdit->text(), QStringLiteral("576"));
    if (!typed.isEmpty()) TypeInto(form.PStaticEdit, typed);
    Click(form.AcceptBtn);
  });
  const auto accepted = SelectThroughFanSelector(nullptr, row, Folder());
  QVERIFY(accepted);
  QCOMPARE(accepted->Pressure, sitePressure);
  // The air description itself comes back unchanged.
  QCOMPARE(accepted->Air, row.Air);
}

void ScheduleDialogTest::findBestListsSortsChartsAndChoosesACandidate() {
  const TScheduleRow row = Row("");
  // The search run directly gives the order the dialog must list before any sorting.
  const std::vector<TCandidate> found = FindCandidates(row, Folder());
  QVERIFY(found.size() > 3);
  QStringList searchOrder;
  for (const TCandidate& candidate : found) searchOrder << QString::fromStdString(candidate.Model);
  QString chosen;
  WhenModal<QDialog>(
      [&](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Find best — SF-1"));
        auto* table = dialog.findChild<QTableView*>(QStringLiteral("CandidateTable"));
        const int model = ColumnNamed(*table, QStringLiteral("Model"));
        const int power = ColumnNamed(*table, QStringLiteral("Shaft power (kW)"));
        // First in the search's own order, the best shown.
        QCOMPARE(ColumnTexts(*table, model), searchOrder);
        QCOMPARE(ChartTitle(dialog), searchOrder.first());

        // The first header click sorts ascending and the second descending. The strict check at
        // the end makes sure the column was not all one value.
        ClickHeader(*table, power);
        QList<double> powers = ColumnNumbers(*table, power);
        QVERIFY(std::is_sorted(powers.begin(), powers.end()));
        ClickHeader(*table, power);
        powers = ColumnNumbers(*table, power);
        QVERIFY(std::is_sorted(powers.rbegin(), powers.rend()));
        QVERIFY(powers.first() > powers.last());

        // The mouse over a row shows it; leaving the table gives the chart back.
        const QString current = table->currentIndex().siblingAtColumn(model).data().toString();
        // Hovers a row that is not the current one, so a change of chart title is visible.
        const int hovered = table->currentIndex().row() == 1 ? 2 : 1;
        MoveMouseTo(*table->viewport(), CellCenter(*table, hovered));
        QCOMPARE(ChartTitle(dialog), table->model()->index(hovered, model).data().toString());
        const QWidget* buttons = dialog.findChild<QDialogButtonBox*>();
        // Pointing at the button box leaves the table, so the chart shows the current row's model
        // again.
        MoveMouseTo(*buttons, buttons->rect().center());
        QCOMPARE(ChartTitle(dialog), current);

        // A click on row 2 makes it current, and the chart follows it.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellCenter(*table, 2));
        chosen = table->model()->index(2, model).data().toString();
        QCOMPARE(ChartTitle(dialog), chosen);
        Click(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
      },
      QStringLiteral("CandidatesDialog"));
  // Opens the search and its dialog for the row with default settings, returning the candidate
  // chosen or nothing.
  const auto candidate = ChooseCandidate(nullptr, row, Folder(), {});
  QVERIFY(candidate);
  QCOMPARE(QString::fromStdString(candidate->Model), chosen);
  QVERIFY(candidate->Result.Ready);
}

// The rule's figure first, those that keep to the rules first by it, those
// that break one greyed after them with the rule named; a click on one
// chooses it all the same.
void ScheduleDialogTest::findBestGreysTheCandidatesThatBreakARuleAndNamesTheRule() {
  const TScheduleRow row = Row("");
  TProjectSettings settings;
  // Ranks by efficiency and sets a sound limit of 88, so some candidates break a rule.
  settings.Rules.BestBy = TBestBy::HighestEfficiency;
  settings.Rules.MaxLwA = 88;
  QString chosen;
  WhenModal<QDialog>(
      [&](QDialog& dialog) {
        auto* table = dialog.findChild<QTableView*>(QStringLiteral("CandidateTable"));
        const QAbstractItemModel& model = *table->model();
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Efficiency (%)"));
        QCOMPARE(ColumnNamed(*table, QStringLiteral("Efficiency (%)")), 0);  // not shown twice
        const int breaks = ColumnNamed(*table, QStringLiteral("Breaks"));
        const int sound = ColumnNamed(*table, QStringLiteral("Sound (dB)"));
        const QColor text = dialog.palette().color(QPalette::Text);
        int kept = 0;
        for (int i = 0; i < model.rowCount(); ++i) {
          const QString broken = model.index(i, breaks).data().toString();
          const QVariant colour = model.index(i, 0).data(Qt::ForegroundRole);
          if (broken.isEmpty()) {
            // Each rule-keeping row's index equals how many kept rows came before it, so none
            // follows a broken one.
            QCOMPARE(i, kept++);  // every kept one before every broken one
            QVERIFY(!colour.isValid() || colour.value<QBrush>().color() == text);
            QVERIFY(model.index(i, sound).data().toDouble() <= 88);
            // Among kept rows, efficiency does not rise going down the table.
            if (i > 0) QVERIFY(model.index(i - 1, 0).data().toDouble() >= model.index(i, 0).data().toDouble());
          } else {
            QVERIFY(colour.value<QBrush>().color() != text);
            // The reason is shown as a tooltip on column 1.
            QCOMPARE(model.index(i, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("Breaks a rule: ") + broken);
          }
        }
        QVERIFY(kept > 0 && kept < model.rowCount());
        // The first broken row broke the sound limit.
        QVERIFY(model.index(kept, breaks).data().toString().startsWith(QStringLiteral("sound ")));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellCenter(*table, kept));
        chosen = model.index(kept, ColumnNamed(*table, QStringLiteral("Model"))).data().toString();
        Click(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
      },
      QStringLiteral("CandidatesDialog"));
  const auto candidate = ChooseCandidate(nullptr, row, Folder(), settings);
  QVERIFY(candidate);
  QCOMPARE(QString::fromStdString(candidate->Model), chosen);
  // A chosen candidate that breaks a rule comes back with its broken rules listed.
  QVERIFY(!candidate->Breaks.empty());
}

void ScheduleDialogTest::findBestShowsTheOperatingPointInTheProjectsUnits() {
  const TScheduleRow row = Row("Aldermoor");
  const std::vector<TCandidate> found = FindCandidates(row, Folder());
  QVERIFY(!found.empty());
  QStringList flows, pressures;
  WhenModal<QDialog>(
      [&](QDialog& dialog) {
        auto* table = dialog.findChild<QTableView*>(QStringLiteral("CandidateTable"));
        flows = ColumnTexts(*table, ColumnNamed(*table, QStringLiteral("Flow (l/s)")));
        // The header text is built from the same unit label function the dialog is expected to use
        // for unit 5.
        const QString pressureHeader = QString::fromStdString("Static pressure (" + PressureUnitLabel(5) + ")");
        pressures = ColumnTexts(*table, ColumnNamed(*table, pressureHeader));
      },
      QStringLiteral("CandidatesDialog"));
  // Nothing is accepted in the dialog, so WhenModal rejects it and no candidate comes back.
  QVERIFY(!ChooseCandidate(nullptr, row, Folder(), {}, {3, 5}));  // l/s, inches of water
  QCOMPARE(flows.size(), static_cast<qsizetype>(found.size()));
  // The first row matches the first found candidate, formatted with the same number functions and
  // units.
  QCOMPARE(flows.front(), QString::fromStdString(FlowNumber(found.front().Result.Point.DutyFlow, 3)));
  QCOMPARE(pressures.front(), QString::fromStdString(PressureNumber(found.front().Result.Point.DutyPStatic, 5)));
}

// The box searches again for sets of 1 to 8 fans; the set chosen comes back
// with its count.
void ScheduleDialogTest::findBestOfEveryFanCountListsSetsAndChoosesOne() {
  const TScheduleRow row = Row("Aldermoor");
  QStringList oneFan, counts, energies;
  QString chosenModel;
  WhenModal<QDialog>(
      [&](QDialog& dialog) {
        auto* table = dialog.findChild<QTableView*>(QStringLiteral("CandidateTable"));
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("everyFanCount"));
        QVERIFY(table && box);
        QCOMPARE(box->text(), QStringLiteral("Search 1 to 8 &fans"));
        const int fans = ColumnNamed(*table, QStringLiteral("Fans"));
        oneFan = ColumnTexts(*table, fans);
        // Checking the box refills the table with sets of several fans.
        ClickCheckBox(box);
        QVERIFY(box->isChecked());
        counts = ColumnTexts(*table, fans);
        energies = ColumnTexts(*table, ColumnNamed(*table, QStringLiteral("Annual energy (kWh/a)")));
        // Takes the first listed set of two fans.
        const int two = static_cast<int>(counts.indexOf(QStringLiteral("2")));
        QVERIFY(two >= 0);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellCenter(*table, two));
        chosenModel = table->model()->index(two, ColumnNamed(*table, QStringLiteral("Model"))).data().toString();
        Click(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
      },
      QStringLiteral("CandidatesDialog"));
  const auto candidate = ChooseCandidate(nullptr, row, Folder(), {});
  QVERIFY(!oneFan.isEmpty());
  // Before the box was checked, every row was a single fan.
  QCOMPARE(oneFan.count(QStringLiteral("1")), oneFan.size());
  QVERIFY(counts.size() > oneFan.size());
  QVERIFY(!energies.first().isEmpty());
  QVERIFY(candidate);
  // The chosen set comes back with its fan count of 2.
  QCOMPARE(candidate->Set.Count, 2);
  QCOMPARE(QString::fromStdString(candidate->Model), chosenModel);
}

void ScheduleDialogTest::findBestEndsAsTheUserEndsIt_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("chosen");
  QTest::newRow("double-click") << QStringLiteral("double-click") << true;
  QTest::newRow("Enter") << QStringLiteral("Enter") << true;
  QTest::newRow("Cancel") << QStringLiteral("Cancel") << false;
}

void ScheduleDialogTest::findBestEndsAsTheUserEndsIt() {
  QFETCH(QString, how);
  QFETCH(bool, chosen);
  const TScheduleRow row = Row("Aldermoor");
  QString model;
  WhenModal<QDialog>(
      [&](QDialog& dialog) {
        auto* table = dialog.findChild<QTableView*>(QStringLiteral("CandidateTable"));
        QVERIFY(table->model()->rowCount() > 1);
        // Row 1 is clicked first, so it is current when the double-click, Enter or Cancel ends the
        // dialog.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellCenter(*table, 1));
        model = table->model()->index(1, ColumnNamed(*table, QStringLiteral("Model"))).data().toString();
        if (how == "double-click")
          QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, CellCenter(*table, 1));
        else if (how == "Enter")
          QTest::keyClick(table, Qt::Key_Return);
        else
          Click(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
      },
      QStringLiteral("CandidatesDialog"));
  const auto candidate = ChooseCandidate(nullptr, row, Folder(), {});
  QCOMPARE(candidate.has_value(), chosen);
  if (chosen) {
    QCOMPARE(QString::fromStdString(candidate->Model), model);
    // The row is scoped to Aldermoor, so the chosen model is from that catalogue.
    QCOMPARE(candidate->Catalogue, std::string("Aldermoor"));
  }
}

void ScheduleDialogTest::cancelledSearchGivesNothing() {
  // The search waits at its first report until it is cancelled, so the
  // click on Cancel always comes while it runs.
  std::size_t foundByTheSearch = 1;
  const TCandidateSearch search = [&](const TScheduleRow& row, const std::string& folder,
                                      const TSearchProgress& progress) {
    // A copy of the progress whose Report forwards each report and then spins until Cancel is set.
    // The search cannot finish before the user clicks Cancel.
    TSearchProgress held = progress;
    // Captures the outer lambda's progress parameter by reference; it lives while FindCandidates
    // runs.
    held.Report = [&progress](std::size_t done, std::size_t total) {
      progress.Report(done, total);
      while (!progress.Cancel->load()) std::this_thread::yield();
    };
    // Records what the search returns once it is cancelled.
    const std::vector<TCandidate> found = FindCandidates(row, folder, {}, held);
    foundByTheSearch = found.size();
    return found;
  };
  WhenModal<QProgressDialog>([](QProgressDialog& progress) {
    QCOMPARE(progress.labelText(), QStringLiteral("Searching catalogues…"));
    // The progress dialog's only push button is its Cancel button.
    Click(progress.findChild<QPushButton*>());
  });
  QVERIFY(!SearchWithProgress(nullptr, Row(""), Folder(), search));
  // The cancelled search returned no candidates.
  QCOMPARE(foundByTheSearch, std::size_t(0));
}

void ScheduleDialogTest::dutyNoModelQualifiesForIsSaidSo() {
  TScheduleRow row = Row("Aldermoor");
  // A duty of 500 flow at 20000 Pa, for which no Aldermoor model qualifies.
  row.Flow = 500;
  row.Pressure = 20000;
  QVERIFY(!ChooseCandidate(nullptr, row, Folder(), {}));
  QCOMPARE(messages_, QStringList{QStringLiteral("No model of Aldermoor qualifies for the duty.")});
}

// A duty that cannot be solved was once reported as one that no model meets.
void ScheduleDialogTest::dutyThatCannotBeSolvedIsSaidAsItIs() {
  TScheduleRow row = Row("Aldermoor");
  // Air given by conditions the solve cannot work with. The message must name humidity, not report
  // that no model qualifies.
  row.Air = {TAirKind::Conditions, 1.2, 20, 0, 150};
  QVERIFY(!ChooseCandidate(nullptr, row, Folder(), {}));
  QCOMPARE(messages_.size(), 1);
  QVERIFY2(messages_.first().contains(QStringLiteral("humidity")), qPrintable(messages_.first()));
}

// Creates the application and runs the private slots in order.
QTEST_MAIN(ScheduleDialogTest)
#include "ScheduleDialogTest.moc"
