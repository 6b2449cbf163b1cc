// Recovery copies of unsaved changes: written, offered after a crash, kept
// apart per window, and the unreadable ones reported and set aside.
#include <QDir>
#include <QFileInfo>
#include <QtTest>
#include <string>

#include "schedule/core/ProjectFile.h"
#include "tests/schedule/window/ScheduleWindowFixture.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;

class ScheduleWindowRecoveryTest : public ScheduleWindowFixture {
  Q_OBJECT

 private slots:
  void recoveryCopyOfACrashIsOffered();
  void recoveryCopyOfAnUntitledProjectIsOfferedAtStart();
  void windowsOnOneProjectKeepSeparateRecoveryCopies();
  void recoveryCopyOfAnOlderVersionIsOffered();
  void recoveryWriteReplacesALinkNotItsTarget();
  void unreadableRecoveryCopyIsReportedOnceAndSetAside();
  void unreadableRecoveryCopiesOfAReadOnlyFolderAreReportedInOneBoxOnce();
};

void ScheduleWindowRecoveryTest::recoveryCopyOfACrashIsOffered() {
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

void ScheduleWindowRecoveryTest::recoveryCopyOfAnUntitledProjectIsOfferedAtStart() {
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

// Closing one of two windows on a project removed the recovery copy they
// shared, so a crash of the other lost its work.
void ScheduleWindowRecoveryTest::windowsOnOneProjectKeepSeparateRecoveryCopies() {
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
void ScheduleWindowRecoveryTest::recoveryCopyOfAnOlderVersionIsOffered() {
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
void ScheduleWindowRecoveryTest::recoveryWriteReplacesALinkNotItsTarget() {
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
void ScheduleWindowRecoveryTest::unreadableRecoveryCopyIsReportedOnceAndSetAside() {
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
void ScheduleWindowRecoveryTest::unreadableRecoveryCopiesOfAReadOnlyFolderAreReportedInOneBoxOnce() {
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

QTEST_MAIN(ScheduleWindowRecoveryTest)
#include "ScheduleWindowRecoveryTest.moc"
