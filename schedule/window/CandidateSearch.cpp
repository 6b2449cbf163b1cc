/*
 * Runs a candidate search on a worker thread while a nested event loop keeps the interface live
 * under a modal progress dialog. The worker posts its progress and its end to the GUI thread
 * through queued calls. The dialog's Cancel sets a flag that the search reads through
 * report.Cancel.
 */
#include "schedule/window/CandidateSearch.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <atomic>
#include <exception>
#include <thread>

#include "app/ProgramLanguage.h"

namespace tarvex {

std::optional<std::vector<TCandidate>> SearchWithProgress(QWidget* parent, const TScheduleRow& row,
                                                          const std::string& commonFilesFolder,
                                                          const TCandidateSearch& search) {
  // A range of 0 to 0 shows a busy indicator until the first report sets the maximum.
  QProgressDialog progress(Tr("ScheduleWindow", "Searching catalogues…"), Tr("ScheduleWindow", "Cancel"), 0, 0,
                           parent);
  progress.setWindowTitle(Tr("ScheduleWindow", "Find best"));
  progress.setWindowModality(Qt::ApplicationModal);
  // Without these two settings, reaching the maximum would reset and hide the dialog before the
  // search has returned.
  progress.setAutoReset(false);
  progress.setAutoClose(false);
  std::atomic<bool> cancel = false;
  QObject::connect(&progress, &QProgressDialog::canceled, [&cancel] { cancel = true; });

  TSearchProgress report;
  report.Cancel = &cancel;
  // Called on the worker: the dialog is updated on its own thread.
  report.Report = [&progress](std::size_t done, std::size_t total) {
    QMetaObject::invokeMethod(
        &progress,
        [&progress, done, total] {
          progress.setMaximum(static_cast<int>(total));
          progress.setValue(static_cast<int>(done));
        },
        Qt::QueuedConnection);
  };

  QEventLoop loop;
  bool searchEnded = false;
  std::vector<TCandidate> found;
  std::exception_ptr error;
  // Declared last, so it is joined before anything it uses goes.
  std::jthread worker([&] {
    try {
      found = search(row, commonFilesFolder, report);
    } catch (...) {
      error = std::current_exception();
    }
    QMetaObject::invokeMethod(
        &loop,
        [&loop, &searchEnded] {
          searchEnded = true;
          loop.quit();
        },
        Qt::QueuedConnection);
  });
  progress.show();
  loop.exec();
  // A loop ended by anything but the search (the program quitting) stops it.
  if (!searchEnded) cancel = true;
  worker.join();
  if (error) std::rethrow_exception(error);
  // The error is checked first, so a failing search throws even after a cancel.
  if (cancel) return std::nullopt;
  return found;
}

}  // namespace tarvex
