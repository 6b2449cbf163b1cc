// Projects saved, closed, opened and refused; saves of windows that share a
// file; the window's title.
#include <QDir>
#include <QFileInfo>
#include <QUndoStack>
#include <QWindow>
#include <QtTest>
#include <sys/stat.h>
#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "platform/AtomicFile.h"
#include "schedule/core/ProjectFile.h"
#include "tests/schedule/window/ScheduleWindowFixture.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;

namespace {

// True when a process or thread waits for the flock lock of the file at
// path: the kernel lists it in /proc/locks with "->" before its lock.
bool SomeoneWaitsForLock(const std::string& path) {
  struct stat info {};
  // With no file there is no inode to match, so nobody can be waiting.
  if (::stat(path.c_str(), &info) != 0) return false;
  // /proc/locks ends each lock's file field with ":<inode>"; the leading colon keeps inode 12 from
  // matching a field that ends in 112.
  const std::string inode = ":" + std::to_string(info.st_ino);
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, arrow, kind, advisory, mode, pid, file;
    // A holder's line has no "->", so its second field is the lock kind and the test fails; only
    // waiters on a FLOCK lock of this inode match. The device part of the field is not compared.
    if (fields >> number >> arrow >> kind >> advisory >> mode >> pid >> file && arrow == "->" && kind == "FLOCK" &&
        file.ends_with(inode))
      return true;
  }
  return false;
}

}  // namespace

// Each test opens windows through the fixture, whose closer answers message boxes with answer_ and
// records their texts in messages_.
class ScheduleWindowFilesTest : public ScheduleWindowFixture {
  Q_OBJECT

 private slots:
  void saveCloseAndReopenGiveTheSameRows();
  void saveOfAnUntitledProjectAsksForTheName();
  void closeWithUnsavedChangesAsks();
  void failedSaveKeepsTheWindowOpen();
  void unreadableProjectIsRefusedAndTheCurrentOneStays_data();
  void unreadableProjectIsRefusedAndTheCurrentOneStays();
  void titleNamesTheFileAndTheProgram();
  void saveOverAFileAnotherWindowSavedAsks();
  void saveDuringAnotherWindowsSaveWaitsForItAndAsks();
};

void ScheduleWindowFilesTest::saveCloseAndReopenGiveTheSameRows() {
  const QString path = WriteSample("save.tarvex");
  auto window = Open(path);
  QVERIFY(TypeIntoCell(window->Table(), 2, colService, QStringLiteral("Kitchen extract")));
  QVERIFY(window->isWindowModified());
  // The project already has a path, so Ctrl+S writes it without a file dialog.
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  QVERIFY(!window->isWindowModified());
  const TProject saved = window->Document()->Project();
  QVERIFY(window->close());
  // After the save, closing asks nothing.
  QVERIFY(messages_.isEmpty());
  // The first window is destroyed before the same path is opened again.
  window.reset();

  window = Open(path);
  QCOMPARE(window->Document()->Project(), saved);
  QCOMPARE(window->Document()->Row(2).Service, "Kitchen extract");
  // The window keeps the absolute path of the file it opened.
  QCOMPARE(window->windowFilePath(), QFileInfo(path).absoluteFilePath());
  QVERIFY(!window->isWindowModified());
}

void ScheduleWindowFilesTest::saveOfAnUntitledProjectAsksForTheName() {
  // Open() with no path gives an untitled, empty project; the single row after Insert shows it
  // started with none.
  const auto window = Open();
  QTest::keyClick(window.get(), Qt::Key_Insert);
  QCOMPARE(window->Document()->RowCount(), 1);
  // Given without an extension, the name is saved with .tarvex added.
  fileName_ = QStringLiteral("untitled-saved");
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  const QString path = home_.path() + "/Documents/untitled-saved.tarvex";  // the dialog starts in the documents
  QCOMPARE(window->Document()->FilePath(), path);
  QVERIFY(!window->isWindowModified());
  // The file read back from disk holds the rows the window shows.
  QCOMPARE(ReadProject(path.toStdString()).Rows, window->Document()->Project().Rows);
}

void ScheduleWindowFilesTest::closeWithUnsavedChangesAsks() {
  const QString path = WriteSample("close.tarvex");
  const std::string before = test::ReadFile(path.toStdString());
  const auto window = Open(path);
  QVERIFY(TypeIntoCell(window->Table(), 0, colTag, QStringLiteral("AHU-9")));
  // Cancel in the unsaved-changes question keeps the window open.
  answer_ = QStringLiteral("Cancel");
  QVERIFY(!window->close());
  QVERIFY(window->isVisible());
  QCOMPARE(messages_, QStringList{QStringLiteral("close.tarvex has unsaved changes. Save them?")});
  answer_ = QStringLiteral("Discard");
  // Discard closes the window without writing, so the file keeps its bytes from before the edit.
  QVERIFY(window->close());
  QCOMPARE(test::ReadFile(path.toStdString()), before);
}

