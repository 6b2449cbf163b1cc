// The dialogs the window opens: the Fan Selector and Find best for a row, the
// project's properties and the rules of the project and of a row.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QUndoStack>
#include <QtTest>
#include <initializer_list>
#include <string>

#include "schedule/core/ProjectFile.h"
#include "schedule/core/RowSolve.h"
#include "tests/schedule/window/ScheduleWindowFixture.h"

using namespace tarvex;

// Each slot opens a sample project in a window through the fixture and works it with keys and the
// mouse. Before the step that opens a dialog, a test sets fixture members such as acceptDialogs_
// or drive_, and afterwards it reads dialogs_ and the document's undo stack.
class ScheduleWindowDialogsTest : public ScheduleWindowFixture {
  Q_OBJECT

 private slots:
  void selectAndFindBestOpenTheirDialogsForTheRow();
  void projectPropertiesAreOneStepAndNewSettingsSolveEveryRow();
  void cancelledProjectPropertiesChangeNothing();
  void regionChosenInPropertiesShowsItsVerdictColumns();
  void findBestOfEveryFanCountSetsTheRowsFansInOneStep();
  void energySettingsOfTheProjectAreOneStepAndABadProfileIsRefused();
  void selectionRulesOfTheProjectAndOfARowAreOneUndoStepEach();
};

void ScheduleWindowDialogsTest::selectAndFindBestOpenTheirDialogsForTheRow() {
  const auto window = Open(WriteSample("select.tarvex"));
  QTableView* table = window->Table();
  QUndoStack* stack = window->Document()->UndoStack();
  // A double-click on a result cell opens the Fan Selector; Cancel changes nothing.
  DoubleClickCell(table, 1, colModel);
  // dialogs_ holds only the fan form's class name, so the double-click opened exactly one dialog;
  // an empty stack and no cell editor show that Cancel left the row alone and that the
  // double-click opened no editor as well.
  QCOMPARE(dialogs_, QStringList{QStringLiteral("tarvex::TFanForm")});
  QCOMPARE(stack->count(), 0);
  QVERIFY(!CellEditor(table));

  // Ctrl+Enter opens it too; Accept gives the row the fan the dialog shows.
  acceptDialogs_ = true;
  QVERIFY(Reactivate(window.get()));
  QTest::keyClick(table, Qt::Key_Return, Qt::ControlModifier);
  // The second entry is the same form, opened by Ctrl+Enter this time.
  QCOMPARE(dialogs_.size(), 2);
  QCOMPARE(stack->undoText(), QStringLiteral("Select fan for AHU-2"));
  QVERIFY(!window->Document()->Row(1).Model.empty());
  // The accepted fan is the model the row's solve result shows, so the selection and the result
  // agree.
  QCOMPARE(window->Document()->Row(1).Model, window->Document()->Result(1).Model);

  acceptDialogs_ = false;
  QVERIFY(Reactivate(window.get()));
  // With acceptDialogs_ back to false, Find best's dialogs are cancelled, and the stack keeps only
  // the one step from the accepted selection.
  QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
  QVERIFY(dialogs_.size() > 2);  // the search's own dialogs, cancelled
  QCOMPARE(stack->count(), 1);
}

