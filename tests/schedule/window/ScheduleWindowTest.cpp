// The schedule window on the sample catalogues, without a display, driven by
// clicks, typed keys and the menus' shortcuts. Home, settings and data folders
// are temporary, so nothing of the user's is touched.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QWindow>
#include <QtTest>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>

#include "platform/AtomicFile.h"
#include "schedule/core/RowTextLimit.h"
#include "schedule/core/ProjectEnergy.h"
#include "selection/ReadingNumbers.h"
#include "schedule/core/ProjectFile.h"
#include "schedule/core/RowSolve.h"
#include "schedule/core/ScheduleCsv.h"
#include "schedule/window/ScheduleDocument.h"
#include "schedule/window/ScheduleModel.h"
#include "schedule/datasheet/PowerEfficiencyChart.h"
#include "schedule/window/ScheduleWindow.h"
#include "tests/support/FanFormInput.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;

namespace {

TScheduleRow Row(const char* tag, double flow, double pressure, const char* catalogue = "", const char* model = "") {
  TScheduleRow row;
  row.Tag = tag;
  row.Flow = flow;
  row.Pressure = pressure;
  row.Catalogue = catalogue;
  row.Model = model;
  return row;
}

// Three fans: one chosen, two left to the best model of every catalogue.
TProject SampleProject() {
  TProject project;
  project.Name = "Plant";
  project.Rows = {Row("AHU-1", 1.0, 480, "Aldermoor", "ACB-450"), Row("AHU-2", 2.0, 600), Row("EF-1", 0.5, 250)};
  return project;
}

QString CellText(TScheduleWindow& window, int row, int column) {
  return window.Table()->model()->index(row, column).data().toString();
}

std::vector<std::string> Tags(const TScheduleWindow& window) {
  std::vector<std::string> tags;
  for (const TScheduleRow& row : window.Document()->Project().Rows) tags.push_back(row.Tag);
  return tags;
}

QPoint CellCentre(QTableView* table, int row, int column) {
  return table->visualRect(table->model()->index(row, column)).center();
}

// The widget a user's click on a cell reaches (over the tag column, the
// frozen column laid over the table) and the point in it; for a cell beyond
// the table's edge, the table's own viewport.
std::pair<QWidget*, QPoint> CellUnderMouse(QTableView* table, int row, int column) {
  const QPoint inTable = table->viewport()->mapTo(table, CellCentre(table, row, column));
  QWidget* target = table->childAt(inTable);
  if (!target) target = table->viewport();
  return {target, target->mapFrom(table, inTable)};
}

void ClickCell(QTableView* table, int row, int column, Qt::KeyboardModifiers modifiers = {}) {
  const auto [target, point] = CellUnderMouse(table, row, column);
  QTest::mouseClick(target, Qt::LeftButton, modifiers, point);
}

// A double-click: the first click, then the second, which the system reports as a double-click.
void DoubleClickCell(QTableView* table, int row, int column) {
  ClickCell(table, row, column);
  const auto [target, point] = CellUnderMouse(table, row, column);
  QTest::mouseDClick(target, Qt::LeftButton, {}, point);
}

// The open cell editor of the table (or of its frozen column), or none.
QLineEdit* CellEditor(QTableView* table) {
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  return editor && table->isAncestorOf(editor) ? editor : nullptr;
}

// Keys as the keyboard sends them: each to the widget that has the focus then.
QWidget* KeyboardFocus() {
  return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

// Between two keys of a person the window handles what the first left to
// do, such as the commit that Enter queues.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(KeyboardFocus(), key, modifiers);
  QCoreApplication::processEvents();
}

void TypeKeys(const QString& text) {
  for (const QChar c : text) {
    QTest::keyClicks(KeyboardFocus(), QString(c));
    QCoreApplication::processEvents();
  }
}

// The texts of a column, in the view's order.
QStringList ColumnTexts(const QTableView* table, int column) {
  QStringList texts;
  for (int row = 0; row < table->model()->rowCount(); ++row) texts << table->model()->index(row, column).data().toString();
  return texts;
}

void ClickHeader(QTableView* table, int column) {
  QHeaderView* header = table->horizontalHeader();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
}

// Opens the editor of a cell as a user does (a click, then F2) and returns it.
QLineEdit* OpenEditor(QTableView* table, int row, int column) {
  ClickCell(table, row, column);
  QTest::keyClick(table, Qt::Key_F2);
  return CellEditor(table);
}

// Types text into a cell in place of what it holds and presses Enter; true
// when the editor took it and closed.
bool TypeIntoCell(QTableView* table, int row, int column, const QString& text) {
  QLineEdit* editor = OpenEditor(table, row, column);
  if (!editor) return false;
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  return QTest::qWaitFor([table] { return !CellEditor(table); });
}

// Picks a unit from the context menu of a column's header.
void ChooseUnitFromHeader(QTableView* table, int column, const QString& unit) {
  QHeaderView* header = table->horizontalHeader();
  const QPoint position(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
  QContextMenuEvent event(QContextMenuEvent::Mouse, position, header->viewport()->mapToGlobal(position));
  QApplication::sendEvent(header->viewport(), &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  for (QAction* action : menu->actions())
    if (action->text() == unit) {
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      return;
    }
  QFAIL("the unit is not in the menu");
}

// The window active again after a dialog, as the window system makes it.
bool Reactivate(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// Chooses an entry of a menu of the menu bar with the mouse.
void ChooseFromMenu(QMainWindow* window, const QString& title, const QString& entry) {
  QMenuBar* bar = window->menuBar();
  auto plain = [](QAction* action) { return action->text().remove(QLatin1Char('&')); };
  for (QAction* menuAction : bar->actions()) {
    if (plain(menuAction) != title) continue;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menuAction).center());
    QMenu* menu = menuAction->menu();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    for (QAction* action : menu->actions())
      if (plain(action) == entry) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return;
      }
  }
  QFAIL("no such menu entry");
}

// Replaces the text of a field of a dialog as a user does: a click into it,
// all selected, the new text typed.
void TypeIntoField(QWidget* field, const QString& text) {
  QVERIFY(field);
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, text);
}

void ClickButton(QDialog* dialog, QDialogButtonBox::StandardButton which) {
  auto* buttons = dialog->findChild<QDialogButtonBox*>();
  QVERIFY(buttons && buttons->button(which));
  QTest::mouseClick(buttons->button(which), Qt::LeftButton);
}

// The project's energy as the status bar shows it, and as its solved rows give it.
QString ShownProjectEnergy(TScheduleWindow& window) {
  const auto* label = window.findChild<QLabel*>(QStringLiteral("projectEnergy"));
  return label ? label->text() : QStringLiteral("(no label)");
}
QString ProjectEnergyOf(const TScheduleDocument& document) {
  const TProject& project = document.Project();
  return QString::fromStdString(
      ProjectEnergyText(ProjectEnergy(project.Rows, document.Results(), project.Settings), project.Settings));
}

// Whether the row's FEI or ecodesign verdict, as its cells show it, fails.
bool ShowsFailing(TScheduleWindow& window, int row) {
  const QAbstractItemModel* model = window.Table()->model();
  return model->index(row, colFeiVerdict).data().toString() == QStringLiteral("fails") ||
         model->index(row, colEcodesign).data().toString() == QStringLiteral("fails");
}

// True when a process or thread waits for the flock lock of the file at
// path: the kernel lists it in /proc/locks with "->" before its lock.
bool SomeoneWaitsForLock(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  const std::string inode = ":" + std::to_string(info.st_ino);
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, arrow, kind, advisory, mode, pid, file;
    if (fields >> number >> arrow >> kind >> advisory >> mode >> pid >> file && arrow == "->" && kind == "FLOCK" &&
        file.ends_with(inode))
      return true;
  }
  return false;
}

}  // namespace

class ScheduleWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void editingAFlowSolvesTheRowAgainAndUndoRedoSwapIt();
  void editsOfOneCellMergeIntoOneStep();
  void textThatIsNoNumberKeepsTheEditorOpen();
  void airIsTypedAsConditions();
  void flowUnitsShowAndTakeLitresPerSecond();
  void aFanBeyondItsSpeedLimitsShowsItsLimitNotReady();
  void deleteRemovesTheSelectedRowsAndUndoPutsThemBack();
  void deleteInACellEditorDeletesNoRow();
  void insertAddsAFanBelowOrAboveTheCurrentRow();
  void keysFillTenRowsThenPasteFillDuplicateSortUndoAndSave();
  void fillDownCopiesTheValueNotItsRoundedText();
  void enterAndTabMoveTheCurrentCellAsInASpreadsheet();
  void copiedCellsPasteBackUnderTheirTitles();
  void tagsPastedAloneAddRowsThatWaitForTheirDuty();
  void pasteRefusesACellItCannotReadNamingRowAndColumn_data();
  void pasteRefusesACellItCannotReadNamingRowAndColumn();
  void pastedPressureBelowTheRowsOffsetIsRefused();
  void duplicatesGoBelowTheirRowsUnderFreeTags();
  void tagColumnStaysInViewScrolledRight();
  void saveCloseAndReopenGiveTheSameRows();
  void saveOfAnUntitledProjectAsksForTheName();
  void closeWithUnsavedChangesAsks();
  void failedSaveKeepsTheWindowOpen();
  void unreadableProjectIsRefusedAndTheCurrentOneStays_data();
  void unreadableProjectIsRefusedAndTheCurrentOneStays();
  void selectAndFindBestOpenTheirDialogsForTheRow();
  void csvExportedAndImportedAgainIsAppendedInOneStep();
  void datasheetsOfAllRowsAreWritten();
  void cancelledDatasheetExportLeavesTheOlderFile();
  void titleNamesTheFileAndTheProgram();
  void recoveryCopyOfACrashIsOffered();
  void recoveryCopyOfAnUntitledProjectIsOfferedAtStart();
  void saveOverAFileAnotherWindowSavedAsks();
  void saveDuringAnotherWindowsSaveWaitsForItAndAsks();
  void rowsThatWouldOutgrowAProjectFileAreRefused();
  void csvTooLargeIsRefusedWithItsSizeAndTheLimit();
  void windowsOnOneProjectKeepSeparateRecoveryCopies();
  void recoveryCopyOfAnOlderVersionIsOffered();
  void recoveryWriteReplacesALinkNotItsTarget();
  void unreadableRecoveryCopyIsReportedOnceAndSetAside();
  void unreadableRecoveryCopiesOfAReadOnlyFolderAreReportedInOneBoxOnce();
  void projectPropertiesAreOneStepAndNewSettingsSolveEveryRow();
  void cancelledProjectPropertiesChangeNothing();
  void quantityLocationAndCategoryAreEditedAsUndoSteps();
  void setOffsetAndLoadProfileAreEditedAsUndoStepsThatSolveTheRow();
  void setCellsRefuseWhatTheSolveCannotUse_data();
  void setCellsRefuseWhatTheSolveCannotUse();
  void setCellsAreCopiedPastedAndFilledDown();
  void findBestOfEveryFanCountSetsTheRowsFansInOneStep();
  void energySettingsOfTheProjectAreOneStepAndABadProfileIsRefused();
  void selectionRulesOfTheProjectAndOfARowAreOneUndoStepEach();
  void resultColumnsShowSoundMotorAndVerdicts();
  void failingRowsOnlyStaysRightAsTheRowsChange();
  void csvExportTakesFullPrecisionFromItsCheckBox();
  void csvExportedWithSemicolonsImportsAsTheSameRows();

 private:
  // Opens File > Project properties, and lets fill act on the dialog.
  void EditProperties(TScheduleWindow& window, std::function<void(QDialog*)> fill);
  std::unique_ptr<TScheduleWindow> Open(const QString& projectPath = {});
  void FillFileDialog(QFileDialog* dialog);
  QString WriteSample(const QString& name);
  QStringList RecoveryCopies(const QString& projectName) const;
  static void WriteNewerCopy(const QString& copy, const std::string& bytes);
  static QString DataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
  }

  QTemporaryDir home_;
  QTemporaryDir catalogues_;
  QTemporaryDir projects_;
  QTimer closer_;
  QStringList messages_;
  QString answer_;       // the button the closer presses in a message box; empty: the default
  QString fileName_;     // what the closer types into a file dialog
  QStringList dialogs_;  // the other modal dialogs shown
  bool acceptDialogs_ = false;
  std::function<void(QDialog*)> drive_;  // acts on the next other modal dialog, in place of the closer
  bool checkFullPrecision_ = false;      // the closer clicks the save dialog's check box first
  bool chooseSemicolons_ = false;        // the closer picks the semicolon separator in the save dialog first
  bool cancelProgress_ = false;    // the closer cancels a progress dialog
  bool progressCancelled_ = false;  // and says it did
  int progressMaximumAtCancel_ = -1;  // the dialog's maximum then: 0 while the count of pages is not known
};

void ScheduleWindowTest::initTestCase() {
  QVERIFY(home_.isValid() && catalogues_.isValid() && projects_.isValid());
  qputenv("HOME", home_.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (home_.path() + "/data").toUtf8());
  QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("Documents")));
  for (const QString& name : QDir(QStringLiteral(TARVEX_CATALOGUES)).entryList({QStringLiteral("*.tfn")}))
    QVERIFY(QFile::copy(QStringLiteral(TARVEX_CATALOGUES "/") + name, catalogues_.path() + "/" + name));
  // Message boxes are read and answered, file dialogs given a name, as a user would.
  connect(&closer_, &QTimer::timeout, this, [this] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      messages_ << box->text();
      for (QAbstractButton* button : box->buttons())
        if (!answer_.isEmpty() && box->buttonRole(button) != QMessageBox::InvalidRole &&
            button->text().remove(QLatin1Char('&')) == answer_) {
          button->click();
          return;
        }
      box->accept();
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      FillFileDialog(dialog);
    } else if (auto* progress = qobject_cast<QProgressDialog*>(modal)) {
      if (!cancelProgress_ || progressCancelled_ || !progress->isVisible()) return;
      progressMaximumAtCancel_ = progress->maximum();
      QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
      progressCancelled_ = true;
    } else if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && drive_) {
      if (QTest::qWaitForWindowActive(dialog)) std::exchange(drive_, {})(dialog);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      // The Fan Selector and the candidates: another test drives them.
      dialogs_ << QString::fromUtf8(dialog->metaObject()->className());
      acceptDialogs_ ? dialog->accept() : dialog->reject();
    }
  });
  closer_.start(20);
}

// Types the name of the file to save and clicks Save.
void ScheduleWindowTest::FillFileDialog(QFileDialog* dialog) {
  auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  auto* buttons = dialog->findChild<QDialogButtonBox*>();
  if (!nameEdit || !buttons || fileName_.isEmpty() || !QTest::qWaitForWindowActive(dialog)) return dialog->reject();
  if (std::exchange(checkFullPrecision_, false)) {
    auto* box = dialog->findChild<QCheckBox*>();
    if (!box || box->text() != QStringLiteral("Full precision (every digit)") || box->isChecked())
      return dialog->reject();
    // Where a user clicks: the box itself, not the empty width of its row.
    QStyleOptionButton option;
    option.initFrom(box);
    const QPoint indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
  }
  if (std::exchange(chooseSemicolons_, false)) {
    QComboBox* separator = nullptr;
    for (QLabel* label : dialog->findChildren<QLabel*>())
      if (label->text() == QStringLiteral("&Separator:")) separator = qobject_cast<QComboBox*>(label->buddy());
    if (!separator || separator->currentText() != QStringLiteral("comma")) return dialog->reject();
    // The list opens and is clicked at leisure, without the closer stepping in.
    closer_.stop();
    test::ChooseEntry(separator, separator->findText(QStringLiteral("semicolon with decimal comma")));
    closer_.start();
  }
  QTest::keyClicks(nameEdit, std::exchange(fileName_, {}));
  // The list of completions that typing opens would swallow the click.
  if (QWidget* completions = QApplication::activePopupWidget()) completions->close();
  for (QAbstractButton* button : buttons->buttons())
    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) QTest::mouseClick(button, Qt::LeftButton);
}

void ScheduleWindowTest::init() {
  messages_.clear();
  answer_.clear();
  fileName_.clear();
  dialogs_.clear();
  acceptDialogs_ = false;
  drive_ = {};
  checkFullPrecision_ = false;
  chooseSemicolons_ = false;
  cancelProgress_ = false;
  progressCancelled_ = false;
  progressMaximumAtCancel_ = -1;
}

QString ScheduleWindowTest::WriteSample(const QString& name) {
  const QString path = projects_.path() + "/" + name;
  WriteProject(SampleProject(), path.toStdString());
  return path;
}

// The recovery copies of a project in the projects' folder, of any window.
QStringList ScheduleWindowTest::RecoveryCopies(const QString& projectName) const {
  QStringList copies;
  const QDir folder(projects_.path());
  for (const QString& name :
       folder.entryList({"." + projectName + ".*recovery"}, QDir::Files | QDir::Hidden | QDir::System))
    copies << projects_.path() + "/" + name;
  return copies;
}

// A recovery copy left by a crash, a minute newer than its project.
void ScheduleWindowTest::WriteNewerCopy(const QString& copy, const std::string& bytes) {
  test::WriteFile(copy.toStdString(), bytes);
  QFile file(copy);
  QVERIFY(file.open(QIODevice::ReadWrite));
  QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
}

std::unique_ptr<TScheduleWindow> ScheduleWindowTest::Open(const QString& projectPath) {
  auto window = std::make_unique<TScheduleWindow>(catalogues_.path().toStdString() + "/");
  new QAbstractItemModelTester(window->Table()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                               window.get());
  window->show();
  if (!projectPath.isEmpty() && !window->OpenProject(projectPath)) qWarning("project not opened");
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get())) qWarning("window not active");
  return window;
}

// AHU-1 runs its design duty within its limits, but not the default
// profile's lowest steps: "Ready, see warnings".
void ScheduleWindowTest::editingAFlowSolvesTheRowAgainAndUndoRedoSwapIt() {
  const auto window = Open(WriteSample("edit.tarvex"));
  QTableView* table = window->Table();
  QCOMPARE(CellText(*window, 0, colStatus), QStringLiteral("Ready, see warnings"));
  const QString speed = CellText(*window, 0, colSpeed);
  const QString power = CellText(*window, 0, colPower);

  QVERIFY(TypeIntoCell(table, 0, colFlow, QStringLiteral("1.4")));
  QCOMPARE(window->Document()->Row(0).Flow, 1.4);
  QCOMPARE(CellText(*window, 0, colFlow), QStringLiteral("1.400"));
  QVERIFY(CellText(*window, 0, colSpeed) != speed);
  QVERIFY(CellText(*window, 0, colPower) != power);
  QCOMPARE(window->Document()->UndoStack()->undoText(), QStringLiteral("Edit flow of AHU-1"));
  QVERIFY(window->isWindowModified());

  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(CellText(*window, 0, colFlow), QStringLiteral("1.000"));
  QCOMPARE(CellText(*window, 0, colSpeed), speed);
  QCOMPARE(CellText(*window, 0, colPower), power);
  QVERIFY(!window->isWindowModified());

  QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(window->Document()->Row(0).Flow, 1.4);
  QVERIFY(CellText(*window, 0, colSpeed) != speed);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(window->Document()->Row(0).Flow, 1.4);
}