void ScheduleWindowFilesTest::failedSaveKeepsTheWindowOpen() {
  const QString path = WriteSample("gone.tarvex");
  const auto window = Open(path);
  QVERIFY(TypeIntoCell(window->Table(), 0, colTag, QStringLiteral("AHU-9")));
  // A folder now stands where the project was: it cannot be written.
  QVERIFY(QFile::remove(path) && QDir().mkdir(path));
  // Answering Save to the close question makes close() try a save, and that save fails on the
  // folder.
  answer_ = QStringLiteral("Save");
  QVERIFY(!window->close());
  QVERIFY(window->isVisible());
  // Two messages: the close question, then the save error, which names the path.
  QCOMPARE(messages_.size(), 2);
  QVERIFY2(messages_.back().contains(path), qPrintable(messages_.back()));
  // Nothing was written, so the window stays modified.
  QVERIFY(window->isWindowModified());
  // Discard lets the window finally close.
  answer_ = QStringLiteral("Discard");
  QVERIFY(window->close());
}

void ScheduleWindowFilesTest::unreadableProjectIsRefusedAndTheCurrentOneStays_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QString>("reason");
  // Truncated JSON: the rows array is never closed.
  QTest::newRow("not JSON") << QByteArray("{\"format\": 1, \"rows\": [") << QStringLiteral("not a project file");
  // A format number higher than this program reads.
  QTest::newRow("newer format") << QByteArray("{\"format\": 99}") << QStringLiteral("newer");
  // 100,000 opening brackets and then 100,000 closing ones, nested inside "x".
  QTest::newRow("nested too deep")
      << QByteArray("{\"format\": 1, \"x\": ").append(100'000, '[').append(100'000, ']').append('}')
      << QStringLiteral("nested deeper than");
}

void ScheduleWindowFilesTest::unreadableProjectIsRefusedAndTheCurrentOneStays() {
  QFETCH(QByteArray, content);
  QFETCH(QString, reason);
  const QString damaged = projects_.path() + "/damaged.tarvex";
  test::WriteFile(damaged.toStdString(), content.toStdString());
  const QString path = WriteSample("current.tarvex");
  const auto window = Open(path);
  QVERIFY(TypeIntoCell(window->Table(), 0, colTag, QStringLiteral("AHU-9")));
  const TProject current = window->Document()->Project();

  // OpenProject returns false and the window keeps its project.
  QVERIFY(!window->OpenProject(damaged));
  QCOMPARE(messages_.size(), 1);
  QVERIFY2(messages_.front().contains(damaged) && messages_.front().contains(reason), qPrintable(messages_.front()));
  // The current project, its path and its unsaved state are all untouched by the refused open.
  QCOMPARE(window->Document()->Project(), current);
  QCOMPARE(window->Document()->FilePath(), QFileInfo(path).absoluteFilePath());
  QVERIFY(window->isWindowModified());
  // The refused file is left exactly as it was.
  QCOMPARE(test::ReadFile(damaged.toStdString()), content.toStdString());
  // Discard answers any later question about the window's unsaved edit.
  answer_ = QStringLiteral("Discard");
}

// A task bar tells the program by the title, as with other desktop programs.
void ScheduleWindowFilesTest::titleNamesTheFileAndTheProgram() {
  const auto window = Open(WriteSample("title.tarvex"));
  // The title is the file name, an em dash, then the program name.
  QCOMPARE(window->windowHandle()->title(), QString::fromUtf8("title.tarvex — Tarvex Schedule"));
  QVERIFY(TypeIntoCell(window->Table(), 0, colTag, QStringLiteral("AHU-9")));
  // An unsaved change adds "*" after the file name.
  QCOMPARE(window->windowHandle()->title(), QString::fromUtf8("title.tarvex* — Tarvex Schedule"));
  answer_ = QStringLiteral("Discard");
  // Ctrl+N asks about the unsaved edit, and Discard lets it start an untitled project.
  QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
  QCOMPARE(window->windowHandle()->title(), QString::fromUtf8("Untitled — Tarvex Schedule"));
}