void ScheduleWindowDialogsTest::projectPropertiesAreOneStepAndNewSettingsSolveEveryRow() {
  const auto window = Open(WriteSample("properties.tarvex"));
  QUndoStack* stack = window->Document()->UndoStack();
  // Copied by value, so the undo further down can be compared with the project as it was.
  const TProject before = window->Document()->Project();
  // Row 0's LpA is recorded here so the test can see that the new sound distance and directivity
  // reach the row's result.
  const QString lpa = CellText(*window, 0, colLpA);
  QVERIFY(!lpa.isEmpty());
  EditProperties(*window, [](QDialog* dialog) {
    TypeIntoField(dialog->findChild<QLineEdit*>(QStringLiteral("name")), QStringLiteral("Nordhafen"));
    TypeIntoField(dialog->findChild<QLineEdit*>(QStringLiteral("client")), QStringLiteral("Hafen AG"));
    TypeIntoField(dialog->findChild<QLineEdit*>(QStringLiteral("revisionDate")), QStringLiteral("2026-12-17"));
    TypeIntoField(dialog->findChild<QLineEdit*>(QStringLiteral("supply")), QStringLiteral("230 V 1~ 60 Hz"));
    TypeIntoField(dialog->findChild<QDoubleSpinBox*>(QStringLiteral("soundDistance")), QStringLiteral("6"));
    TypeIntoField(dialog->findChild<QDoubleSpinBox*>(QStringLiteral("feiLimit")), QStringLiteral("9"));
    auto* directivity = dialog->findChild<QComboBox*>(QStringLiteral("directivity"));
    QVERIFY(directivity);
    // A letter key moves a combo box to the next item whose text starts with that letter.
    QTest::keyClick(directivity, Qt::Key_C);  // "Corner (Q = 8)"
    ClickButton(dialog, QDialogButtonBox::Ok);
  });
  const TProject& after = window->Document()->Project();
  QCOMPARE(after.Name, "Nordhafen");
  QCOMPARE(after.Identity.Client, "Hafen AG");
  QCOMPARE(after.Identity.RevisionDate, "2026-12-17");
  QCOMPARE(after.Settings.Supply, "230 V 1~ 60 Hz");
  // The typed distance and the chosen directivity are stored together as one sound option.
  QCOMPARE(after.Settings.Sound, (TSoundOptions{6, TDirectivity::Corner}));
  QCOMPARE(after.Settings.FeiLimit, 9.0);
  // The dialog changes project-level fields only; the rows themselves stay as they were.
  QCOMPARE(after.Rows, before.Rows);
  // Every field changed in the dialog shares one undo step, named after the dialog.
  QCOMPARE(stack->count(), 1);
  QCOMPARE(stack->undoText(), QStringLiteral("Edit project properties"));
  QVERIFY(window->isWindowModified());
  // Every row solved under the new settings: no fan reaches an FEI of 9, so
  // the chosen fan fails it and the rows without one find none that keeps to
  // it.
  QVERIFY(CellText(*window, 0, colLpA) != lpa);
  QCOMPARE(CellText(*window, 0, colFeiVerdict), QStringLiteral("fails"));
  for (int row = 1; row < window->Document()->RowCount(); ++row)
    QVERIFY(CellText(*window, row, colStatus).startsWith(QStringLiteral("No model keeps to the selection rules")));
  // The failing verdict is drawn in red through the model's foreground role.
  QCOMPARE(window->Table()->model()->index(0, colFeiVerdict).data(Qt::ForegroundRole).value<QBrush>().color(),
           QColor(200, 0, 0));

  // Undo brings back the whole project and row 0's old LpA; redo restores both the name and the
  // FEI limit, which shows that the one step held every field.
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window->Document()->Project(), before);
  QCOMPARE(CellText(*window, 0, colLpA), lpa);
  QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(window->Document()->Project().Settings.FeiLimit, 9.0);
  QCOMPARE(window->Document()->Project().Name, "Nordhafen");
  answer_ = QStringLiteral("Discard");
}

void ScheduleWindowDialogsTest::cancelledProjectPropertiesChangeNothing() {
  const auto window = Open(WriteSample("cancel-properties.tarvex"));
  EditProperties(*window, [](QDialog* dialog) {
    TypeIntoField(dialog->findChild<QLineEdit*>(QStringLiteral("name")), QStringLiteral("Nordhafen"));
    TypeIntoField(dialog->findChild<QDoubleSpinBox*>(QStringLiteral("feiLimit")), QStringLiteral("2"));
    ClickButton(dialog, QDialogButtonBox::Cancel);
  });
  // Cancel throws away both typed values: the project still equals the sample that was written.
  QCOMPARE(window->Document()->Project(), SampleProject());
  QCOMPARE(window->Document()->UndoStack()->count(), 0);
  // OK with nothing changed is no step either.
  EditProperties(*window, [](QDialog* dialog) { ClickButton(dialog, QDialogButtonBox::Ok); });
  QCOMPARE(window->Document()->UndoStack()->count(), 0);
}

