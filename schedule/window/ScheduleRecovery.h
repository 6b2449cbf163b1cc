#pragma once
// The recovery copy of a project with unsaved changes: written every minute
// (or the interval set) while the document differs from its file, removed
// when the project is saved or its changes are discarded, and offered back
// when the project is opened again after a crash.
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

#include "schedule/core/Project.h"

class QWidget;

namespace tarvex {

class TScheduleDocument;

class TRecoveryCopy : public QObject {
  Q_OBJECT

 public:
  // The copies of projects never saved go to the user's application data folder.
  explicit TRecoveryCopy(TScheduleDocument* document, QObject* parent = nullptr);

  void SetInterval(int milliseconds) { timer_.setInterval(milliseconds); }

  // The copy of the project at projectPath (empty: a project never saved).
  QString PathFor(const QString& projectPath) const;
  void RemoveFor(const QString& projectPath) const;

  // When a copy of the project at projectPath newer than the project exists,
  // asks whether to recover it: the project in the copy when the user says
  // Recover; the copy is removed when the user says Discard.
  std::optional<TProject> Offer(QWidget* parent, const QString& projectPath) const;

 signals:
  // The copy could not be written, and why.
  void writeFailed(const QString& message);

 private:
  void Write();

  TScheduleDocument* document_;
  QString dataFolder_;
  QTimer timer_;
};

}  // namespace tarvex
