#pragma once
// A search for candidates run on a worker thread behind a progress dialog
// ("Searching catalogues…" with Cancel): the search reports its progress, the
// dialog's Cancel asks it to stop, and the window stays responsive.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "schedule/core/RowSolve.h"

class QWidget;

namespace tarvex {

// FindCandidates, or a search of the same form.
using TCandidateSearch =
    std::function<std::vector<TCandidate>(const TScheduleRow&, const std::string&, const TSearchProgress&)>;

// The candidates found, or none when the user cancelled. An error of the
// search is raised again here, on the caller's thread.
std::optional<std::vector<TCandidate>> SearchWithProgress(QWidget* parent, const TScheduleRow& row,
                                                          const std::string& commonFilesFolder,
                                                          const TCandidateSearch& search);

}  // namespace tarvex