// The region chosen in Project properties by keys shows its verdict columns
// and sets its units, paper and currency, which the engineer may change
// again; one undo step each. A project without a region shows the columns
// it always did.
void ScheduleWindowDialogsTest::regionChosenInPropertiesShowsItsVerdictColumns() {
  const auto window = Open(WriteSample("region.tarvex"));
  QTableView* table = window->Table();
  // The lambda returns the headers of the listed columns that are hidden, joined with commas, so
  // an empty string means none is hidden and a failure prints the offending titles.
  const auto hiddenOf = [table](std::initializer_list<int> columns) {
    QStringList hidden;
    for (const int column : columns)
      if (table->isColumnHidden(column))
        hidden << table->model()->headerData(column, Qt::Horizontal).toString();
    return hidden.join(QStringLiteral(", "));
  };
  const auto visibleOf = [table](std::initializer_list<int> columns) {
    QStringList visible;
    for (const int column : columns)
      if (!table->isColumnHidden(column))
        visible << table->model()->headerData(column, Qt::Horizontal).toString();
    return visible.join(QStringLiteral(", "));
  };
  // With no region, the FEI columns and Ecodesign show, while IE class and SFP stay hidden.
  QCOMPARE(hiddenOf({colFei, colFeiVerdict, colEcodesign}), QString());
  QCOMPARE(visibleOf({colIeClass, colSfp}), QString());

  EditProperties(*window, [](QDialog* dialog) {
    auto* region = dialog->findChild<QComboBox*>(QStringLiteral("region"));
    auto* sfpLimit = dialog->findChild<QComboBox*>(QStringLiteral("sfpLimitClass"));
    QVERIFY(region && sfpLimit);
    QTest::keyClick(region, Qt::Key_E);  // "Europe"
    // The SFP limit is stored as the index reached here: two steps down from none gives
    // SfpLimitClass 1.
    QTest::keyClick(sfpLimit, Qt::Key_Down);  // from "none" to "SFP 0", then "SFP 1"
    QTest::keyClick(sfpLimit, Qt::Key_Down);
    ClickButton(dialog, QDialogButtonBox::Ok);
  });
  const TProject& project = window->Document()->Project();
  QVERIFY(project.Settings.Region == TRegion::Europe);
  QVERIFY(project.Settings.SfpLimitClass == 1);
  // Choosing Europe also sets A4 paper, euros, m³/hr flow and Pa pressure. Each of these is a
  // default that the engineer may change.
  QCOMPARE(project.Settings.Paper, TPaperSize::A4);
  QCOMPARE(project.Settings.Price.Currency, "EUR");
  QCOMPARE(UnitLabel(utAirFlowPrim, project.FlowUnits), "m³/hr");
  QCOMPARE(UnitLabel(utAirPressDrop, project.PressureUnits), "Pa");
  // Europe shows Ecodesign, IE class and SFP and hides both FEI columns.
  QCOMPARE(hiddenOf({colEcodesign, colIeClass, colSfp}), QString());
  QCOMPARE(visibleOf({colFei, colFeiVerdict}), QString());
  QVERIFY(CellText(*window, 0, colIeClass).startsWith(QStringLiteral("IE")));
  const QString sfp = CellText(*window, 0, colSfp);
  // The SFP cell must read as the class followed by a verdict; on a mismatch the actual text is
  // printed.
  QVERIFY2(QRegularExpression(QStringLiteral("^SFP \\d: (meets|fails)$")).match(sfp).hasMatch(), qPrintable(sfp));

  // North America; the engineer keeps the currency the region would change.
  EditProperties(*window, [](QDialog* dialog) {
    auto* region = dialog->findChild<QComboBox*>(QStringLiteral("region"));
    QTest::keyClick(region, Qt::Key_N);  // "North America"
    auto* currency = dialog->findChild<QLineEdit*>(QStringLiteral("currency"));
    // The region fills in its currency as soon as it is chosen, before OK, and the typed EUR then
    // replaces it.
    QCOMPARE(currency->text(), QStringLiteral("USD"));
    TypeIntoField(currency, QStringLiteral("EUR"));
    ClickButton(dialog, QDialogButtonBox::Ok);
  });
  // project is a reference to the document's project, so these reads see the state that the second
  // OK left.
  QVERIFY(project.Settings.Region == TRegion::NorthAmerica);
  QCOMPARE(project.Settings.Paper, TPaperSize::Letter);
  QCOMPARE(project.Settings.Price.Currency, "EUR");
  QCOMPARE(UnitLabel(utAirFlowPrim, project.FlowUnits), "cfm");
  QCOMPARE(UnitLabel(utAirPressDrop, project.PressureUnits), "InchWg");
  // The flow header follows the region's units and now names cfm.
  QVERIFY(table->model()->headerData(colFlow, Qt::Horizontal).toString().contains(QStringLiteral("cfm")));
  // North America brings the FEI columns back and hides the European ones.
  QCOMPARE(hiddenOf({colFei, colFeiVerdict}), QString());
  QCOMPARE(visibleOf({colEcodesign, colIeClass, colSfp}), QString());

  // Undone twice: the project without a region and its columns as before.
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  // Two undos are needed because each OK pushed one step; afterwards the project and its columns
  // match the start.
  QCOMPARE(window->Document()->Project(), SampleProject());
  QCOMPARE(hiddenOf({colFei, colFeiVerdict, colEcodesign}), QString());
  QCOMPARE(visibleOf({colIeClass, colSfp}), QString());
  answer_ = QStringLiteral("Discard");
}

