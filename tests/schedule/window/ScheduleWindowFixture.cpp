/*
 * Drives a TScheduleWindow the way a user would: clicks go to the widget under the cell, keys go
 * to whichever widget has the focus at that moment, and menu entries are chosen by their text. The
 * fixture's closer timer polls every 20 ms for the active modal widget. It answers message boxes,
 * file dialogs, progress dialogs and any other dialog from member fields that a test sets just
 * before triggering the action. fileName_, checkFullPrecision_, chooseSemicolons_ and drive_ are
 * cleared as they are used, so each applies to one dialog, and init() resets every field.
 * initTestCase points HOME and the XDG folders at a temporary home and copies the catalogues that
 * Open gives each window.
 */
#include "tests/schedule/window/ScheduleWindowFixture.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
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
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QtTest>
#include <utility>

#include "schedule/core/ProjectEnergy.h"
#include "schedule/core/ProjectFile.h"
#include "tests/support/FanFormInput.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;

namespace {

// The widget a user's click on a cell reaches (over the tag column, the
// frozen column laid over the table) and the point in it; for a cell beyond
// the table's edge, the table's own viewport.
std::pair<QWidget*, QPoint> CellUnderMouse(QTableView* table, int row, int column) {
  // CellCentre is in viewport coordinates; mapping it to the table lets childAt find the frozen
  // tag column laid over the viewport.
  const QPoint inTable = table->viewport()->mapTo(table, CellCentre(table, row, column));
  QWidget* target = table->childAt(inTable);
  // childAt gives null past the table's edge.
  if (!target) target = table->viewport();
  return {target, target->mapFrom(table, inTable)};
}

// Keys as the keyboard sends them: each to the widget that has the focus then.
QWidget* KeyboardFocus() {
  // With no focused widget, keys go to the active window.
  return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

}  // namespace

TScheduleRow Row(const char* tag, double flow, double pressure, const char* catalogue, const char* model) {
  TScheduleRow row;
  row.Tag = tag;
  row.Flow = flow;
  row.Pressure = pressure;
  row.Catalogue = catalogue;
  row.Model = model;
  return row;
}

TProject SampleProject() {
  TProject project;
  project.Name = "Plant";
  // Three rows; only AHU-1 has a catalogue and model. Tests rely on these tags and on this order.
  project.Rows = {Row("AHU-1", 1.0, 480, "Aldermoor", "ACB-450"), Row("AHU-2", 2.0, 600), Row("EF-1", 0.5, 250)};
  return project;
}

QString CellText(TScheduleWindow& window, int row, int column) {
  // QModelIndex::data() defaults to the display role, so this is the text the cell shows.
  return window.Table()->model()->index(row, column).data().toString();
}

std::vector<std::string> Tags(const TScheduleWindow& window) {
  std::vector<std::string> tags;
  // Taken from the document, so the order is the document's, whatever the table shows.
  for (const TScheduleRow& row : window.Document()->Project().Rows) tags.push_back(row.Tag);
  return tags;
}

QPoint CellCentre(QTableView* table, int row, int column) {
  return table->visualRect(table->model()->index(row, column)).center();
}

void ClickCell(QTableView* table, int row, int column, Qt::KeyboardModifiers modifiers) {
  const auto [target, point] = CellUnderMouse(table, row, column);
  QTest::mouseClick(target, Qt::LeftButton, modifiers, point);
}

void DoubleClickCell(QTableView* table, int row, int column) {
  ClickCell(table, row, column);
  // The point is worked out again after the first click, in case that click changed what lies over
  // the cell.
  const auto [target, point] = CellUnderMouse(table, row, column);
  QTest::mouseDClick(target, Qt::LeftButton, {}, point);
}

QLineEdit* CellEditor(QTableView* table) {
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  // Only a line edit inside this table counts; null once editing has ended.
  return editor && table->isAncestorOf(editor) ? editor : nullptr;
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(KeyboardFocus(), key, modifiers);
  // Events are processed so each key's effect, such as an editor opening, lands before the next
  // key.
  QCoreApplication::processEvents();
}

void TypeKeys(const QString& text) {
  for (const QChar c : text) {
    // One character at a time, so a key that moves the focus sends the keys after it to the new
    // widget.
    QTest::keyClicks(KeyboardFocus(), QString(c));
    QCoreApplication::processEvents();
  }
}

QStringList ColumnTexts(const QTableView* table, int column) {
  QStringList texts;
  for (int row = 0; row < table->model()->rowCount(); ++row) texts << table->model()->index(row, column).data().toString();
  return texts;
}

void ClickHeader(QTableView* table, int column) {
  QHeaderView* header = table->horizontalHeader();
  // sectionViewportPosition is already in header-viewport coordinates, so this is the section's
  // centre.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
}

QLineEdit* OpenEditor(QTableView* table, int row, int column) {
  ClickCell(table, row, column);
  // F2 edits the current cell; the result is null if no editor opened.
  QTest::keyClick(table, Qt::Key_F2);
  return CellEditor(table);
}

bool TypeIntoCell(QTableView* table, int row, int column, const QString& text) {
  QLineEdit* editor = OpenEditor(table, row, column);
  if (!editor) return false;
  // Ctrl+A selects the old text so the typing replaces it.
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  // Return commits the edit; the result is false if the editor is still open when qWaitFor's
  // default timeout runs out.
  return QTest::qWaitFor([table] { return !CellEditor(table); });
}

void ChooseUnitFromHeader(QTableView* table, int column, const QString& unit) {
  QHeaderView* header = table->horizontalHeader();
  const QPoint position(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
  // A synthetic mouse context-menu event at the section's centre, with the global position the
  // menu is placed by.
  QContextMenuEvent event(QContextMenuEvent::Mouse, position, header->viewport()->mapToGlobal(position));
  QApplication::sendEvent(header->viewport(), &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  // Compared as written, mnemonic '&' included, unlike ChooseFromMenu.
  for (QAction* action : menu->actions())
    if (action->text() == unit) {
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      return;
    }
  // Reached only when no action has exactly this text.
  QFAIL("the unit is not in the menu");
}

bool Reactivate(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

void ChooseFromMenu(QMainWindow* window, const QString& title, const QString& entry) {
  QMenuBar* bar = window->menuBar();
  // Menu texts carry '&' mnemonics, removed before comparing.
  auto plain = [](QAction* action) { return action->text().remove(QLatin1Char('&')); };
  for (QAction* menuAction : bar->actions()) {
    if (plain(menuAction) != title) continue;
    // Clicking the title on the bar opens its menu.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menuAction).center());
    QMenu* menu = menuAction->menu();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    for (QAction* action : menu->actions())
      if (plain(action) == entry) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return;
      }
  }
  // Reached when the title or the entry is not found.
  QFAIL("no such menu entry");
}

void TypeIntoField(QWidget* field, const QString& text) {
  QVERIFY(field);
  // The click gives the field the focus that Ctrl+A and the typing need.
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, text);
}

void ClickButton(QDialog* dialog, QDialogButtonBox::StandardButton which) {
  auto* buttons = dialog->findChild<QDialogButtonBox*>();
  QVERIFY(buttons && buttons->button(which));
  QTest::mouseClick(buttons->button(which), Qt::LeftButton);
}

// Returns the text of the last message box seen while act() ran, each one accepted; the result is
// empty if none appeared.
QString MessageDuring(const std::function<void()>& act) {
  QString text;
  // Its timeouts only arrive while act() spins the event loop, as a modal box's exec does.
  QTimer reader;
  QObject::connect(&reader, &QTimer::timeout, [&text] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->accept();
    }
  });
  reader.start(20);
  act();
  return text;
}