void ScheduleWindowTest::editsOfOneCellMergeIntoOneStep() {
  const auto window = Open(WriteSample("merge.tarvex"));
  QTableView* table = window->Table();
  QUndoStack* stack = window->Document()->UndoStack();
  QVERIFY(TypeIntoCell(table, 1, colPressure, QStringLiteral("650")));
  QVERIFY(TypeIntoCell(table, 1, colPressure, QStringLiteral("700")));
  QCOMPARE(stack->count(), 1);
  QVERIFY(TypeIntoCell(table, 1, colFlow, QStringLiteral("2.5")));
  QCOMPARE(stack->count(), 2);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window->Document()->Row(1), SampleProject().Rows[1]);
  // Edits that come back to where they started leave no step behind.
  QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
  QVERIFY(TypeIntoCell(table, 1, colPressure, QStringLiteral("600")));
  QCOMPARE(stack->count(), 0);
  QVERIFY(!window->isWindowModified());
}

void ScheduleWindowTest::textThatIsNoNumberKeepsTheEditorOpen() {
  const auto window = Open(WriteSample("refuse.tarvex"));
  QTableView* table = window->Table();
  // Read as an import reads a number: "1.200" might be 1200 as well as 1.2.
  const std::pair<QString, QString> cases[] = {
      {QStringLiteral("abc"), QStringLiteral("Flow: 'abc' is not a number.")},
      {QStringLiteral("-1"), QString::fromUtf8("Flow (m³/s) must be a number from 1e-09 to 10000, not -1")},
      {QStringLiteral("0"), QString::fromUtf8("Flow (m³/s) must be a number from 1e-09 to 10000, not 0")},
      {QStringLiteral("1e300"), QString::fromUtf8("Flow (m³/s) must be a number from 1e-09 to 10000, not 1E300")},
      {QStringLiteral("1.200"), QStringLiteral("Flow: '1.200' might have a thousands separator; write it without "
                                               "one, or with other than three decimals.")},
  };
  for (const auto& [text, message] : cases) {
    QLineEdit* editor = OpenEditor(table, 0, colFlow);
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(CellEditor(table), editor);
    QCOMPARE(editor->text(), text);
    QCOMPARE(window->statusBar()->currentMessage(), message);
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!CellEditor(table));
  }
  QCOMPARE(window->Document()->Row(0), SampleProject().Rows[0]);
  QCOMPARE(window->Document()->UndoStack()->count(), 0);
}

void ScheduleWindowTest::airIsTypedAsConditions() {
  const auto window = Open(WriteSample("air.tarvex"));
  const QString power = CellText(*window, 0, colPower);
  QVERIFY(TypeIntoCell(window->Table(), 0, colAir, QStringLiteral("35 C, 1500 m, 40 %")));
  const TRowAir& air = window->Document()->Row(0).Air;
  QCOMPARE(air.Kind, TAirKind::Conditions);
  QCOMPARE(air.Temperature, 35.0);
  QCOMPARE(air.Altitude, 1500.0);
  QCOMPARE(air.Humidity, 40.0);
  QCOMPARE(CellText(*window, 0, colAir), QString::fromUtf8("35 °C, 1500 m, 40 %"));
  const QString tip = window->Table()->model()->index(0, colAir).data(Qt::ToolTipRole).toString();
  QVERIFY2(tip.contains(QString::fromUtf8("kg/m³")), qPrintable(tip));
  // Thinner air needs less shaft power at the same duty.
  QVERIFY(CellText(*window, 0, colPower) != power);
}

void ScheduleWindowTest::flowUnitsShowAndTakeLitresPerSecond() {
  const auto window = Open(WriteSample("units.tarvex"));
  QTableView* table = window->Table();
  QCOMPARE(table->model()->headerData(colFlow, Qt::Horizontal).toString(), QString::fromUtf8("Flow\n(m³/s)"));
  ChooseUnitFromHeader(table, colFlow, QStringLiteral("l/s"));
  QCOMPARE(table->model()->headerData(colFlow, Qt::Horizontal).toString(), QStringLiteral("Flow\n(l/s)"));
  QCOMPARE(CellText(*window, 0, colFlow), QStringLiteral("1000"));
  QCOMPARE(window->Document()->Project().FlowUnits, 3);
  // The operating point is in the project's units too.
  QCOMPARE(table->model()->headerData(colOperatingFlow, Qt::Horizontal).toString(),
           QStringLiteral("Operating\nflow\n(l/s)"));
  const TDutyPoint& point = window->Document()->Result(0).Point;
  QCOMPARE(CellText(*window, 0, colOperatingFlow), QString::number(qRound(point.DutyFlow * 1000)));
  // So is the chart of the current row, redrawn as the unit changes.
  const auto* power = dynamic_cast<TPowerEfficiencyChart*>(window->findChild<QWidget*>(QStringLiteral("powerChart")));
  QVERIFY(power);
  QCOMPARE(power->Data().FlowUnit, std::string("l/s"));

  QVERIFY(TypeIntoCell(table, 0, colFlow, QStringLiteral("1250")));
  QCOMPARE(window->Document()->Row(0).Flow, 1.25);
  QCOMPARE(CellText(*window, 0, colFlow), QStringLiteral("1250"));

  ChooseUnitFromHeader(table, colPressure, QStringLiteral("kPa"));
  QCOMPARE(CellText(*window, 0, colPressure), QStringLiteral("0.480"));

  // The units are undo steps like any edit.
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(CellText(*window, 0, colFlow), QStringLiteral("1000"));
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(CellText(*window, 0, colFlow), QStringLiteral("1.000"));
  QCOMPARE(window->Document()->Project().FlowUnits, 0);
}

// AHU-02-E of the sample project once showed a green "Ready" at 105 % of its
// fan's maximum speed; it is that fan, chosen, here.
void ScheduleWindowTest::aFanBeyondItsSpeedLimitsShowsItsLimitNotReady() {
  TProject sample = ReadProject(TARVEX_CATALOGUES "/../examples/Plant.tarvex");
  for (TScheduleRow& each : sample.Rows)
    if (each.Tag == "AHU-02-E") {
      each.Catalogue = "Solvik";
      each.Model = "SMX-500";
    }
  const QString path = projects_.path() + QStringLiteral("/beyond.tarvex");
  WriteProject(sample, path.toStdString());
  const auto window = Open(path);
  const TScheduleDocument& document = *window->Document();
  int row = 0;
  while (row < document.RowCount() && document.Row(row).Tag != "AHU-02-E") ++row;
  QVERIFY(row < document.RowCount());
  QCOMPARE(CellText(*window, row, colStatus), QStringLiteral("Speed exceeds fan limit..."));
  const QAbstractItemModel* model = window->Table()->model();
  const auto statusColor = [model](int at) {
    return model->index(at, colStatus).data(Qt::ForegroundRole).value<QBrush>().color();
  };
  // The sample's default profile turns AHU-01-S down below its speed range:
  // Ready, but not plainly so, in amber.
  QCOMPARE(CellText(*window, 0, colStatus), QStringLiteral("Ready, see warnings"));
  QCOMPARE(statusColor(0), QColor(176, 96, 0));
  QCOMPARE(statusColor(row), QColor(200, 0, 0));
  // Its figures stay, so the engineer sees how far past the limit it runs.
  QVERIFY(!CellText(*window, row, colSpeed).isEmpty());
  QVERIFY(!CellText(*window, row, colOperatingFlow).isEmpty());
  QVERIFY(CellText(*window, row, colWarnings).contains(QStringLiteral("above-max-speed")));
}