void ScheduleWindowDialogsTest::findBestOfEveryFanCountSetsTheRowsFansInOneStep() {
  TProject project = SampleProject();
  // Row 1 gets a scope before the file is written; that scope becomes the catalogue the chosen fan
  // is taken from.
  project.Rows[1].Scope = "Aldermoor";
  const QString path = projects_.path() + "/best-set.tarvex";
  WriteProject(project, path.toStdString());
  const auto window = Open(path);
  QString chosen;
  // drive_ runs inside the dialog once it opens. QVERIFY in act returns from act alone, so a
  // failed check still reaches the reject below, which ends the modal dialog.
  drive_ = [&chosen](QDialog* dialog) {
    const auto act = [&] {
      auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("everyFanCount"));
      auto* table = dialog->findChild<QTableView*>(QStringLiteral("CandidateTable"));
      QVERIFY(box && table);
      // The click lands near the left edge, on the box itself, and so asks for candidates of every
      // fan count.
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
      int fans = -1, model = -1;
      // The columns are found by header title, so the test does not depend on their order; a
      // missing title leaves the index at -1.
      for (int column = 0; column < table->model()->columnCount(); ++column) {
        const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
        if (title == QStringLiteral("Fans")) fans = column;
        if (title == QStringLiteral("Model")) model = column;
      }
      // The first candidate whose Fans cell reads 2 is taken. If no two-fan candidate appears, the
      // check below fails.
      const int two = static_cast<int>(ColumnTexts(table, fans).indexOf(QStringLiteral("2")));
      QVERIFY(two >= 0);
      QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellCentre(table, two, model));
      // The model text of the clicked candidate is kept here so the row's fan can be compared with
      // it after OK.
      chosen = table->model()->index(two, model).data().toString();
      ClickButton(dialog, QDialogButtonBox::Ok);
    };
    act();
    if (dialog->isVisible()) dialog->reject();
  };
  // Row 1 is made current so that Find best acts on that row.
  ClickCell(window->Table(), 1, colTag);
  PressKey(Qt::Key_F, Qt::ControlModifier);
  // An empty drive_ here is taken as proof that the dialog came up and ran it.
  QVERIFY2(!drive_, "Find best did not come up");
  QVERIFY(Reactivate(window.get()));
  const TScheduleRow& row = window->Document()->Row(1);
  QCOMPARE(QString::fromStdString(row.Model), chosen);
  QCOMPARE(row.Catalogue, "Aldermoor");
  // The model, the catalogue and the fan count are all set, and the stack below shows one step for
  // all three.
  QCOMPARE(row.Set.Count, 2);
  QCOMPARE(CellText(*window, 1, colFans), QStringLiteral("2"));
  QUndoStack* stack = window->Document()->UndoStack();
  QCOMPARE(stack->count(), 1);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  // One undo restores the project exactly as it was written, scope included.
  QCOMPARE(window->Document()->Project(), project);
  answer_ = QStringLiteral("Discard");
}