QString ShownProjectEnergy(TScheduleWindow& window) {
  const auto* label = window.findChild<QLabel*>(QStringLiteral("projectEnergy"));
  // Gives a visible mismatch instead of a null dereference when the label is missing.
  return label ? label->text() : QStringLiteral("(no label)");
}
// The expected text, built by the same energy functions from the document's own rows, results and
// settings.
QString ProjectEnergyOf(const TScheduleDocument& document) {
  const TProject& project = document.Project();
  return QString::fromStdString(
      ProjectEnergyText(ProjectEnergy(project.Rows, document.Results(), project.Settings), project.Settings));
}

void ScheduleWindowFixture::initTestCase() {
  QVERIFY(home_.isValid() && catalogues_.isValid() && projects_.isValid());
  // Settings and data are written under the temporary home, not the user's.
  qputenv("HOME", home_.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (home_.path() + "/data").toUtf8());
  // The untitled save dialog starts in Documents, so the folder must exist.
  QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("Documents")));
  // Only the *.tfn files of the build's catalogue folder are copied.
  for (const QString& name : QDir(QStringLiteral(TARVEX_CATALOGUES)).entryList({QStringLiteral("*.tfn")}))
    QVERIFY(QFile::copy(QStringLiteral(TARVEX_CATALOGUES "/") + name, catalogues_.path() + "/" + name));
  // Message boxes are read and answered, file dialogs given a name, as a user would.
  connect(&closer_, &QTimer::timeout, this, [this] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      // Every box's text is recorded, whether it is answered or just accepted.
      messages_ << box->text();
      for (QAbstractButton* button : box->buttons())
        if (!answer_.isEmpty() && box->buttonRole(button) != QMessageBox::InvalidRole &&
            button->text().remove(QLatin1Char('&')) == answer_) {
          button->click();
          return;
        }
      // With no matching button, the box gets its default accept.
      box->accept();
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      FillFileDialog(dialog);
    } else if (auto* progress = qobject_cast<QProgressDialog*>(modal)) {
      // Acts once per test, and only after the dialog is shown; later ticks leave it alone.
      if (!cancelProgress_ || progressCancelled_ || !progress->isVisible()) return;
      progressMaximumAtCancel_ = progress->maximum();
      // The first push button found is taken to be Cancel.
      QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
      progressCancelled_ = true;
    } else if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && drive_) {
      // Runs drive_ once, emptying it, when the dialog is active; otherwise it tries again on the
      // next tick. EditProperties checks that it was emptied.
      if (QTest::qWaitForWindowActive(dialog)) std::exchange(drive_, {})(dialog);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      // The Fan Selector and the candidates: another test drives them.
      dialogs_ << QString::fromUtf8(dialog->metaObject()->className());
      // Dialogs no test drives are recorded by class name, then accepted or rejected as
      // acceptDialogs_ says.
      acceptDialogs_ ? dialog->accept() : dialog->reject();
    }
  });
  closer_.start(20);
}

