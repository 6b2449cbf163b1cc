/*
 * Holds a project and the solve result of each of its rows, kept index for index: results_[i] is
 * project_.Rows[i] solved against the catalogues in commonFilesFolder_. Each method that changes
 * rows updates both vectors together and emits Qt signals around the change. The about-to signal
 * comes before the vectors change and the done signal after, with the same first and last indices.
 */
#include "schedule/ScheduleDocument.h"

#include "schedule/RowSolve.h"

namespace tarvex {

namespace {

// Tag and service are names only: a change of them leaves the result as it is.
bool SameSolve(const TScheduleRow& a, const TScheduleRow& b) {
  return a.Flow == b.Flow && a.Pressure == b.Pressure && a.Air == b.Air && a.Scope == b.Scope &&
         a.Catalogue == b.Catalogue && a.Model == b.Model;
}

}  // namespace

TScheduleDocument::TScheduleDocument(std::string commonFilesFolder, QObject* parent)
    : QObject(parent), commonFilesFolder_(std::move(commonFilesFolder)) {}

void TScheduleDocument::SetFilePath(const QString& path) {
  if (path == filePath_) return;
  filePath_ = path;
  emit filePathChanged(path);
}

void TScheduleDocument::ResetProject(TProject project, const QString& path) {
  emit aboutToReset();
  undoStack_.clear();
  // Rows are solved before project_ is replaced, because project is moved into it on the next
  // line; the solve falls between aboutToReset and reset.
  results_ = SolveRows(project.Rows, commonFilesFolder_);
  project_ = std::move(project);
  emit reset();
  SetFilePath(path);
}

void TScheduleDocument::SetRow(int index, const TScheduleRow& row) {
  // at() throws std::out_of_range for an index outside the rows, before anything has changed.
  TScheduleRow& stored = project_.Rows.at(static_cast<std::size_t>(index));
  // Only a change to a field that SameSolve compares re-solves the row; a renamed tag keeps its
  // stored result.
  const bool solve = !SameSolve(stored, row);
  stored = row;
  if (solve) results_.at(static_cast<std::size_t>(index)) = SolveRow(row, commonFilesFolder_);
  emit rowChanged(index);
}

void TScheduleDocument::InsertRows(int index, const std::vector<TScheduleRow>& rows) {
  if (rows.empty()) return;
  const int last = index + static_cast<int>(rows.size()) - 1;
  // Solving happens before rowsAboutToBeInserted, so a solve that throws leaves the document and
  // its listeners untouched. Inserting 3 rows at index 2 gives last = 4.
  std::vector<TRowResult> solved = SolveRows(rows, commonFilesFolder_);
  emit rowsAboutToBeInserted(index, last);
  project_.Rows.insert(project_.Rows.begin() + index, rows.begin(), rows.end());
  results_.insert(results_.begin() + index, std::make_move_iterator(solved.begin()),
                  std::make_move_iterator(solved.end()));
  emit rowsInserted(index, last);
}

void TScheduleDocument::RemoveRows(int index, int count) {
  // A zero or negative count changes nothing and emits no signal; index and count are not checked
  // against the size.
  if (count <= 0) return;
  emit rowsAboutToBeRemoved(index, index + count - 1);
  project_.Rows.erase(project_.Rows.begin() + index, project_.Rows.begin() + index + count);
  results_.erase(results_.begin() + index, results_.begin() + index + count);
  emit rowsRemoved(index, index + count - 1);
}

void TScheduleDocument::SetUnits(int flowUnits, int pressureUnits) {
  project_.FlowUnits = flowUnits;
  project_.PressureUnits = pressureUnits;
  emit unitsChanged();
}

}  // namespace tarvex