void ScheduleWindowDialogsTest::energySettingsOfTheProjectAreOneStepAndABadProfileIsRefused() {
  const auto window = Open(WriteSample("energy.tarvex"));
  TScheduleDocument* document = window->Document();
  const QString energy = CellText(*window, 0, colEnergy);
  QString refused;
  EditProperties(*window, [&refused](QDialog* dialog) {
    auto* profile = dialog->findChild<QLineEdit*>(QStringLiteral("loadProfile"));
    TypeIntoField(profile, QStringLiteral("100:x"));
    // MessageDuring returns the text of the message shown while OK is clicked; the profile is
    // refused, so the dialog must stay open.
    refused = MessageDuring([dialog] { ClickButton(dialog, QDialogButtonBox::Ok); });  // refused: the dialog stays
    QVERIFY(dialog->isVisible());
    // One load step: 100 percent for 8760 hours, which is a full year at design load.
    TypeIntoField(profile, QStringLiteral("100:8760"));
    TypeIntoField(dialog->findChild<QDoubleSpinBox*>(QStringLiteral("energyPrice")), QStringLiteral("0.3"));
    TypeIntoField(dialog->findChild<QLineEdit*>(QStringLiteral("currency")), QStringLiteral("CHF"));
    ClickButton(dialog, QDialogButtonBox::Ok);
  });
  QCOMPARE(refused, QStringLiteral("Load profile: '100:x' is not percent:hours, as in 100:876"));
  const TProjectSettings& settings = document->Project().Settings;
  // The profile text is parsed into a single percent and hours pair.
  QCOMPARE(settings.Profile, (TLoadProfile{{100, 8760}}));
  QCOMPARE(settings.Price, (TEnergyPrice{0.3, "CHF"}));
  // The refused OK pushed nothing; only the accepted OK made a step.
  QCOMPARE(document->UndoStack()->count(), 1);
  // Every row solved again over the new year, the cost in the new currency.
  QVERIFY(CellText(*window, 0, colEnergy) != energy);
  // The cost column's header now carries the new currency.
  QCOMPARE(window->Table()->model()->headerData(colCost, Qt::Horizontal).toString(),
           QStringLiteral("Annual cost\n(CHF/a, estimated)"));
  QVERIFY(ShownProjectEnergy(*window).contains(QStringLiteral(" CHF")));
  // The project total the window shows must equal the total computed straight from the document.
  QCOMPARE(ShownProjectEnergy(*window), ProjectEnergyOf(*document));
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(document->Project(), SampleProject());
  QCOMPARE(CellText(*window, 0, colEnergy), energy);
  answer_ = QStringLiteral("Discard");
}

