// The schedule window in the system's language: CTest runs this program once
// with LC_ALL German and once French. The menus show the language's texts,
// opened with the mouse as a user opens them, and the language chosen in the
// View menu is saved for the next start. Home and settings are temporary.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

#include "app/ProgramLanguage.h"
#include "schedule/window/ScheduleWindow.h"

using namespace tarvex;

namespace {

struct TMenuTexts {
  QStringList MenuBar;  // the menu bar's titles, in order
  QStringList File;     // the first actions of the File menu
};

const std::map<QString, TMenuTexts> kMenuTexts = {
    {QStringLiteral("de"),
     {{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"), QStringLiteral("&Ansicht"),
       QStringLiteral("&Ventilator"), QStringLiteral("&Hilfe")},
      {QStringLiteral("&Neu"), QStringLiteral("Ö&ffnen..."), QStringLiteral("&Speichern")}}},
    {QStringLiteral("fr"),
     {{QStringLiteral("&Fichier"), QStringLiteral("&Édition"), QStringLiteral("Affic&hage"),
       QStringLiteral("&Ventilateur"), QStringLiteral("&Aide")},
      {QStringLiteral("&Nouveau"), QStringLiteral("&Ouvrir..."), QStringLiteral("&Enregistrer")}}},
};

// Opens the menu bar's menu of that title with a click on it.
QMenu* ClickMenu(QMenuBar* bar, const QString& title) {
  for (QAction* action : bar->actions())
    if (action->text() == title) {
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
      return action->menu();
    }
  return nullptr;
}

QStringList ActionTexts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text();
  return texts;
}

}  // namespace

class ScheduleLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void menusSpeakTheSystemLanguage();
  void languageChosenInTheViewMenuIsSavedForTheNextStart();

 private:
  QTemporaryDir home_;
  QTemporaryDir catalogues_;
  TMenuTexts expected_;
};

void ScheduleLanguageTest::initTestCase() {
  QVERIFY(home_.isValid() && catalogues_.isValid());
  qputenv("HOME", home_.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toUtf8());
  const QString language = ProgramLanguage();
  QVERIFY2(kMenuTexts.contains(language),
           qPrintable(QStringLiteral("run with LC_ALL German or French, not ") + language));
  expected_ = kMenuTexts.at(language);
  InstallTranslations(*QCoreApplication::instance());
}

void ScheduleLanguageTest::menusSpeakTheSystemLanguage() {
  TScheduleWindow window(catalogues_.path().toStdString());
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QMenuBar* bar = window.menuBar();
  QStringList titles;
  for (const QAction* action : bar->actions()) titles << action->text();
  QCOMPARE(titles, expected_.MenuBar);
  QMenu* file = ClickMenu(bar, expected_.MenuBar.first());
  QVERIFY(file);
  QTRY_VERIFY(file->isVisible());
  QCOMPARE(ActionTexts(file).mid(0, expected_.File.size()), expected_.File);
  file->close();
}

// The View menu's Language submenu: English, clicked, is saved; the window
// keeps its language until the next start.
void ScheduleLanguageTest::languageChosenInTheViewMenuIsSavedForTheNextStart() {
  TScheduleWindow window(catalogues_.path().toStdString());
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QMenu* view = ClickMenu(window.menuBar(), expected_.MenuBar[2]);
  QVERIFY(view);
  QTRY_VERIFY(view->isVisible());
  QAction* languageAction = view->actions().last();
  QVERIFY(languageAction->menu());
  QTest::mouseClick(view, Qt::LeftButton, {}, view->actionGeometry(languageAction).center());
  QMenu* languages = languageAction->menu();
  QTRY_VERIFY(languages->isVisible());
  QAction* english = nullptr;
  for (QAction* action : languages->actions())
    if (action->text() == QStringLiteral("English")) english = action;
  QVERIFY(english);
  QTest::mouseClick(languages, Qt::LeftButton, {}, languages->actionGeometry(english).center());
  QCOMPARE(SavedLanguage(), QStringLiteral("en"));
  QVERIFY(english->isChecked());
  QCOMPARE(window.menuBar()->actions().first()->text(), expected_.MenuBar.first());
}

QTEST_MAIN(ScheduleLanguageTest)
#include "ScheduleLanguageTest.moc"