void ScheduleWindowTest::deleteRemovesTheSelectedRowsAndUndoPutsThemBack() {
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

void ScheduleWindowTest::deleteInACellEditorDeletesNoRow() {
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

void ScheduleWindowTest::insertAddsAFanBelowOrAboveTheCurrentRow() {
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

void ScheduleWindowTest::saveCloseAndReopenGiveTheSameRows() {
  const QString path = WriteSample("save.tarvex");
  auto window = Open(path);
  QVERIFY(TypeIntoCell(window->Table(), 2, colService, QStringLiteral("Kitchen extract")));
  QVERIFY(window->isWindowModified());
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  QVERIFY(!window->isWindowModified());
  const TProject saved = window->Document()->Project();
  QVERIFY(window->close());
  QVERIFY(messages_.isEmpty());
  window.reset();

  window = Open(path);
  QCOMPARE(window->Document()->Project(), saved);
  QCOMPARE(window->Document()->Row(2).Service, "Kitchen extract");
  QCOMPARE(window->windowFilePath(), QFileInfo(path).absoluteFilePath());
  QVERIFY(!window->isWindowModified());
}

void ScheduleWindowTest::saveOfAnUntitledProjectAsksForTheName() {
  const auto window = Open();
  QTest::keyClick(window.get(), Qt::Key_Insert);
  QCOMPARE(window->Document()->RowCount(), 1);
  fileName_ = QStringLiteral("untitled-saved");
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  const QString path = home_.path() + "/Documents/untitled-saved.tarvex";  // the dialog starts in the documents
  QCOMPARE(window->Document()->FilePath(), path);
  QVERIFY(!window->isWindowModified());
  QCOMPARE(ReadProject(path.toStdString()).Rows, window->Document()->Project().Rows);
}

void ScheduleWindowTest::closeWithUnsavedChangesAsks() {
  const QString path = WriteSample("close.tarvex");
  const std::string before = test::ReadFile(path.toStdString());
  const auto window = Open(path);
  QVERIFY(TypeIntoCell(window->Table(), 0, colTag, QStringLiteral("AHU-9")));
  answer_ = QStringLiteral("Cancel");
  QVERIFY(!window->close());
  QVERIFY(window->isVisible());
  QCOMPARE(messages_, QStringList{QStringLiteral("close.tarvex has unsaved changes. Save them?")});
  answer_ = QStringLiteral("Discard");
  QVERIFY(window->close());
  QCOMPARE(test::ReadFile(path.toStdString()), before);
}

void ScheduleWindowTest::failedSaveKeepsTheWindowOpen() {
  const QString path = WriteSample("gone.tarvex");
  const auto window = Open(path);
  QVERIFY(TypeIntoCell(window->Table(), 0, colTag, QStringLiteral("AHU-9")));
  // A folder now stands where the project was: it cannot be written.
  QVERIFY(QFile::remove(path) && QDir().mkdir(path));
  answer_ = QStringLiteral("Save");
  QVERIFY(!window->close());
  QVERIFY(window->isVisible());
  QCOMPARE(messages_.size(), 2);
  QVERIFY2(messages_.back().contains(path), qPrintable(messages_.back()));
  QVERIFY(window->isWindowModified());
  answer_ = QStringLiteral("Discard");
  QVERIFY(window->close());
}

void ScheduleWindowTest::unreadableProjectIsRefusedAndTheCurrentOneStays_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QString>("reason");
  QTest::newRow("not JSON") << QByteArray("{\"format\": 1, \"rows\": [") << QStringLiteral("not a project file");
  QTest::newRow("newer format") << QByteArray("{\"format\": 99}") << QStringLiteral("newer");
  QTest::newRow("nested too deep")
      << QByteArray("{\"format\": 1, \"x\": ").append(100'000, '[').append(100'000, ']').append('}')
      << QStringLiteral("nested deeper than");
}

void ScheduleWindowTest::unreadableProjectIsRefusedAndTheCurrentOneStays() {
  QFETCH(QByteArray, content);
  QFETCH(QString, reason);
  const QString damaged = projects_.path() + "/damaged.tarvex";
  test::WriteFile(damaged.toStdString(), content.toStdString());
  const QString path = WriteSample("current.tarvex");
  const auto window = Open(path);
  QVERIFY(TypeIntoCell(window->Table(), 0, colTag, QStringLiteral("AHU-9")));
  const TProject current = window->Document()->Project();

  QVERIFY(!window->OpenProject(damaged));
  QCOMPARE(messages_.size(), 1);
  QVERIFY2(messages_.front().contains(damaged) && messages_.front().contains(reason), qPrintable(messages_.front()));
  QCOMPARE(window->Document()->Project(), current);
  QCOMPARE(window->Document()->FilePath(), QFileInfo(path).absoluteFilePath());
  QVERIFY(window->isWindowModified());
  QCOMPARE(test::ReadFile(damaged.toStdString()), content.toStdString());
  answer_ = QStringLiteral("Discard");
}

void ScheduleWindowTest::selectAndFindBestOpenTheirDialogsForTheRow() {
  const auto window = Open(WriteSample("select.tarvex"));
  QTableView* table = window->Table();
  QUndoStack* stack = window->Document()->UndoStack();
  // A double-click on a result cell opens the Fan Selector; Cancel changes nothing.
  DoubleClickCell(table, 1, colModel);
  QCOMPARE(dialogs_, QStringList{QStringLiteral("tarvex::TFanForm")});
  QCOMPARE(stack->count(), 0);
  QVERIFY(!CellEditor(table));

  // Ctrl+Enter opens it too; Accept gives the row the fan the dialog shows.
  acceptDialogs_ = true;
  QVERIFY(Reactivate(window.get()));
  QTest::keyClick(table, Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(dialogs_.size(), 2);
  QCOMPARE(stack->undoText(), QStringLiteral("Select fan for AHU-2"));
  QVERIFY(!window->Document()->Row(1).Model.empty());
  QCOMPARE(window->Document()->Row(1).Model, window->Document()->Result(1).Model);

  acceptDialogs_ = false;
  QVERIFY(Reactivate(window.get()));
  QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
  QVERIFY(dialogs_.size() > 2);  // the search's own dialogs, cancelled
  QCOMPARE(stack->count(), 1);
}

void ScheduleWindowTest::csvExportedAndImportedAgainIsAppendedInOneStep() {
  const auto window = Open(WriteSample("csv.tarvex"));
  fileName_ = QStringLiteral("schedule");  // the dialogs start beside the project
  ChooseFromMenu(window.get(), QStringLiteral("File"), QStringLiteral("Export CSV..."));
  QVERIFY(QFile::exists(projects_.path() + "/schedule.csv"));
  QVERIFY(!window->isWindowModified());

  fileName_ = QStringLiteral("schedule.csv");
  ChooseFromMenu(window.get(), QStringLiteral("File"), QStringLiteral("Import CSV..."));
  QCOMPARE(Tags(*window), (std::vector<std::string>{"AHU-1", "AHU-2", "EF-1", "AHU-1", "AHU-2", "EF-1"}));
  for (int row = 0; row < 3; ++row) {
    QCOMPARE(window->Document()->Row(row + 3).Flow, window->Document()->Row(row).Flow);
    QCOMPARE(window->Document()->Row(row + 3).Pressure, window->Document()->Row(row).Pressure);
  }
  QCOMPARE(window->Document()->UndoStack()->count(), 1);
  QCOMPARE(window->Document()->UndoStack()->undoText(), QStringLiteral("Import schedule.csv"));
  QVERIFY(Reactivate(window.get()));
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window->Document()->Project().Rows, SampleProject().Rows);
}

void ScheduleWindowTest::datasheetsOfAllRowsAreWritten() {
  const auto window = Open(WriteSample("sheets.tarvex"));
  ClickCell(window->Table(), 1, colModel);
  answer_ = QStringLiteral("All rows");  // not only the row selected
  fileName_ = QStringLiteral("sheets");
  ChooseFromMenu(window.get(), QStringLiteral("File"), QStringLiteral("Export datasheets..."));
  QCOMPARE(messages_.size(), 1);
  const std::string pdf = test::ReadFile((projects_.path() + "/sheets.pdf").toStdString());
  QVERIFY(pdf.starts_with("%PDF"));
}

// The export of many datasheets froze the window with no way out: it now
// shows its progress from before its first row is laid out, Cancel is heard
// there, and it leaves the file that was there and no partial or temporary
// file beside it.
void ScheduleWindowTest::cancelledDatasheetExportLeavesTheOlderFile() {
  const QString folder = projects_.path() + "/cancel";
  QVERIFY(QDir().mkpath(folder));
  TProject project = SampleProject();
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
  replace.start(20);
  cancelProgress_ = true;
  ChooseFromMenu(window.get(), QStringLiteral("File"), QStringLiteral("Export datasheets..."));
  QVERIFY(progressCancelled_);
  QCOMPARE(progressMaximumAtCancel_, 0);  // cancelled while the pages were laid out
  QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Export cancelled: no datasheets written"));
  QCOMPARE(test::ReadFile((folder + "/many.pdf").toStdString()), std::string("the older datasheets"));
  QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"many.pdf", "many.tarvex"}));
}

// A task bar tells the program by the title, as with other desktop programs.
void ScheduleWindowTest::titleNamesTheFileAndTheProgram() {
  const auto window = Open(WriteSample("title.tarvex"));
  QCOMPARE(window->windowHandle()->title(), QString::fromUtf8("title.tarvex — Tarvex Schedule"));
  QVERIFY(TypeIntoCell(window->Table(), 0, colTag, QStringLiteral("AHU-9")));
  QCOMPARE(window->windowHandle()->title(), QString::fromUtf8("title.tarvex* — Tarvex Schedule"));
  answer_ = QStringLiteral("Discard");
  QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
  QCOMPARE(window->windowHandle()->title(), QString::fromUtf8("Untitled — Tarvex Schedule"));
}

void ScheduleWindowTest::recoveryCopyOfACrashIsOffered() {
  const QString path = WriteSample("crash.tarvex");
  auto window = Open(path);
  window->SetRecoveryInterval(20);
  QTest::qWait(50);
  QVERIFY(RecoveryCopies("crash.tarvex").isEmpty());  // nothing to recover while the project is saved
  QVERIFY(TypeIntoCell(window->Table(), 1, colFlow, QStringLiteral("2.4")));
  QTRY_COMPARE(RecoveryCopies("crash.tarvex").size(), 1);
  window.reset();  // a crash: no close, no question, the copy stays
  QCOMPARE(RecoveryCopies("crash.tarvex").size(), 1);

  answer_ = QStringLiteral("Recover");
  window = Open(path);
  QCOMPARE(messages_.size(), 1);
  QVERIFY2(messages_.front().startsWith(QStringLiteral("Recover unsaved changes of crash.tarvex from ")),
           qPrintable(messages_.front()));
  QCOMPARE(window->Document()->Row(1).Flow, 2.4);
  QCOMPARE(window->Document()->FilePath(), QFileInfo(path).absoluteFilePath());
  QVERIFY(window->isWindowModified());
  QCOMPARE(ReadProject(path.toStdString()), SampleProject());  // the project file is untouched

  // Saved, the changes are in the file and the copy is gone.
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  QVERIFY(RecoveryCopies("crash.tarvex").isEmpty());
  QCOMPARE(ReadProject(path.toStdString()).Rows[1].Flow, 2.4);
}