// The project's rules in its properties, a row's own in Fan > Row rules...:
// each change one undo step, the automatic choices made again under them.
void ScheduleWindowDialogsTest::selectionRulesOfTheProjectAndOfARowAreOneUndoStepEach() {
  const auto window = Open(WriteSample("rules.tarvex"));
  TScheduleDocument* document = window->Document();
  QUndoStack* stack = document->UndoStack();
  // The trailing slash matters because the folder is passed to SolveRow as a path prefix;
  // chosenUnder solves a row outside the window and gives a reference to compare with.
  const std::string folder = (catalogues_.path() + "/").toStdString();
  const auto chosenUnder = [&](const TScheduleRow& row, const TProjectSettings& settings) {
    return SolveRow(row, folder, settings).Model;
  };
  EditProperties(*window, [](QDialog* dialog) {
    TypeIntoField(dialog->findChild<QDoubleSpinBox*>(QStringLiteral("maxSpeedFraction")), QStringLiteral("0.9"));
    TypeIntoField(dialog->findChild<QDoubleSpinBox*>(QStringLiteral("minEfficiency")), QStringLiteral("60"));
    auto* ecodesign = dialog->findChild<QCheckBox*>(QStringLiteral("ecodesignRequired"));
    QVERIFY(ecodesign);
    QTest::mouseClick(ecodesign, Qt::LeftButton, {}, QPoint(8, ecodesign->height() / 2));
    auto* bestBy = dialog->findChild<QComboBox*>(QStringLiteral("bestBy"));
    QVERIFY(bestBy);
    bestBy->setFocus();
    QTest::keyClick(bestBy, Qt::Key_Down);  // Highest efficiency
    ClickButton(dialog, QDialogButtonBox::Ok);
  });
  // The third field is left unset because the dialog did not touch it.
  const TSelectionRules expected{0.9, 60.0, std::nullopt, true, TBestBy::HighestEfficiency};
  QCOMPARE(document->Project().Settings.Rules, expected);
  QCOMPARE(stack->count(), 1);
  QCOMPARE(stack->undoText(), QStringLiteral("Edit project properties"));
  const TProjectSettings settings = document->Project().Settings;
  const std::string underProject = document->Result(1).Model;
  // The window's result equals a direct solve under the new settings and differs from a solve
  // under default settings, so the rules did change the choice.
  QCOMPARE(underProject, chosenUnder(document->Row(1), settings));
  QVERIFY(underProject != chosenUnder(document->Row(1), {}));

  // Row rules: a number and a choice of the row's own, the rest the project's.
  ClickCell(window->Table(), 1, colTag);
  QString refused;
  // A check that fails leaves the dialog open: it is then ended, so the test goes on.
  drive_ = [&refused](QDialog* dialog) {
    const auto act = [&] {
      QCOMPARE(dialog->objectName(), QStringLiteral("RowRulesDialog"));
      // A non-numeric maximum is refused, and the refusal message is kept for the comparison after
      // the dialog.
      TypeIntoField(dialog->findChild<QLineEdit*>(QStringLiteral("maxLwA")), QStringLiteral("loud"));
      refused = MessageDuring([dialog] { ClickButton(dialog, QDialogButtonBox::Ok); });  // refused: the dialog stays
      QVERIFY(dialog->isVisible());
      // The field is cleared and then Delete is pressed, so the row has no maximum of its own and
      // falls back to the project's rule.
      TypeIntoField(dialog->findChild<QLineEdit*>(QStringLiteral("maxLwA")), QString());
      QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("maxLwA")), Qt::Key_Delete);  // blank again
      TypeIntoField(dialog->findChild<QLineEdit*>(QStringLiteral("minFei")), QStringLiteral("1.2"));
      auto* bestBy = dialog->findChild<QComboBox*>(QStringLiteral("bestBy"));
      QVERIFY(bestBy);
      bestBy->setFocus();
      QTest::keyClick(bestBy, Qt::Key_Down);  // Lowest shaft power
      ClickButton(dialog, QDialogButtonBox::Ok);
    };
    act();
    if (dialog->isVisible()) dialog->reject();
  };
  ChooseFromMenu(window.get(), QStringLiteral("Fan"), QStringLiteral("Row rules..."));
  QVERIFY2(!drive_, "the row rules dialog did not come up");
  QVERIFY(Reactivate(window.get()));
  QCOMPARE(refused, QStringLiteral("Maximum LwA (dB(A)) must be a number from 0 to 300, or blank for the "
                                    "project's rule, not 'loud'"));
  // Only MinFei and BestBy are the row's own; every other rule keeps its default and follows the
  // project.
  TRowRules own;
  own.MinFei = 1.2;
  own.BestBy = TBestBy::LowestPower;
  QCOMPARE(document->Row(1).Rules, own);
  QCOMPARE(stack->count(), 2);
  QVERIFY(stack->undoText().startsWith(QStringLiteral("Change the rules of")));
  // The row's own rules combine with the project settings in the solve, and the chosen model moves
  // away from the project-only choice.
  QCOMPARE(document->Result(1).Model, chosenUnder(document->Row(1), settings));
  QVERIFY(document->Result(1).Model != underProject);

  // The first undo clears the row's rules and the second undo restores the project, after which
  // the choice matches a solve under defaults.
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(document->Row(1).Rules, TRowRules{});
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(document->Project(), SampleProject());
  QCOMPARE(document->Result(1).Model, chosenUnder(document->Row(1), {}));
  answer_ = QStringLiteral("Discard");
}

QTEST_MAIN(ScheduleWindowDialogsTest)
#include "ScheduleWindowDialogsTest.moc"
