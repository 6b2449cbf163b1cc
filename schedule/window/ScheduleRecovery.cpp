#include "schedule/window/ScheduleRecovery.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "app/ErrorDisplay.h"
#include "platform/AtomicFile.h"
#include "schedule/core/ProjectFile.h"
#include "schedule/window/ScheduleDocument.h"

namespace tarvex {

namespace {

constexpr int kWriteIntervalMs = 60 * 1000;

}  // namespace

TRecoveryCopy::TRecoveryCopy(TScheduleDocument* document, QObject* parent)
    : QObject(parent),
      document_(document),
      dataFolder_(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')) {
  timer_.setInterval(kWriteIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &TRecoveryCopy::Write);
  timer_.start();
}

QString TRecoveryCopy::PathFor(const QString& projectPath) const {
  return QString::fromStdString(RecoveryPath(projectPath.toStdString(), dataFolder_.toStdString()));
}

void TRecoveryCopy::RemoveFor(const QString& projectPath) const { QFile::remove(PathFor(projectPath)); }

void TRecoveryCopy::Write() {
  if (document_->UndoStack()->isClean()) return;
  const QString path = PathFor(document_->FilePath());
  try {
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteProject(document_->Project(), path.toStdString());
  } catch (const EFileWriteError& error) {
    emit writeFailed(QString::fromUtf8(error.what()));
  }
}

std::optional<TProject> TRecoveryCopy::Offer(QWidget* parent, const QString& projectPath) const {
  const QFileInfo copy(PathFor(projectPath));
  if (!copy.exists()) return std::nullopt;
  if (!projectPath.isEmpty() && QFileInfo(projectPath).lastModified() >= copy.lastModified()) return std::nullopt;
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
  try {
    return ReadProject(copy.filePath().toStdString());
  } catch (const EProjectReadError& error) {
    ShowException(parent, error);
    return std::nullopt;
  }
}

}  // namespace tarvex