// The second window's Ctrl+S replaced what the first had saved, unasked.
// Now a save over a file changed since it was read or saved asks: Cancel
// saves nothing, Reload reads the file, Save As writes elsewhere, Overwrite
// replaces it.
void ScheduleWindowFilesTest::saveOverAFileAnotherWindowSavedAsks() {
  const QString path = WriteSample("shared.tarvex");
  const auto first = Open(path);
  const auto second = Open(path);
  // Each save reactivates its window first, because with two windows open the shortcut reaches
  // only the active one.
  auto editAndSave = [this](TScheduleWindow& window, int row, const QString& tag) {
    QVERIFY(Reactivate(&window));
    QVERIFY(TypeIntoCell(window.Table(), row, colTag, tag));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
  };
  // Reads the file from disk at each call, not any window's copy.
  auto savedTag = [&path](int row) { return ReadProject(path.toStdString()).Rows.at(row).Tag; };
  // The file is unchanged since the first window read it, so its save asks nothing.
  editAndSave(*first, 0, QStringLiteral("FIRST"));
  QVERIFY(messages_.isEmpty());
  QCOMPARE(savedTag(0), "FIRST");

  answer_ = QStringLiteral("Cancel");
  // The file changed since the second window read it, so its save asks; Cancel writes nothing.
  editAndSave(*second, 1, QStringLiteral("SECOND"));
  QCOMPARE(messages_.size(), 1);
  QVERIFY2(messages_.front().contains("shared.tarvex") && messages_.front().contains("changed on disk") &&
               messages_.front().contains("Reload drops the unsaved changes of this window"),
           qPrintable(messages_.front()));
  QCOMPARE(savedTag(0), "FIRST");
  // Row 1 on disk still holds the sample's tag, AHU-2.
  QCOMPARE(savedTag(1), "AHU-2");
  QVERIFY(second->isWindowModified());

  answer_ = QStringLiteral("Save As...");
  fileName_ = QStringLiteral("shared-copy");
  QVERIFY(Reactivate(second.get()));
  // The second window is asked again (the second message), and Save As writes to the name typed in
  // the dialog.
  QTest::keyClick(second.get(), Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(ReadProject((projects_.path() + "/shared-copy.tarvex").toStdString()).Rows[1].Tag, "SECOND");
  // After Save As, the window belongs to the copy; the shared file stays as the first window left
  // it.
  QCOMPARE(second->Document()->FilePath(), projects_.path() + "/shared-copy.tarvex");
  QCOMPARE(savedTag(0), "FIRST");
  QCOMPARE(savedTag(1), "AHU-2");

  // The second window saves the file again; the first, asked, reloads it.
  QVERIFY(second->OpenProject(path));
  editAndSave(*second, 2, QStringLiteral("THIRD"));
  QCOMPARE(messages_.size(), 2);
  answer_ = QStringLiteral("Reload");
  // The first window's save finds the second's write and asks; Reload drops the edit to LOST.
  editAndSave(*first, 2, QStringLiteral("LOST"));
  QCOMPARE(messages_.size(), 3);
  QCOMPARE(first->Document()->Project(), ReadProject(path.toStdString()));
  QCOMPARE(first->Document()->Row(2).Tag, "THIRD");
  QVERIFY(!first->isWindowModified());
  // Reload leaves nothing to undo.
  QCOMPARE(first->Document()->UndoStack()->count(), 0);

  // The second window saves again unasked, which puts the first window behind the file once more.
  editAndSave(*second, 1, QStringLiteral("SECOND"));
  answer_ = QStringLiteral("Overwrite");
  editAndSave(*first, 2, QStringLiteral("FIRST"));
  QCOMPARE(messages_.size(), 4);
  QCOMPARE(savedTag(2), "FIRST");
  // Overwrite writes the first window's whole project, so its AHU-2 replaces the second's SECOND
  // on disk.
  QCOMPARE(savedTag(1), "AHU-2");
  QVERIFY(!first->isWindowModified());
}

// Two windows saving at the same moment both checked the file before either
// wrote it, and the second write dropped the first unasked. Here another
// window's save holds the project's lock; this window's Ctrl+S waits for it,
// then finds its change and asks. (Without the lock the window saves at once,
// and the other's write comes after, unasked.)
void ScheduleWindowFilesTest::saveDuringAnotherWindowsSaveWaitsForItAndAsks() {
  const QString path = WriteSample("race.tarvex");
  const auto window = Open(path);
  QVERIFY(TypeIntoCell(window->Table(), 1, colTag, QStringLiteral("MINE")));
  // Saves lock this file beside the project, not the project itself.
  const std::string lockPath = ProjectLockPath(path.toStdString());
  // Held here as another window's save would hold it, until the thread below releases it.
  auto otherSave = std::make_unique<ScopedFileLock>(lockPath);
  TProject theirs = SampleProject();
  theirs.Rows[0].Tag = "THEIRS";
  std::atomic<bool> saveReturned = false;
  // The thread waits until the window's save blocks on the lock, or until that save has returned;
  // then it writes its own project and releases the lock.
  std::thread other([&] {
    while (!saveReturned && !SomeoneWaitsForLock(lockPath)) std::this_thread::yield();
    WriteProject(theirs, path.toStdString());
    otherSave.reset();
  });
  answer_ = QStringLiteral("Cancel");
  // The save blocks until the thread releases the lock, then finds the thread's write and asks;
  // Cancel writes nothing.
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  // Ends the thread's loop even if the save never waited on the lock.
  saveReturned = true;
  other.join();
  QCOMPARE(messages_.size(), 1);
  QVERIFY2(messages_.front().contains("changed on disk"), qPrintable(messages_.front()));
  // The thread's write stands untouched.
  QCOMPARE(ReadProject(path.toStdString()), theirs);
  QVERIFY(window->isWindowModified());
  answer_ = QStringLiteral("Discard");
}

QTEST_MAIN(ScheduleWindowFilesTest)
#include "ScheduleWindowFilesTest.moc"