void ScheduleWindowTest::recoveryCopyOfAnUntitledProjectIsOfferedAtStart() {
  auto window = Open();
  window->SetRecoveryInterval(20);
  QTest::keyClick(window.get(), Qt::Key_Insert);
  auto copies = [] { return QDir(DataFolder()).entryList({"untitled.tarvex.*recovery"}, QDir::Files); };
  QTRY_COMPARE(copies().size(), 1);
  window.reset();

  answer_ = QStringLiteral("Discard");
  window = Open();
  window->OfferUntitledRecovery();
  QCOMPARE(messages_.size(), 1);
  QCOMPARE(window->Document()->RowCount(), 0);
  QVERIFY(copies().isEmpty());  // discarded
}

// The second window's Ctrl+S replaced what the first had saved, unasked.
// Now a save over a file changed since it was read or saved asks: Cancel
// saves nothing, Reload reads the file, Save As writes elsewhere, Overwrite
// replaces it.
void ScheduleWindowTest::saveOverAFileAnotherWindowSavedAsks() {
  const QString path = WriteSample("shared.tarvex");
  const auto first = Open(path);
  const auto second = Open(path);
  auto editAndSave = [this](TScheduleWindow& window, int row, const QString& tag) {
    QVERIFY(Reactivate(&window));
    QVERIFY(TypeIntoCell(window.Table(), row, colTag, tag));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
  };
  auto savedTag = [&path](int row) { return ReadProject(path.toStdString()).Rows.at(row).Tag; };
  editAndSave(*first, 0, QStringLiteral("FIRST"));
  QVERIFY(messages_.isEmpty());
  QCOMPARE(savedTag(0), "FIRST");

  answer_ = QStringLiteral("Cancel");
  editAndSave(*second, 1, QStringLiteral("SECOND"));
  QCOMPARE(messages_.size(), 1);
  QVERIFY2(messages_.front().contains("shared.tarvex") && messages_.front().contains("changed on disk") &&
               messages_.front().contains("Reload drops the unsaved changes of this window"),
           qPrintable(messages_.front()));
  QCOMPARE(savedTag(0), "FIRST");
  QCOMPARE(savedTag(1), "AHU-2");
  QVERIFY(second->isWindowModified());

  answer_ = QStringLiteral("Save As...");
  fileName_ = QStringLiteral("shared-copy");
  QVERIFY(Reactivate(second.get()));
  QTest::keyClick(second.get(), Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(ReadProject((projects_.path() + "/shared-copy.tarvex").toStdString()).Rows[1].Tag, "SECOND");
  QCOMPARE(second->Document()->FilePath(), projects_.path() + "/shared-copy.tarvex");
  QCOMPARE(savedTag(0), "FIRST");
  QCOMPARE(savedTag(1), "AHU-2");

  // The second window saves the file again; the first, asked, reloads it.
  QVERIFY(second->OpenProject(path));
  editAndSave(*second, 2, QStringLiteral("THIRD"));
  QCOMPARE(messages_.size(), 2);
  answer_ = QStringLiteral("Reload");
  editAndSave(*first, 2, QStringLiteral("LOST"));
  QCOMPARE(messages_.size(), 3);
  QCOMPARE(first->Document()->Project(), ReadProject(path.toStdString()));
  QCOMPARE(first->Document()->Row(2).Tag, "THIRD");
  QVERIFY(!first->isWindowModified());
  QCOMPARE(first->Document()->UndoStack()->count(), 0);

  editAndSave(*second, 1, QStringLiteral("SECOND"));
  answer_ = QStringLiteral("Overwrite");
  editAndSave(*first, 2, QStringLiteral("FIRST"));
  QCOMPARE(messages_.size(), 4);
  QCOMPARE(savedTag(2), "FIRST");
  QCOMPARE(savedTag(1), "AHU-2");
  QVERIFY(!first->isWindowModified());
}

// Two windows saving at the same moment both checked the file before either
// wrote it, and the second write dropped the first unasked. Here another
// window's save holds the project's lock; this window's Ctrl+S waits for it,
// then finds its change and asks. (Without the lock the window saves at once,
// and the other's write comes after, unasked.)
void ScheduleWindowTest::saveDuringAnotherWindowsSaveWaitsForItAndAsks() {
  const QString path = WriteSample("race.tarvex");
  const auto window = Open(path);
  QVERIFY(TypeIntoCell(window->Table(), 1, colTag, QStringLiteral("MINE")));
  const std::string lockPath = ProjectLockPath(path.toStdString());
  auto otherSave = std::make_unique<ScopedFileLock>(lockPath);
  TProject theirs = SampleProject();
  theirs.Rows[0].Tag = "THEIRS";
  std::atomic<bool> saveReturned = false;
  std::thread other([&] {
    while (!saveReturned && !SomeoneWaitsForLock(lockPath)) std::this_thread::yield();
    WriteProject(theirs, path.toStdString());
    otherSave.reset();
  });
  answer_ = QStringLiteral("Cancel");
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  saveReturned = true;
  other.join();
  QCOMPARE(messages_.size(), 1);
  QVERIFY2(messages_.front().contains("changed on disk"), qPrintable(messages_.front()));
  QCOMPARE(ReadProject(path.toStdString()), theirs);
  QVERIFY(window->isWindowModified());
  answer_ = QStringLiteral("Discard");
}

// A large import was saved as a project larger than any reader takes, and
// the work was lost at the next open. Rows that would make the project
// larger than a project file may be are now refused, saying why.
void ScheduleWindowTest::rowsThatWouldOutgrowAProjectFileAreRefused() {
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

// A CSV over the import's limit was refused as "could not be read", with no reason.
void ScheduleWindowTest::csvTooLargeIsRefusedWithItsSizeAndTheLimit() {
  const auto window = Open(WriteSample("import.tarvex"));
  QFile csv(projects_.path() + "/huge.csv");
  QVERIFY(csv.open(QIODevice::WriteOnly) && csv.resize(65 << 20));  // sparse: no disk taken
  csv.close();
  fileName_ = QStringLiteral("huge.csv");
  ChooseFromMenu(window.get(), QStringLiteral("File"), QStringLiteral("Import CSV..."));
  QCOMPARE(messages_.size(), 1);
  QVERIFY2(messages_.front().contains("huge.csv could not be read: it is 65.0 MB, larger than the 64 MB"),
           qPrintable(messages_.front()));
  QCOMPARE(window->Document()->Project(), SampleProject());
}

// Closing one of two windows on a project removed the recovery copy they
// shared, so a crash of the other lost its work.
void ScheduleWindowTest::windowsOnOneProjectKeepSeparateRecoveryCopies() {
  const QString path = WriteSample("two.tarvex");
  auto first = Open(path);
  auto second = Open(path);
  first->SetRecoveryInterval(20);
  second->SetRecoveryInterval(20);
  QVERIFY(Reactivate(first.get()));
  QVERIFY(TypeIntoCell(first->Table(), 0, colTag, QStringLiteral("FIRST")));
  QVERIFY(Reactivate(second.get()));
  QVERIFY(TypeIntoCell(second->Table(), 1, colTag, QStringLiteral("SECOND")));
  QTRY_COMPARE(RecoveryCopies("two.tarvex").size(), 2);

  // A copy of a running window is not offered.
  auto third = Open(path);
  QVERIFY(messages_.isEmpty());
  QVERIFY(third->close());

  answer_ = QStringLiteral("Discard");
  QVERIFY(first->close());
  first.reset();
  QCOMPARE(RecoveryCopies("two.tarvex").size(), 1);
  second.reset();  // a crash

  answer_ = QStringLiteral("Recover");
  messages_.clear();
  const auto reopened = Open(path);
  QCOMPARE(messages_.size(), 1);
  QCOMPARE(reopened->Document()->Row(1).Tag, "SECOND");
}

// Copies written by the previous version, under the one shared name, are still offered.
void ScheduleWindowTest::recoveryCopyOfAnOlderVersionIsOffered() {
  const QString path = WriteSample("older.tarvex");
  TProject changed = SampleProject();
  changed.Rows[0].Tag = "OLDER";
  WriteNewerCopy(projects_.path() + "/.older.tarvex.recovery", ProjectJson(changed));
  answer_ = QStringLiteral("Recover");
  const auto window = Open(path);
  QCOMPARE(messages_.size(), 1);
  QCOMPARE(window->Document()->Row(0).Tag, "OLDER");
}

// A symbolic link put where the recovery copy goes made the next recovery
// write replace the file it points to.
void ScheduleWindowTest::recoveryWriteReplacesALinkNotItsTarget() {
  const QString path = WriteSample("linked.tarvex");
  const QString userFile = projects_.path() + "/thesis.txt";
  test::WriteFile(userFile.toStdString(), "a user's own file");
  const auto window = Open(path);
  window->SetRecoveryInterval(20);
  QVERIFY(TypeIntoCell(window->Table(), 0, colTag, QStringLiteral("AHU-9")));
  QTRY_COMPARE(RecoveryCopies("linked.tarvex").size(), 1);
  const QString copy = RecoveryCopies("linked.tarvex").front();
  QVERIFY(QFile::remove(copy) && QFile::link(userFile, copy));

  QVERIFY(TypeIntoCell(window->Table(), 0, colTag, QStringLiteral("AHU-10")));
  QTRY_VERIFY(!QFileInfo(copy).isSymLink());
  QCOMPARE(test::ReadFile(userFile.toStdString()), std::string("a user's own file"));
  QTRY_COMPARE(ReadProject(copy.toStdString()).Rows[0].Tag, "AHU-10");
  answer_ = QStringLiteral("Discard");
}

// A recovery copy the reader refuses was offered, and refused, at every open.
// It is now reported once and set aside under another name.
void ScheduleWindowTest::unreadableRecoveryCopyIsReportedOnceAndSetAside() {
  const QString path = WriteSample("deep.tarvex");
  const QString copy = projects_.path() + "/.deep.tarvex.recovery";
  const QByteArray deep = QByteArray("{\"format\": 1, \"x\": ").append(50'000, '[').append(50'000, ']').append('}');
  WriteNewerCopy(copy, deep.toStdString());

  auto window = Open(path);
  QCOMPARE(messages_.size(), 1);
  QVERIFY2(messages_.front().contains("recovery copy") && messages_.front().contains("cannot be read") &&
               messages_.front().contains("nested deeper than"),
           qPrintable(messages_.front()));
  QCOMPARE(window->Document()->Project(), SampleProject());
  QVERIFY(!QFile::exists(copy));
  QCOMPARE(test::ReadFile((copy + ".unreadable").toStdString()), deep.toStdString());
  window.reset();

  window = Open(path);
  QCOMPARE(messages_.size(), 1);
}

// Each unreadable copy asked in a box of its own, and in a folder that
// cannot be written, where no copy can be set aside, again at every open.
void ScheduleWindowTest::unreadableRecoveryCopiesOfAReadOnlyFolderAreReportedInOneBoxOnce() {
  const QString folder = projects_.path() + "/read-only";
  QVERIFY(QDir().mkpath(folder));
  const QString path = folder + "/locked.tarvex";
  WriteProject(SampleProject(), path.toStdString());
  for (const char* copy : {"/.locked.tarvex.recovery", "/.locked.tarvex.11-1.recovery", "/.locked.tarvex.12-1.recovery"})
    WriteNewerCopy(folder + copy, "{\"format\": 1, \"rows\": [");
  const test::ReadOnlyFolder readOnly(folder.toStdString());
  auto window = Open(path);
  QCOMPARE(messages_.size(), 1);
  QVERIFY2(messages_.front().contains("3 recovery copies cannot be read"), qPrintable(messages_.front()));
  QCOMPARE(window->Document()->Project(), SampleProject());
  window.reset();
  window = Open(path);
  QCOMPARE(messages_.size(), 1);
}

void ScheduleWindowTest::EditProperties(TScheduleWindow& window, std::function<void(QDialog*)> fill) {
  drive_ = std::move(fill);
  ChooseFromMenu(&window, QStringLiteral("File"), QStringLiteral("Project properties..."));
  QVERIFY2(!drive_, "the properties dialog did not come up");
  QVERIFY(Reactivate(&window));
}

void ScheduleWindowTest::projectPropertiesAreOneStepAndNewSettingsSolveEveryRow() {
  const auto window = Open(WriteSample("properties.tarvex"));
  QUndoStack* stack = window->Document()->UndoStack();
  const TProject before = window->Document()->Project();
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
    QTest::keyClick(directivity, Qt::Key_C);  // "Corner (Q = 8)"
    ClickButton(dialog, QDialogButtonBox::Ok);
  });
  const TProject& after = window->Document()->Project();
  QCOMPARE(after.Name, "Nordhafen");
  QCOMPARE(after.Identity.Client, "Hafen AG");
  QCOMPARE(after.Identity.RevisionDate, "2026-12-17");
  QCOMPARE(after.Settings.Supply, "230 V 1~ 60 Hz");
  QCOMPARE(after.Settings.Sound, (TSoundOptions{6, TDirectivity::Corner}));
  QCOMPARE(after.Settings.FeiLimit, 9.0);
  QCOMPARE(after.Rows, before.Rows);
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
  QCOMPARE(window->Table()->model()->index(0, colFeiVerdict).data(Qt::ForegroundRole).value<QBrush>().color(),
           QColor(200, 0, 0));

  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window->Document()->Project(), before);
  QCOMPARE(CellText(*window, 0, colLpA), lpa);
  QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(window->Document()->Project().Settings.FeiLimit, 9.0);
  QCOMPARE(window->Document()->Project().Name, "Nordhafen");
  answer_ = QStringLiteral("Discard");
}

