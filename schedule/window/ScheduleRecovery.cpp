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
#include <QStandardPaths>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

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

// The copies of the project that the previous recovery name ("<base>.recovery")
// or a window's own name ("<base>.<pid>-<n>.recovery") gives, newest first,
// when they are newer than the project and no running window holds them.
std::vector<QFileInfo> LeftCopies(const QString& sharedPath, const QString& projectPath) {
  const QFileInfo shared(sharedPath);
  const QString base = shared.fileName().chopped(kRecoverySuffix.size());
  const QRegularExpression name(QStringLiteral("^%1(\\.\\d+-\\d+)?\\.recovery$").arg(QRegularExpression::escape(base)));
  const QDateTime projectTime = projectPath.isEmpty() ? QDateTime() : QFileInfo(projectPath).lastModified();
  std::vector<QFileInfo> copies;
  for (const QFileInfo& copy : shared.dir().entryInfoList(QDir::Files | QDir::Hidden))
    if (name.match(copy.fileName()).hasMatch() && !copy.isSymLink() && copy.lastModified() > projectTime &&
        !HeldByRunningWindow(copy.filePath()))
      copies.push_back(copy);
  std::sort(copies.begin(), copies.end(),
            [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
  return copies;
}

// Renames a copy that cannot be read to "<copy>.unreadable" (or "-2", "-3"…
// when that name is taken), so it is kept for the user but offered no more,
// and says so.
void SetAside(QWidget* parent, const QString& copy, const EProjectReadError& error) {
  QString aside = copy + QStringLiteral(".unreadable");
  for (int number = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++number)
    aside = copy + QStringLiteral(".unreadable-%1").arg(number);
  const bool moved = QFile::rename(copy, aside);
  QMessageBox::warning(parent, QStringLiteral("Recover unsaved changes"),
                       QStringLiteral("The recovery copy %1 cannot be read%2.\n\n%3")
                           .arg(copy,
                                moved ? QStringLiteral(" and is kept as %1, no more offered").arg(QFileInfo(aside).fileName())
                                      : QString(),
                                QString::fromUtf8(error.what())));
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
    WriteCopy(path, ProjectJson(document_->Project()));
  } catch (const EFileWriteError& error) {
    emit writeFailed(QString::fromUtf8(error.what()));
  }
}

// Writes a fresh file beside the copy, created here (O_CREAT|O_EXCL never
// follows a link), locks it and renames it over the copy: a link standing at
// the copy's name is replaced, never written through.
void TRecoveryCopy::WriteCopy(const QString& path, const std::string& bytes) {
  // The project has another file now: the copy of the old one goes.
  if (written_ != path) Remove();
  QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  auto fail = [&](const char* what) {
    const std::string reason = std::strerror(errno);
    if (fd >= 0) {
      ::unlink(temporary.constData());
      ::close(fd);
    }
    throw EFileWriteError(path.toStdString() + ": " + what + ": " + reason);
  };
  if (fd < 0) fail("cannot be created");
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) fail("cannot be written");
    done += static_cast<std::size_t>(written);
  }
  if (::fsync(fd) != 0) fail("cannot be written");
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) fail("cannot be locked");
  if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) fail("cannot be replaced");
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = fd;
  written_ = path;
}

std::optional<TProject> TRecoveryCopy::Offer(QWidget* parent, const QString& projectPath) {
  const QString shared =
      QString::fromStdString(RecoveryPath(projectPath.toStdString(), dataFolder_.toStdString()));
  for (const QFileInfo& copy : LeftCopies(shared, projectPath)) {
    TProject project;
    try {
      project = ReadProject(copy.filePath().toStdString());
    } catch (const EProjectReadError& error) {
      SetAside(parent, copy.filePath(), error);
      continue;
    }
    const QString name =
        projectPath.isEmpty() ? QStringLiteral("the untitled project") : QFileInfo(projectPath).fileName();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Recover unsaved changes"),
                    QStringLiteral("Recover unsaved changes of %1 from %2?")
                        .arg(name, QLocale::c().toString(copy.lastModified(), QStringLiteral("d MMM yyyy HH:mm"))),
                    QMessageBox::NoButton, parent);
    QPushButton* recover = box.addButton(QStringLiteral("Recover"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(recover);
    box.exec();
    if (box.clickedButton() == discard) QFile::remove(copy.filePath());
    if (box.clickedButton() != recover) return std::nullopt;
    // The recovered changes live on in this window's own copy.
    try {
      WriteCopy(OwnPathFor(projectPath), ProjectJson(project));
      QFile::remove(copy.filePath());
    } catch (const EFileWriteError& error) {
      emit writeFailed(QString::fromUtf8(error.what()));
    }
    return project;
  }
  return std::nullopt;
}

}  // namespace tarvex
