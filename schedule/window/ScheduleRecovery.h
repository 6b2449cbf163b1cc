#pragma once
// The recovery copy of a project with unsaved changes: each window writes its
// own copy every minute (or the interval set) while the document differs from
// its file, and removes it when the project is saved, its changes are
// discarded or the window closes. A window holds a lock (flock) on its copy
// while it runs, so that opening the project offers only copies whose window
// is gone: left by a crash.
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>
#include <string>

#include "schedule/core/Project.h"

class QWidget;

namespace tarvex {

class TScheduleDocument;

class TRecoveryCopy : public QObject {
  Q_OBJECT

 public:
  // The copies of projects never saved go to the user's application data folder.
  explicit TRecoveryCopy(TScheduleDocument* document, QObject* parent = nullptr);
  // Leaves the copy where it is, unlocked, as a crash would.
  ~TRecoveryCopy() override;

  void SetInterval(int milliseconds) { timer_.setInterval(milliseconds); }

  // Removes this window's copy.
  void Remove();

  // When copies of the project at projectPath newer than the project are left
  // by windows no longer running, asks whether to recover the newest: the
  // project in it when the user says Recover (the copy then becomes this
  // window's); the copy is removed when the user says Discard. The copies
  // that cannot be read are reported in one box and set aside as
  // "<copy>.unreadable". A copy that can be neither set aside nor removed
  // (its folder cannot be written) is listed in the data folder and offered
  // no more.
  std::optional<TProject> Offer(QWidget* parent, const QString& projectPath);

 signals:
  // The copy could not be written, and why.
  void writeFailed(const QString& message);

 private:
  QString OwnPathFor(const QString& projectPath) const;
  void Write();
  void WriteCopy(const QString& path, const std::string& bytes);

  TScheduleDocument* document_;
  QString dataFolder_;
  QString ownSuffix_;  // ".<pid>-<n>", which makes this window's copies its own
  QString written_;    // this window's copy, when one is written
  int lockFd_ = -1;    // the copy written, locked while this window runs
  QTimer timer_;
};

}  // namespace tarvex