void ScheduleWindowTest::cancelledProjectPropertiesChangeNothing() {
  const auto window = Open(WriteSample("cancel-properties.tarvex"));
  EditProperties(*window, [](QDialog* dialog) {
    TypeIntoField(dialog->findChild<QLineEdit*>(QStringLiteral("name")), QStringLiteral("Nordhafen"));
    TypeIntoField(dialog->findChild<QDoubleSpinBox*>(QStringLiteral("feiLimit")), QStringLiteral("2"));
    ClickButton(dialog, QDialogButtonBox::Cancel);
  });
  QCOMPARE(window->Document()->Project(), SampleProject());
  QCOMPARE(window->Document()->UndoStack()->count(), 0);
  // OK with nothing changed is no step either.
  EditProperties(*window, [](QDialog* dialog) { ClickButton(dialog, QDialogButtonBox::Ok); });
  QCOMPARE(window->Document()->UndoStack()->count(), 0);
}

// The project's rules in its properties, a row's own in Fan > Row rules...:
// each change one undo step, the automatic choices made again under them.
void ScheduleWindowTest::selectionRulesOfTheProjectAndOfARowAreOneUndoStepEach() {
  const auto window = Open(WriteSample("rules.tarvex"));
  TScheduleDocument* document = window->Document();
  QUndoStack* stack = document->UndoStack();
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
  const TSelectionRules expected{0.9, 60.0, std::nullopt, true, TBestBy::HighestEfficiency};
  QCOMPARE(document->Project().Settings.Rules, expected);
  QCOMPARE(stack->count(), 1);
  QCOMPARE(stack->undoText(), QStringLiteral("Edit project properties"));
  const TProjectSettings settings = document->Project().Settings;
  const std::string underProject = document->Result(1).Model;
  QCOMPARE(underProject, chosenUnder(document->Row(1), settings));
  QVERIFY(underProject != chosenUnder(document->Row(1), {}));

  // Row rules: a number and a choice of the row's own, the rest the project's.
  ClickCell(window->Table(), 1, colTag);
  QString refused;
  // A check that fails leaves the dialog open: it is then ended, so the test goes on.
  drive_ = [&refused](QDialog* dialog) {
    const auto act = [&] {
      QCOMPARE(dialog->objectName(), QStringLiteral("RowRulesDialog"));
      TypeIntoField(dialog->findChild<QLineEdit*>(QStringLiteral("maxLwA")), QStringLiteral("loud"));
      // The closer's timer is busy driving this dialog: another reads the message.
      QTimer reader;
      QObject::connect(&reader, &QTimer::timeout, [&refused] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          refused = box->text();
          box->accept();
        }
      });
      reader.start(20);
      ClickButton(dialog, QDialogButtonBox::Ok);  // refused: the dialog stays
      reader.stop();
      QVERIFY(dialog->isVisible());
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
  TRowRules own;
  own.MinFei = 1.2;
  own.BestBy = TBestBy::LowestPower;
  QCOMPARE(document->Row(1).Rules, own);
  QCOMPARE(stack->count(), 2);
  QVERIFY(stack->undoText().startsWith(QStringLiteral("Change the rules of")));
  QCOMPARE(document->Result(1).Model, chosenUnder(document->Row(1), settings));
  QVERIFY(document->Result(1).Model != underProject);

  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(document->Row(1).Rules, TRowRules{});
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(document->Project(), SampleProject());
  QCOMPARE(document->Result(1).Model, chosenUnder(document->Row(1), {}));
  answer_ = QStringLiteral("Discard");
}

void ScheduleWindowTest::quantityLocationAndCategoryAreEditedAsUndoSteps() {
  const auto window = Open(WriteSample("extras.tarvex"));
  QTableView* table = window->Table();
  QUndoStack* stack = window->Document()->UndoStack();
  QCOMPARE(CellText(*window, 0, colQuantity), QStringLiteral("1"));
  QCOMPARE(CellText(*window, 0, colCategory), QStringLiteral("D"));
  // Texts a quantity cell refuses keep its editor open.
  for (const char* refused : {"0", "2.5", "two"}) {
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
  QTest::keyClick(table, Qt::Key_A);
  auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
  QVERIFY(box);
  QTest::keyClick(box, Qt::Key_Return);
  QTRY_COMPARE(window->Document()->Row(1).Category, TMeasurementCategory::A);
  QCOMPARE(CellText(*window, 1, colCategory), QStringLiteral("A"));
  QCOMPARE(stack->count(), 3);
  QCOMPARE(stack->undoText(), QStringLiteral("Edit category of AHU-2"));

  QVERIFY(Reactivate(window.get()));
  for (int step = 0; step < 3; ++step) QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window->Document()->Project(), SampleProject());
  answer_ = QStringLiteral("Discard");
}