// Types the name of the file to save and clicks Save.
void ScheduleWindowFixture::FillFileDialog(QFileDialog* dialog) {
  auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  auto* buttons = dialog->findChild<QDialogButtonBox*>();
  // A dialog with no name set, missing parts or no activation within the timeout is cancelled, so
  // a test that forgets fileName_ does not hang.
  if (!nameEdit || !buttons || fileName_.isEmpty() || !QTest::qWaitForWindowActive(dialog)) return dialog->reject();
  // The flag is cleared before any check, so a test sees it false once the dialog was handled.
  if (std::exchange(checkFullPrecision_, false)) {
    auto* box = dialog->findChild<QCheckBox*>();
    // An already checked box would be unchecked by the click, so the dialog is rejected instead.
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
    // The combo is the buddy of the label with the text "&Separator:", and it must start on comma.
    if (!separator || separator->currentText() != QStringLiteral("comma")) return dialog->reject();
    // The list opens and is clicked at leisure, without the closer stepping in.
    closer_.stop();
    test::ChooseEntry(separator, separator->findText(QStringLiteral("semicolon with decimal comma")));
    // start() with no argument reuses the 20 ms interval.
    closer_.start();
  }
  // Clearing fileName_ makes the next file dialog cancel unless a test names a file again.
  QTest::keyClicks(nameEdit, std::exchange(fileName_, {}));
  // The list of completions that typing opens would swallow the click.
  if (QWidget* completions = QApplication::activePopupWidget()) completions->close();
  // Clicks each button with AcceptRole, which is Save or Open.
  for (QAbstractButton* button : buttons->buttons())
    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) QTest::mouseClick(button, Qt::LeftButton);
}

void ScheduleWindowFixture::init() {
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
  // -1 means no cancel happened, unlike a recorded maximum of 0.
  progressMaximumAtCancel_ = -1;
}

QString ScheduleWindowFixture::WriteSample(const QString& name) {
  const QString path = projects_.path() + "/" + name;
  // Writes the sample afresh, replacing any file of that name.
  WriteProject(SampleProject(), path.toStdString());
  return path;
}

// The recovery copies of a project in the projects' folder, of any window.
QStringList ScheduleWindowFixture::RecoveryCopies(const QString& projectName) const {
  QStringList copies;
  const QDir folder(projects_.path());
  // Recovery copies are dot files, ".<name>.…recovery", hence Hidden; System is included as well.
  for (const QString& name :
       folder.entryList({"." + projectName + ".*recovery"}, QDir::Files | QDir::Hidden | QDir::System))
    copies << projects_.path() + "/" + name;
  return copies;
}

// A recovery copy left by a crash, a minute newer than its project.
void ScheduleWindowFixture::WriteNewerCopy(const QString& copy, const std::string& bytes) {
  test::WriteFile(copy.toStdString(), bytes);
  QFile file(copy);
  // setFileTime works on an open file, so the copy is opened first.
  QVERIFY(file.open(QIODevice::ReadWrite));
  QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
}

std::unique_ptr<TScheduleWindow> ScheduleWindowFixture::Open(const QString& projectPath) {
  // The catalogue folder is passed with a trailing slash.
  auto window = std::make_unique<TScheduleWindow>(catalogues_.path().toStdString() + "/");
  // Parented to the window, so the tester lives as long as it; any model fault fails the running
  // test.
  new QAbstractItemModelTester(window->Table()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                               window.get());
  window->show();
  // A failed open only warns, so the test itself can assert on the window it gets back.
  if (!projectPath.isEmpty() && !window->OpenProject(projectPath)) qWarning("project not opened");
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get())) qWarning("window not active");
  return window;
}

void ScheduleWindowFixture::EditProperties(TScheduleWindow& window, std::function<void(QDialog*)> fill) {
  // The closer runs fill on the properties dialog once that dialog is active.
  drive_ = std::move(fill);
  ChooseFromMenu(&window, QStringLiteral("File"), QStringLiteral("Project properties..."));
  // ChooseFromMenu returns only after the modal dialog has closed, so drive_ still being set means
  // the closer never saw the dialog.
  QVERIFY2(!drive_, "the properties dialog did not come up");
  // The dialog took the activation, and later shortcuts need it back on the window.
  QVERIFY(Reactivate(&window));
}
