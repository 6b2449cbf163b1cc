/*
 * Holds the project's rows alongside a vector with one solve result per row, and keeps both in
 * step. Every mutator updates project_.Rows, results_ and the running byte total rowBytes_
 * together. It solves only rows that are new or whose solve-relevant fields changed, or every row
 * when the settings change. Each structural change is bracketed by an about-to signal and a done
 * signal, and the table model turns these into its begin and end calls. Scattered indices are
 * grouped into runs of consecutive rows, so each run costs one signal pair.
 */
#include "schedule/window/ScheduleDocument.h"

#include <QCryptographicHash>
#include <algorithm>
#include <numeric>
#include <utility>

#include "schedule/core/ProjectFile.h"

namespace tarvex {

namespace {

// Tag and service are names only: a change of them leaves the result as it is.
bool SameSolve(const TScheduleRow& a, const TScheduleRow& b) {
  // Lists every field that feeds the solve. A row field that affects the result but is left out of
  // this list would not be re-solved when edited.
  return a.Flow == b.Flow && a.Pressure == b.Pressure && a.Air == b.Air && a.Scope == b.Scope &&
         a.Catalogue == b.Catalogue && a.Model == b.Model && a.Category == b.Category &&
         a.Rules == b.Rules && a.Set == b.Set && a.Offset == b.Offset && a.Profile == b.Profile;
}

// Calls run(first, count) for each run of consecutive indices (ascending),
// the first run first, or the last first when backwards.
template <class Run>
void ForEachRun(const std::vector<int>& indices, bool backwards, Run run) {
  // Indices {2,3,4,7,8} give the runs (2,3) and (7,2); with backwards set, (7,2) is called first
  // and (2,3) second.
  std::vector<std::pair<int, int>> runs;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (i > 0 && indices[i] == indices[i - 1] + 1) ++runs.back().second;
    else runs.emplace_back(indices[i], 1);
  }
  if (backwards) std::reverse(runs.begin(), runs.end());
  for (const auto& [first, count] : runs) run(first, count);
}

std::size_t JsonBytesOfRows(std::vector<TScheduleRow>::const_iterator first,
                            std::vector<TScheduleRow>::const_iterator last) {
  // Sums the serialized size of each row in the range; an empty range gives 0.
  return std::transform_reduce(first, last, std::size_t{0}, std::plus<>(), ProjectJsonBytesOfRow);
}

}  // namespace

TScheduleDocument::TScheduleDocument(std::string commonFilesFolder, QObject* parent, TRowsSolver solveRows)
    : QObject(parent), commonFilesFolder_(std::move(commonFilesFolder)), solveRows_(std::move(solveRows)) {}

void TScheduleDocument::SetFilePath(const QString& path) {
  // Setting the same path again emits nothing.
  if (path == filePath_) return;
  filePath_ = path;
  emit filePathChanged(path);
}

QByteArray TScheduleDocument::DigestOf(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                  QCryptographicHash::Sha256);
}

void TScheduleDocument::ResetProject(TProject project, const QString& path) {
  // Emitted before any state changes, so views stop reading the old rows first.
  emit aboutToReset();
  fileDigest_.clear();
  // The old commands hold row indices and values that belong to the replaced project.
  undoStack_.clear();
  // Solved before project is moved into project_, while project still holds the rows.
  results_ = solveRows_(project.Rows, commonFilesFolder_, project.Settings);
  rowBytes_ = JsonBytesOfRows(project.Rows.begin(), project.Rows.end());
  project_ = std::move(project);
  emit reset();
  SetFilePath(path);
}

void TScheduleDocument::SetRow(int index, const TScheduleRow& row) {
  TScheduleRow& stored = project_.Rows.at(static_cast<std::size_t>(index));
  const bool solve = !SameSolve(stored, row);
  // The byte total is adjusted by the size difference before stored is overwritten, because the
  // old row's size is still needed.
  rowBytes_ = rowBytes_ - ProjectJsonBytesOfRow(stored) + ProjectJsonBytesOfRow(row);
  stored = row;
  // Solved as a one-row batch. A tag-only edit keeps the old result.
  if (solve) results_.at(static_cast<std::size_t>(index)) = solveRows_({row}, commonFilesFolder_, project_.Settings).front();
  emit rowChanged(index);
}

void TScheduleDocument::InsertRows(int index, const std::vector<TScheduleRow>& rows) {
  std::vector<int> indices(rows.size());
  // For example, index 5 with three rows gives indices 5, 6 and 7, which form one run.
  std::iota(indices.begin(), indices.end(), index);
  InsertRowsAt(indices, rows);
}