// Each edit one undo step; the row solved again for its set, the status bar's
// sum following.
void ScheduleWindowTest::setOffsetAndLoadProfileAreEditedAsUndoStepsThatSolveTheRow() {
  const auto window = Open(WriteSample("set.tarvex"));
  QTableView* table = window->Table();
  TScheduleDocument* document = window->Document();
  QUndoStack* stack = document->UndoStack();
  const std::string folder = (catalogues_.path() + "/").toStdString();
  const auto solvedEnergy = [&] {
    const TRowResult solved = SolveRow(document->Row(0), folder, document->Project().Settings);
    const std::optional<double> energy = RowAnnualEnergy(solved);
    return energy ? QString::fromStdString(EnergyReading(*energy)) : QString();
  };
  // The row runs by the project's profile, shown as inherited.
  const QModelIndex profile = table->model()->index(0, colProfile);
  QCOMPARE(profile.data().toString(), QStringLiteral("100:876,75:2628,50:3504,30:1752"));
  QVERIFY(profile.data(Qt::FontRole).value<QFont>().italic());
  QVERIFY(!CellText(*window, 0, colEnergy).isEmpty());
  QCOMPARE(CellText(*window, 0, colEnergy), solvedEnergy());
  QCOMPARE(ShownProjectEnergy(*window), ProjectEnergyOf(*document));

  TScheduleRow expected = document->Row(0);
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
    if (edit.column == colArrangement) {
      // A letter typed on the cell picks the arrangement in its list.
      ClickCell(table, 0, colArrangement);
      QTest::keyClicks(table, edit.typed);
      auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
      QVERIFY(box);
      QTest::keyClick(box, Qt::Key_Return);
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
  QCOMPARE(energies.removeDuplicates(), 0);  // every edit solved the row again
  QCOMPARE(CellText(*window, 0, colFans), QStringLiteral("2+1"));
  QCOMPARE(CellText(*window, 0, colArrangement), QStringLiteral("Series"));
  QCOMPARE(CellText(*window, 0, colOffset), QStringLiteral("150"));
  QCOMPARE(profile.data().toString(), QStringLiteral("100:4000,50:4000"));
  QVERIFY(!profile.data(Qt::FontRole).value<QFont>().italic());

  QVERIFY(Reactivate(window.get()));
  for (int step = 0; step < 4; ++step) QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(document->Project(), SampleProject());
  QCOMPARE(CellText(*window, 0, colEnergy), energies.first());
  QCOMPARE(ShownProjectEnergy(*window), ProjectEnergyOf(*document));
  for (int step = 0; step < 4; ++step) QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(document->Row(0), expected);
  QCOMPARE(CellText(*window, 0, colEnergy), energies.last());
  answer_ = QStringLiteral("Discard");
}

void ScheduleWindowTest::setCellsRefuseWhatTheSolveCannotUse_data() {
  QTest::addColumn<int>("column");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  const QString fans = QStringLiteral("Fans must be a count from 1 to 8, with +1 for a spare: 2 or 2+1.");
  const QString offset = QStringLiteral("System offset must be a number from 0 to the duty pressure, 480 Pa");
  QTest::newRow("nine fans") << int(colFans) << QStringLiteral("9") << fans;
  QTest::newRow("two spares") << int(colFans) << QStringLiteral("2+2") << fans;
  QTest::newRow("offset below 0") << int(colOffset) << QStringLiteral("-1") << offset;
  QTest::newRow("offset above the pressure") << int(colOffset) << QStringLiteral("481") << offset;
  QTest::newRow("offset no number") << int(colOffset) << QStringLiteral("high")
                                    << QStringLiteral("Offset: 'high' is not a number.");
  QTest::newRow("profile of more hours than a year")
      << int(colProfile) << QStringLiteral("100:9000")
      << QStringLiteral("Load profile: 9000 hours are more than a year's 8760");
}

void ScheduleWindowTest::setCellsRefuseWhatTheSolveCannotUse() {
  QFETCH(int, column);
  QFETCH(QString, typed);
  QFETCH(QString, message);
  const auto window = Open(WriteSample("refuse-set.tarvex"));
  QTableView* table = window->Table();
  QVERIFY(!TypeIntoCell(table, 0, column, typed));  // the editor stays open
  QCOMPARE(window->statusBar()->currentMessage(), message);
  QTest::keyClick(CellEditor(table), Qt::Key_Escape);
  QVERIFY(QTest::qWaitFor([table] { return !CellEditor(table); }));
  QCOMPARE(window->Document()->Project(), SampleProject());
  QCOMPARE(window->Document()->UndoStack()->count(), 0);
}

void ScheduleWindowTest::setCellsAreCopiedPastedAndFilledDown() {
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

void ScheduleWindowTest::findBestOfEveryFanCountSetsTheRowsFansInOneStep() {
  TProject project = SampleProject();
  project.Rows[1].Scope = "Aldermoor";
  const QString path = projects_.path() + "/best-set.tarvex";
  WriteProject(project, path.toStdString());
  const auto window = Open(path);
  QString chosen;
  drive_ = [&chosen](QDialog* dialog) {
    const auto act = [&] {
      auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("everyFanCount"));
      auto* table = dialog->findChild<QTableView*>(QStringLiteral("CandidateTable"));
      QVERIFY(box && table);
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
      int fans = -1, model = -1;
      for (int column = 0; column < table->model()->columnCount(); ++column) {
        const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
        if (title == QStringLiteral("Fans")) fans = column;
        if (title == QStringLiteral("Model")) model = column;
      }
      const int two = static_cast<int>(ColumnTexts(table, fans).indexOf(QStringLiteral("2")));
      QVERIFY(two >= 0);
      QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellCentre(table, two, model));
      chosen = table->model()->index(two, model).data().toString();
      ClickButton(dialog, QDialogButtonBox::Ok);
    };
    act();
    if (dialog->isVisible()) dialog->reject();
  };
  ClickCell(window->Table(), 1, colTag);
  PressKey(Qt::Key_F, Qt::ControlModifier);
  QVERIFY2(!drive_, "Find best did not come up");
  QVERIFY(Reactivate(window.get()));
  const TScheduleRow& row = window->Document()->Row(1);
  QCOMPARE(QString::fromStdString(row.Model), chosen);
  QCOMPARE(row.Catalogue, "Aldermoor");
  QCOMPARE(row.Set.Count, 2);
  QCOMPARE(CellText(*window, 1, colFans), QStringLiteral("2"));
  QUndoStack* stack = window->Document()->UndoStack();
  QCOMPARE(stack->count(), 1);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window->Document()->Project(), project);
  answer_ = QStringLiteral("Discard");
}

void ScheduleWindowTest::energySettingsOfTheProjectAreOneStepAndABadProfileIsRefused() {
  const auto window = Open(WriteSample("energy.tarvex"));
  TScheduleDocument* document = window->Document();
  const QString energy = CellText(*window, 0, colEnergy);
  QString refused;
  EditProperties(*window, [&refused](QDialog* dialog) {
    auto* profile = dialog->findChild<QLineEdit*>(QStringLiteral("loadProfile"));
    TypeIntoField(profile, QStringLiteral("100:x"));
    // The closer's timer is busy driving this dialog: another reads the message.
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&refused] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        refused = box->text();
        box->accept();
      }
    });
    reader.start(20);
    ClickButton(dialog, QDialogButtonBox::Ok);  // refused: the dialog stays
    reader.stop();
    QVERIFY(dialog->isVisible());
    TypeIntoField(profile, QStringLiteral("100:8760"));
    TypeIntoField(dialog->findChild<QDoubleSpinBox*>(QStringLiteral("energyPrice")), QStringLiteral("0.3"));
    TypeIntoField(dialog->findChild<QLineEdit*>(QStringLiteral("currency")), QStringLiteral("CHF"));
    ClickButton(dialog, QDialogButtonBox::Ok);
  });
  QCOMPARE(refused, QStringLiteral("Load profile: '100:x' is not percent:hours, as in 100:876"));
  const TProjectSettings& settings = document->Project().Settings;
  QCOMPARE(settings.Profile, (TLoadProfile{{100, 8760}}));
  QCOMPARE(settings.Price, (TEnergyPrice{0.3, "CHF"}));
  QCOMPARE(document->UndoStack()->count(), 1);
  // Every row solved again over the new year, the cost in the new currency.
  QVERIFY(CellText(*window, 0, colEnergy) != energy);
  QCOMPARE(window->Table()->model()->headerData(colCost, Qt::Horizontal).toString(),
           QStringLiteral("Annual cost\n(CHF/a, estimated)"));
  QVERIFY(ShownProjectEnergy(*window).contains(QStringLiteral(" CHF")));
  QCOMPARE(ShownProjectEnergy(*window), ProjectEnergyOf(*document));
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(document->Project(), SampleProject());
  QCOMPARE(CellText(*window, 0, colEnergy), energy);
  answer_ = QStringLiteral("Discard");
}

void ScheduleWindowTest::resultColumnsShowSoundMotorAndVerdicts() {
  TProject project = SampleProject();
  project.Rows.push_back(Row("HUGE", 500, 20000));  // no fan of the catalogues
  const QString path = projects_.path() + "/results.tarvex";
  WriteProject(project, path.toStdString());
  const auto window = Open(path);
  const QAbstractItemModel* model = window->Table()->model();
  const auto tip = [model](int row, int column) { return model->index(row, column).data(Qt::ToolTipRole).toString(); };
  QCOMPARE(CellText(*window, 0, colStatus), QStringLiteral("Ready, see warnings"));
  QCOMPARE(model->headerData(colLpA, Qt::Horizontal).toString(), QStringLiteral("LpA\n(dB(A))"));
  for (const int column : {colLwA, colLpA})
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d$")).match(CellText(*window, 0, column)).hasMatch());
  // LpA at 1.5 m over a hemisphere is 10·log10(2 / (4π·1.5²)) = −11.50 dB
  // from LwA, each figure rounded to a tenth.
  const double drop = CellText(*window, 0, colLwA).toDouble() - CellText(*window, 0, colLpA).toDouble();
  QVERIFY2(qAbs(drop - 11.50) < 0.11, qPrintable(QString::number(drop)));
  QVERIFY2(QRegularExpression(QStringLiteral("^[\\d.]+ kW \\d-pole( IE\\d)?$"))
               .match(CellText(*window, 0, colMotorType))
               .hasMatch(),
           qPrintable(CellText(*window, 0, colMotorType)));
  QVERIFY2(tip(0, colMotorType).contains(QStringLiteral("estimated")), qPrintable(tip(0, colMotorType)));
  QVERIFY(QStringList({"meets", "fails"}).contains(CellText(*window, 0, colFeiVerdict)));
  QVERIFY2(tip(0, colFeiVerdict).endsWith(QStringLiteral("against the limit 1.00 (bare shaft, reference motor and "
                                                         "transmission, AMCA 208)")),
           qPrintable(tip(0, colFeiVerdict)));
  QVERIFY(QStringList({"meets", "fails", "outside scope"}).contains(CellText(*window, 0, colEcodesign)));
  QVERIFY2(tip(0, colEcodesign).startsWith(QStringLiteral("Category D")), qPrintable(tip(0, colEcodesign)));
  // A row without an operating point shows no results.
  QVERIFY(CellText(*window, 3, colStatus) != QStringLiteral("Ready"));
  for (const int column : {colLwA, colLpA, colMotorType, colFeiVerdict, colEcodesign}) {
    QCOMPARE(CellText(*window, 3, column), QString());
    QCOMPARE(tip(3, column), QString());
  }
}

