#pragma once
// What the tests of the schedule window share: the window on the sample
// catalogues, without a display, driven by clicks, typed keys and the menus'
// shortcuts, and a timer that answers its message boxes and file dialogs as a
// user would. Home, settings and data folders are temporary, so nothing of
// the user's is touched.
#include <QDialog>
#include <QDialogButtonBox>
#include <QObject>
#include <QPoint>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "schedule/core/Project.h"
#include "schedule/window/ScheduleDocument.h"
#include "schedule/window/ScheduleModel.h"
#include "schedule/window/ScheduleWindow.h"

class QFileDialog;
class QLineEdit;
class QMainWindow;
class QTableView;
class QWidget;

tarvex::TScheduleRow Row(const char* tag, double flow, double pressure, const char* catalogue = "",
                         const char* model = "");

// Three fans: one chosen, two left to the best model of every catalogue.
tarvex::TProject SampleProject();

QString CellText(tarvex::TScheduleWindow& window, int row, int column);
std::vector<std::string> Tags(const tarvex::TScheduleWindow& window);
QPoint CellCentre(QTableView* table, int row, int column);
void ClickCell(QTableView* table, int row, int column, Qt::KeyboardModifiers modifiers = {});

// A double-click: the first click, then the second, which the system reports as a double-click.
void DoubleClickCell(QTableView* table, int row, int column);

// The open cell editor of the table (or of its frozen column), or none.
QLineEdit* CellEditor(QTableView* table);

// Between two keys of a person the window handles what the first left to
// do, such as the commit that Enter queues.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void TypeKeys(const QString& text);

// The texts of a column, in the view's order.
QStringList ColumnTexts(const QTableView* table, int column);
void ClickHeader(QTableView* table, int column);

// Opens the editor of a cell as a user does (a click, then F2) and returns it.
QLineEdit* OpenEditor(QTableView* table, int row, int column);

// Types text into a cell in place of what it holds and presses Enter; true
// when the editor took it and closed.
bool TypeIntoCell(QTableView* table, int row, int column, const QString& text);

// Picks a unit from the context menu of a column's header.
void ChooseUnitFromHeader(QTableView* table, int column, const QString& unit);

// The window active again after a dialog, as the window system makes it.
bool Reactivate(QWidget* window);

// Chooses an entry of a menu of the menu bar with the mouse.
void ChooseFromMenu(QMainWindow* window, const QString& title, const QString& entry);

// Replaces the text of a field of a dialog as a user does: a click into it,
// all selected, the new text typed.
void TypeIntoField(QWidget* field, const QString& text);
void ClickButton(QDialog* dialog, QDialogButtonBox::StandardButton which);

// The text of the message box that comes up while act runs, which it
// closes; for a dialog the closer is busy driving, which it cannot read.
QString MessageDuring(const std::function<void()>& act);

// The project's energy as the status bar shows it, and as its solved rows give it.
QString ShownProjectEnergy(tarvex::TScheduleWindow& window);
QString ProjectEnergyOf(const tarvex::TScheduleDocument& document);

// The base of each test class of the window; Qt Test runs its initTestCase
// and init for the tests of the class derived from it.
class ScheduleWindowFixture : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();

 protected:
  // Opens File > Project properties, and lets fill act on the dialog.
  void EditProperties(tarvex::TScheduleWindow& window, std::function<void(QDialog*)> fill);
  std::unique_ptr<tarvex::TScheduleWindow> Open(const QString& projectPath = {});
  QString WriteSample(const QString& name);
  QStringList RecoveryCopies(const QString& projectName) const;
  static void WriteNewerCopy(const QString& copy, const std::string& bytes);
  static QString DataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
  }

  QTemporaryDir home_;
  QTemporaryDir catalogues_;
  QTemporaryDir projects_;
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

 private:
  void FillFileDialog(QFileDialog* dialog);

  QTimer closer_;
};