void TScheduleDocument::InsertRowsAt(const std::vector<int>& indices, const std::vector<TScheduleRow>& rows) {
  if (rows.empty()) return;
  // All rows are solved in one call up front. next walks rows and solved in the same order as the
  // runs consume them.
  std::vector<TRowResult> solved = solveRows_(rows, commonFilesFolder_, project_.Settings);
  rowBytes_ += JsonBytesOfRows(rows.begin(), rows.end());
  // Each run of neighbouring rows goes in at once, so the views hear of
  // a block, not of every row.
  std::size_t next = 0;
  // Runs go in ascending order because indices are final positions. Inserting x at 1 and y at 3
  // into [a,b,c] gives [a,x,b,c], then [a,x,b,y,c].
  ForEachRun(indices, false, [&](int first, int count) {
    const auto from = static_cast<std::ptrdiff_t>(next);
    const auto to = from + count;
    emit rowsAboutToBeInserted(first, first + count - 1);
    project_.Rows.insert(project_.Rows.begin() + first, rows.begin() + from, rows.begin() + to);
    results_.insert(results_.begin() + first, std::make_move_iterator(solved.begin() + from),
                    std::make_move_iterator(solved.begin() + to));
    emit rowsInserted(first, first + count - 1);
    next += static_cast<std::size_t>(count);
  });
}

void TScheduleDocument::RemoveRowsAt(const std::vector<int>& indices) {
  // Removing the last run first keeps the indices of earlier runs valid. {1,2,5} removes (5,1) and
  // then (1,2).
  ForEachRun(indices, true, [this](int first, int count) { RemoveRows(first, count); });
}

void TScheduleDocument::RemoveRows(int index, int count) {
  // Does nothing for a count of zero or less, with no signals. Other ranges are not
  // bounds-checked.
  if (count <= 0) return;
  emit rowsAboutToBeRemoved(index, index + count - 1);
  // Subtracted while the rows are still present.
  rowBytes_ -= JsonBytesOfRows(project_.Rows.begin() + index, project_.Rows.begin() + index + count);
  project_.Rows.erase(project_.Rows.begin() + index, project_.Rows.begin() + index + count);
  results_.erase(results_.begin() + index, results_.begin() + index + count);
  emit rowsRemoved(index, index + count - 1);
}

TProjectProperties TScheduleDocument::Properties() const {
  return {project_.Name, project_.Identity, project_.Settings, project_.FlowUnits, project_.PressureUnits};
}

void TScheduleDocument::RequireRoomFor(const std::vector<TScheduleRow>& added,
                                       const std::vector<std::pair<int, TScheduleRow>>& changed) const {
  // The size of the project without rows, plus the running row total, plus the added rows. Each
  // changed row then swaps its current size for its new size. Row uses at(), so a bad index throws
  // std::out_of_range.
  std::size_t bytes = ProjectJsonBytesWithoutRows({project_.Name, project_.Identity, project_.Settings, {},
                                                   project_.FlowUnits, project_.PressureUnits}) +
                      rowBytes_ + JsonBytesOfRows(added.begin(), added.end());
  for (const auto& [index, row] : changed) bytes = bytes - ProjectJsonBytesOfRow(Row(index)) + ProjectJsonBytesOfRow(row);
  RequireProjectSize(bytes);
}

void TScheduleDocument::SetProperties(TProjectProperties properties) {
  // Compared before the settings are moved out of properties.
  const bool solve = properties.Settings != project_.Settings;
  project_.Name = std::move(properties.Name);
  project_.Identity = std::move(properties.Identity);
  project_.Settings = std::move(properties.Settings);
  emit propertiesChanged();
  // Routed through SetUnits so that unitsChanged fires. The unit fields are ints and are
  // unaffected by the moves above.
  if (properties.FlowUnits != project_.FlowUnits || properties.PressureUnits != project_.PressureUnits)
    SetUnits(properties.FlowUnits, properties.PressureUnits);
  if (!solve) return;
  // A change to the name or identity alone re-solves nothing.
  results_ = solveRows_(project_.Rows, commonFilesFolder_, project_.Settings);
  emit resultsChanged();
}

void TScheduleDocument::SetUnits(int flowUnits, int pressureUnits) {
  project_.FlowUnits = flowUnits;
  project_.PressureUnits = pressureUnits;
  emit unitsChanged();
}

}  // namespace tarvex