void ScheduleWindowTest::failingRowsOnlyStaysRightAsTheRowsChange() {
  const auto window = Open(WriteSample("failing.tarvex"));
  QTableView* table = window->Table();
  // Every row shown fails, every one hidden does not, and a hidden current
  // row shows no chart.
  const auto* power = dynamic_cast<TPowerEfficiencyChart*>(window->findChild<QWidget*>(QStringLiteral("powerChart")));
  QVERIFY(power);
  const auto filterRight = [&] {
    for (int row = 0; row < window->Document()->RowCount(); ++row)
      if (table->isRowHidden(row) == ShowsFailing(*window, row)) return false;
    const int current = table->currentIndex().isValid() ? table->currentIndex().row() : -1;
    return current < 0 || !table->isRowHidden(current) || !power->Data().Operating;
  };
  ChooseFromMenu(window.get(), QStringLiteral("View"), QStringLiteral("Show failing rows only"));
  QVERIFY(filterRight());
  // Under an FEI limit no fan reaches, the chosen fan fails and shows; the
  // rows without one find no fan that keeps to the limit: no verdict, hidden.
  EditProperties(*window, [](QDialog* dialog) {
    TypeIntoField(dialog->findChild<QDoubleSpinBox*>(QStringLiteral("feiLimit")), QStringLiteral("9"));
    ClickButton(dialog, QDialogButtonBox::Ok);
  });
  QVERIFY(filterRight());
  for (int row = 0; row < 3; ++row) QCOMPARE(table->isRowHidden(row), row > 0);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(filterRight());
  // A duty no fan answers shows no verdict: hidden.
  QVERIFY(TypeIntoCell(table, 0, colFlow, QStringLiteral("500")));
  QVERIFY(table->isRowHidden(0));
  QVERIFY(filterRight());
  QTest::keyClick(window.get(), Qt::Key_Insert);
  QVERIFY(filterRight());
  answer_ = QStringLiteral("Discard");
  QVERIFY(window->OpenProject(WriteSample("failing-again.tarvex")));
  QVERIFY(filterRight());
  ChooseFromMenu(window.get(), QStringLiteral("View"), QStringLiteral("Show failing rows only"));
  for (int row = 0; row < window->Document()->RowCount(); ++row) QVERIFY(!table->isRowHidden(row));
}

void ScheduleWindowTest::csvExportTakesFullPrecisionFromItsCheckBox() {
  const auto window = Open(WriteSample("precision.tarvex"));
  const TScheduleDocument& document = *window->Document();
  for (const bool full : {false, true}) {
    checkFullPrecision_ = full;
    fileName_ = QStringLiteral("precision-%1.csv").arg(int(full));
    ChooseFromMenu(window.get(), QStringLiteral("File"), QStringLiteral("Export CSV..."));
    QVERIFY(!checkFullPrecision_);
  }
  QCOMPARE(test::ReadFile((projects_.path() + "/precision-0.csv").toStdString()),
           ScheduleCsv(document.Project(), document.Results(), TCsvPrecision::Reading));
  QCOMPARE(test::ReadFile((projects_.path() + "/precision-1.csv").toStdString()),
           ScheduleCsv(document.Project(), document.Results(), TCsvPrecision::Full));
}

// A flow shown in cfm once went down as its six-figure text: 3.2 m³/s came
// back as 3.2000003.
void ScheduleWindowTest::fillDownCopiesTheValueNotItsRoundedText() {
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

// An engineer's session by keys and clicks alone: ten rows typed, twenty
// pasted from a spreadsheet in litres a second, a pressure filled down, a
// row duplicated, the rows sorted by power; every step undone one by one,
// redone, and saved in the project's order while the view is sorted.
void ScheduleWindowTest::keysFillTenRowsThenPasteFillDuplicateSortUndoAndSave() {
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

void ScheduleWindowTest::enterAndTabMoveTheCurrentCellAsInASpreadsheet() {
  const auto window = Open(WriteSample("moves.tarvex"));
  QTableView* table = window->Table();
  struct Move {
    int row, column;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int toRow, toColumn;
  };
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
  TypeKeys(QStringLiteral("550"));
  PressKey(Qt::Key_Return);
  QCOMPARE(window->Document()->Row(0).Pressure, 550.0);
  QCOMPARE(table->currentIndex(), table->model()->index(1, colPressure));
  TypeKeys(QStringLiteral("620"));
  PressKey(Qt::Key_Tab);
  QCOMPARE(window->Document()->Row(1).Pressure, 620.0);
  QCOMPARE(table->currentIndex(), table->model()->index(1, colAir));
  QVERIFY(!CellEditor(table));
  answer_ = QStringLiteral("Discard");
}

void ScheduleWindowTest::copiedCellsPasteBackUnderTheirTitles() {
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
void ScheduleWindowTest::tagsPastedAloneAddRowsThatWaitForTheirDuty() {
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

void ScheduleWindowTest::pasteRefusesACellItCannotReadNamingRowAndColumn_data() {
  QTest::addColumn<QString>("tsv");
  QTest::addColumn<QString>("named");
  QTest::newRow("flow no number") << QStringLiteral("AHU-7\t1\t\t\tabc\n") << QString::fromUtf8("row 3, column Flow (m³/s)");
  QTest::newRow("in a row to add") << QStringLiteral("A\t1\nB\t0\n") << QStringLiteral("row 4, column Qty");
  QTest::newRow("category") << QStringLiteral("C\t1\t\t\t1\t100\t\tE\n") << QStringLiteral("row 3, column Category");
  // Read by the rules of an import and typing: "1.200" is refused, not 1.2.
  QTest::newRow("maybe grouped") << QStringLiteral("X\t1\t\t\t1.200\n")
                                 << QString::fromUtf8("row 3, column Flow (m³/s) does not take \"1.200\". Flow: "
                                                      "'1.200' might have a thousands separator");
  QTest::newRow("tag too long") << QString(kMaxRowTextLength + 1, QLatin1Char('T')) + QStringLiteral("\t1\n")
                                << QStringLiteral("row 3, column Tag");
  // A title line in other units is no title line: never read as figures.
  QTest::newRow("titles in other units") << QStringLiteral("Tag\tQty\tService\tLocation\tFlow (l/s)\nX\t1\t\t\t1000\n")
                                         << QStringLiteral("row 3, column Qty");
}

void ScheduleWindowTest::pasteRefusesACellItCannotReadNamingRowAndColumn() {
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
void ScheduleWindowTest::pastedPressureBelowTheRowsOffsetIsRefused() {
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

void ScheduleWindowTest::duplicatesGoBelowTheirRowsUnderFreeTags() {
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

void ScheduleWindowTest::tagColumnStaysInViewScrolledRight() {
  const auto window = Open(WriteSample("frozen.tarvex"));
  TScheduleTableView* table = window->Table();
  ClickCell(table, 0, colService);
  PressKey(Qt::Key_End);  // the last column
  const int scrolled = table->horizontalScrollBar()->value();
  QVERIFY(scrolled > 0);
  // The tag shows at the left, where a click reaches it, and is edited there.
  QTableView* frozen = table->FrozenColumn();
  const QPoint tag = frozen->viewport()->mapTo(table, frozen->visualRect(frozen->model()->index(1, colTag)).center());
  QCOMPARE(table->childAt(tag), frozen->viewport());
  QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, frozen->viewport()->mapFrom(table, tag));
  QCOMPARE(table->currentIndex(), table->model()->index(1, colTag));
  QCOMPARE(table->horizontalScrollBar()->value(), scrolled);
  TypeKeys(QStringLiteral("AHU-20"));
  QLineEdit* editor = CellEditor(table);
  QVERIFY(editor && editor->isVisible());
  QVERIFY(frozen->viewport()->rect().contains(editor->geometry()));
  PressKey(Qt::Key_Return);
  QCOMPARE(window->Document()->Row(1).Tag, "AHU-20");
  QCOMPARE(table->horizontalScrollBar()->value(), scrolled);
  answer_ = QStringLiteral("Discard");
}

void ScheduleWindowTest::csvExportedWithSemicolonsImportsAsTheSameRows() {
  const auto window = Open(WriteSample("semicolons.tarvex"));
  const TScheduleDocument& document = *window->Document();
  chooseSemicolons_ = true;
  fileName_ = QStringLiteral("semicolons.csv");
  ChooseFromMenu(window.get(), QStringLiteral("File"), QStringLiteral("Export CSV..."));
  QVERIFY(!chooseSemicolons_);
  QCOMPARE(test::ReadFile((projects_.path() + "/semicolons.csv").toStdString()),
           ScheduleCsv(document.Project(), document.Results(), TCsvPrecision::Reading, TCsvDialect::Semicolon));

  fileName_ = QStringLiteral("semicolons.csv");
  ChooseFromMenu(window.get(), QStringLiteral("File"), QStringLiteral("Import CSV..."));
  const std::vector<TScheduleRow>& rows = document.Project().Rows;
  QCOMPARE(std::vector<TScheduleRow>(rows.begin() + 3, rows.end()), SampleProject().Rows);
}

QTEST_MAIN(ScheduleWindowTest)
#include "ScheduleWindowTest.moc"
