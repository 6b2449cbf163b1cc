#include "schedule/window/ScheduleRecovery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <utility>
#include <vector>

#include "app/ProgramLanguage.h"
#include "platform/AtomicFile.h"
#include "schedule/core/ProjectFile.h"
#include "schedule/window/ScheduleDocument.h"

namespace tarvex {

namespace {

constexpr int kWriteIntervalMs = 60 * 1000;
const QString kRecoverySuffix = QStringLiteral(".recovery");

// Numbers the copies of the windows of this process.
std::atomic<int> copiesMade = 0;

// True when a running window holds the copy at path locked.
bool HeldByRunningWindow(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

// A copy that could be neither set aside nor removed (its folder cannot be
// written) is listed in the data folder with its time, so that it is offered
// and reported once, not at every open; a newer copy of that name is offered.
QString DeclinedKey(const QFileInfo& copy) {
  return copy.absoluteFilePath() + QLatin1Char('\t') + QString::number(copy.lastModified().toMSecsSinceEpoch());
}

QSet<QString> ReadDeclined(const QString& listPath) {
  QSet<QString> keys;
  QFile list(listPath);
  if (!list.open(QIODevice::ReadOnly)) return keys;
  for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    keys.insert(line);
  return keys;
}

// Adds copy to the list, dropping the entries of copies that are gone.
void Decline(const QString& listPath, const QFileInfo& copy) {
  QString text;
  for (const QString& key : ReadDeclined(listPath))
    if (QFileInfo::exists(key.section(QLatin1Char('\t'), 0, 0))) text += key + QLatin1Char('\n');
  text += DeclinedKey(copy) + QLatin1Char('\n');
  try {
    QDir().mkpath(QFileInfo(listPath).absolutePath());
    ReplaceFileAtomically(QFile::encodeName(listPath).toStdString(), text.toStdString());
  } catch (const EFileWriteError&) {
    // Not listed: the copy is offered again, as before.
  }
}

// The copies of the project that the previous recovery name ("<base>.recovery")
// or a window's own name ("<base>.<pid>-<n>.recovery") gives, newest first,
// when they are newer than the project and no running window holds them.
std::vector<QFileInfo> LeftCopies(const QString& sharedPath, const QString& projectPath, const QSet<QString>& declined) {
  const QFileInfo shared(sharedPath);
  const QString base = shared.fileName().chopped(kRecoverySuffix.size());
  const QRegularExpression name(QStringLiteral("^%1(\\.\\d+-\\d+)?\\.recovery$").arg(QRegularExpression::escape(base)));
  const QDateTime projectTime = projectPath.isEmpty() ? QDateTime() : QFileInfo(projectPath).lastModified();
  std::vector<QFileInfo> copies;
  for (const QFileInfo& copy : shared.dir().entryInfoList(QDir::Files | QDir::Hidden))
    if (name.match(copy.fileName()).hasMatch() && !copy.isSymLink() && copy.lastModified() > projectTime &&
        !HeldByRunningWindow(copy.filePath()) && !declined.contains(DeclinedKey(copy)))
      copies.push_back(copy);
  std::sort(copies.begin(), copies.end(),
            [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
  return copies;
}

// Renames a copy that cannot be read to "<copy>.unreadable" (or "-2", "-3"…
// when that name is taken), so it is kept for the user but offered no more;
// one that cannot be renamed is declined. Returns what to tell the user.
QString SetAside(const QFileInfo& copy, const EProjectReadError& error, const QString& declinedList) {
  const QString path = copy.filePath();
  QString aside = path + QStringLiteral(".unreadable");
  for (int number = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++number)
    aside = path + QStringLiteral(".unreadable-%1").arg(number);
  const bool moved = QFile::rename(path, aside);
  if (!moved) Decline(declinedList, copy);
  return Tr("ScheduleWindow", "The recovery copy %1 cannot be read and is %2.\n%3")
      .arg(path,
           moved ? Tr("ScheduleWindow", "kept as %1, no more offered").arg(QFileInfo(aside).fileName())
                 : Tr("ScheduleWindow", "left where it is, its folder cannot be written; it is offered no more"),
           QString::fromUtf8(error.what()));
}

// The copies that cannot be read, in one box however many there are.
void ReportUnreadable(QWidget* parent, const QStringList& reports) {
  if (reports.isEmpty()) return;
  QMessageBox box(QMessageBox::Warning, Tr("ScheduleWindow", "Recover unsaved changes"),
                  reports.size() == 1 ? reports.front()
                                      : Tr("ScheduleWindow",
                                           "%1 recovery copies cannot be read; the details say which "
                                           "and why. They are offered no more.")
                                            .arg(reports.size()),
                  QMessageBox::Ok, parent);
  if (reports.size() > 1) box.setDetailedText(reports.join(QStringLiteral("\n\n")));
  box.exec();
}

}  // namespace

TRecoveryCopy::TRecoveryCopy(TScheduleDocument* document, QObject* parent)
    : QObject(parent),
      document_(document),
      dataFolder_(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')),
      ownSuffix_(QStringLiteral(".%1-%2").arg(::getpid()).arg(++copiesMade)) {
  timer_.setInterval(kWriteIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &TRecoveryCopy::Write);
  timer_.start();
}

TRecoveryCopy::~TRecoveryCopy() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

QString TRecoveryCopy::OwnPathFor(const QString& projectPath) const {
  const QString shared =
      QString::fromStdString(RecoveryPath(projectPath.toStdString(), dataFolder_.toStdString()));
  return shared.chopped(kRecoverySuffix.size()) + ownSuffix_ + kRecoverySuffix;
}

void TRecoveryCopy::Remove() {
  if (lockFd_ < 0) return;
  // Removed before it is unlocked: no other window ever takes it for a crash's.
  QFile::remove(written_);
  ::close(lockFd_);
  lockFd_ = -1;
  written_.clear();
}

void TRecoveryCopy::Write() {
  if (document_->UndoStack()->isClean()) return;
  const QString path = OwnPathFor(document_->FilePath());
  try {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const std::string bytes = ProjectJson(document_->Project());
    RequireProjectSize(bytes.size());  // a copy the reader refuses would recover nothing
    WriteCopy(path, bytes);
  } catch (const std::runtime_error& error) {
    emit writeFailed(QString::fromUtf8(error.what()));
  }
}

// Writes the copy through an atomic writer that keeps it locked once it is
// in place: a link standing at the copy's name is replaced, never written
// through, and a FIFO or a device there is refused.
void TRecoveryCopy::WriteCopy(const QString& path, const std::string& bytes) {
  // The project has another file now: the copy of the old one goes.
  if (written_ != path) Remove();
  TAtomicFileWriter writer(QFile::encodeName(path).toStdString(), TFileAccess::OwnerOnly);
  writer.Write(bytes);
  const int fd = writer.CommitKeepingLock();
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = fd;
  written_ = path;
}

std::optional<TProject> TRecoveryCopy::Offer(QWidget* parent, const QString& projectPath) {
  const QString shared =
      QString::fromStdString(RecoveryPath(projectPath.toStdString(), dataFolder_.toStdString()));
  const QString declinedList = dataFolder_ + QStringLiteral("declined-recovery-copies");
  QStringList unreadable;
  std::optional<std::pair<QFileInfo, TProject>> found;
  for (const QFileInfo& copy : LeftCopies(shared, projectPath, ReadDeclined(declinedList))) {
    try {
      found.emplace(copy, ReadProject(copy.filePath().toStdString()));
      break;
    } catch (const EProjectReadError& error) {
      unreadable << SetAside(copy, error, declinedList);
    }
  }
  ReportUnreadable(parent, unreadable);
  if (!found) return std::nullopt;
  auto& [copy, project] = *found;
  const QString name =
      projectPath.isEmpty() ? Tr("ScheduleWindow", "the untitled project") : QFileInfo(projectPath).fileName();
  QMessageBox box(QMessageBox::Question, Tr("ScheduleWindow", "Recover unsaved changes"),
                  Tr("ScheduleWindow", "Recover unsaved changes of %1 from %2?")
                      .arg(name, QLocale::c().toString(copy.lastModified(), QStringLiteral("d MMM yyyy HH:mm"))),
                  QMessageBox::NoButton, parent);
  QPushButton* recover = box.addButton(Tr("ScheduleWindow", "Recover"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(Tr("ScheduleWindow", "Discard"), QMessageBox::DestructiveRole);
  box.setDefaultButton(recover);
  box.exec();
  // A discarded copy that stays where it is (its folder cannot be written)
  // is not offered again.
  if (box.clickedButton() == discard && !QFile::remove(copy.filePath())) Decline(declinedList, copy);
  if (box.clickedButton() != recover) return std::nullopt;
  // The recovered changes live on in this window's own copy; until that is
  // written, in the old one.
  try {
    WriteCopy(OwnPathFor(projectPath), ProjectJson(project));
    QFile::remove(copy.filePath());
  } catch (const EFileWriteError& error) {
    emit writeFailed(QString::fromUtf8(error.what()));
  }
  return std::move(project);
}

}  // namespace tarvex
