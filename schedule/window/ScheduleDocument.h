#pragma once
// The schedule being edited: the project, where it is saved, one result per
// row and the undo stack. Every change goes through the setters below, which
// re-solve what the change touches and tell the views by signals; the undo
// commands are their only callers apart from loading a whole project.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "schedule/core/Project.h"
#include "schedule/core/RowSolve.h"

namespace tarvex {

// Solves rows on the catalogues of a folder under the project's settings, a
// result per row: SolveRows, or a solver of the same form.
using TRowsSolver = std::function<std::vector<TRowResult>(const std::vector<TScheduleRow>&,
                                                          const std::string& commonFilesFolder,
                                                          const TProjectSettings& settings)>;

// What File > Project properties edits: the project's name, identity and
// settings.
struct TProjectProperties {
  std::string Name;
  TProjectIdentity Identity;
  TProjectSettings Settings;
  int FlowUnits = 0;      // the project's display units, which a region sets
  int PressureUnits = 1;
  bool operator==(const TProjectProperties&) const = default;
};

class TScheduleDocument : public QObject {
  Q_OBJECT

 public:
  // The catalogues are read from commonFilesFolder (ends in "/"); every solve
  // of the document goes through solveRows.
  explicit TScheduleDocument(std::string commonFilesFolder, QObject* parent = nullptr,
                             TRowsSolver solveRows = SolveRows);

  const TProject& Project() const { return project_; }
  const std::vector<TRowResult>& Results() const { return results_; }
  int RowCount() const { return static_cast<int>(project_.Rows.size()); }
  const TScheduleRow& Row(int index) const { return project_.Rows.at(static_cast<std::size_t>(index)); }
  const TRowResult& Result(int index) const { return results_.at(static_cast<std::size_t>(index)); }
  const std::string& CommonFilesFolder() const { return commonFilesFolder_; }
  QUndoStack* UndoStack() { return &undoStack_; }

  // The file the project is saved in; empty for a project never saved.
  const QString& FilePath() const { return filePath_; }
  void SetFilePath(const QString& path);

  // A digest of the bytes the file held when the project was last read from
  // or written to it, to tell whether another window or program has written
  // it since; empty for a project never saved.
  const QByteArray& FileDigest() const { return fileDigest_; }
  void SetFileContent(const std::string& bytes) { fileDigest_ = DigestOf(bytes); }
  static QByteArray DigestOf(const std::string& bytes);

  // A whole project in place of the current one (New, Open, recovery): every
  // row solved, the undo history cleared.
  // The digest of the file is cleared: set it when the project is read from it.
  void ResetProject(TProject project, const QString& path);

  // For the undo commands.
  // Re-solves the row when its duty, air, scope or fan changed.
  void SetRow(int index, const TScheduleRow& row);
  // Inserts rows before index (RowCount() appends) and solves them.
  void InsertRows(int index, const std::vector<TScheduleRow>& rows);
  // Inserts rows[i] so that it ends up at indices[i] (ascending), all solved
  // in one pass over the machine's cores.
  void InsertRowsAt(const std::vector<int>& indices, const std::vector<TScheduleRow>& rows);
  void RemoveRows(int index, int count);
  // Removes the rows at indices (ascending).
  void RemoveRowsAt(const std::vector<int>& indices);
  void SetUnits(int flowUnits, int pressureUnits);
  TProjectProperties Properties() const;

  // Raises EProjectTooLarge when the project with rows added and rows changed
  // (index, new value) would be larger than a project file may be.
  void RequireRoomFor(const std::vector<TScheduleRow>& added,
                      const std::vector<std::pair<int, TScheduleRow>>& changed = {}) const;
  // Re-solves every row, in one batch, when the settings changed.
  void SetProperties(TProjectProperties properties);

 signals:
  void rowChanged(int index);
  void rowsAboutToBeInserted(int first, int last);
  void rowsInserted(int first, int last);
  void rowsAboutToBeRemoved(int first, int last);
  void rowsRemoved(int first, int last);
  void unitsChanged();
  void propertiesChanged();
  // Every row's result is new; the rows are the same.
  void resultsChanged();
  void aboutToReset();
  void reset();
  void filePathChanged(const QString& path);

 private:
  std::string commonFilesFolder_;
  TRowsSolver solveRows_;
  TProject project_;
  std::vector<TRowResult> results_;
  std::size_t rowBytes_ = 0;  // the rows' share of the project file's size
  QString filePath_;
  QByteArray fileDigest_;
  QUndoStack undoStack_;
};

}  // namespace tarvex
