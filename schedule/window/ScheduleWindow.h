#pragma once
// Tarvex Schedule's main window: the schedule table of a project, its menus,
// toolbar and status bar (the rows, how many are Ready, the project's annual
// energy and cost), the chart pane of the current row. The table works
// as a spreadsheet does (see TScheduleTableView): cells are typed into, copied
// and pasted as tab-separated text, filled down; rows are inserted,
// duplicated and sorted for viewing, the project's order staying as it is.
// Select... (Ctrl+Enter, or a double-click on a result cell) and Find best
// choose the row's fan. Every change is an undo step; the title names the
// file, whether it is saved, and the program.
#include <QMainWindow>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

#include "schedule/core/Project.h"
#include "schedule/window/ScheduleTableView.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QModelIndex;
class QSortFilterProxyModel;
class QSplitter;
class QTableView;

namespace tarvex {

class TRecoveryCopy;
struct TFormPlacement;
class TRowChartPane;
class TScheduleDocument;
class TScheduleModel;

// A new project in the region of the user's locale: none in the C locale.
TProject LocaleProject();

class TScheduleWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The catalogues are read from commonFilesFolder (ends in "/").
  explicit TScheduleWindow(std::string commonFilesFolder, QWidget* parent = nullptr);
  ~TScheduleWindow() override;

  // Opens a project file (offering its recovery copy when there is a newer
  // one); false (after saying why) when it cannot be read: the current
  // project then stays.
  bool OpenProject(const QString& path);
  // Saves the project under path; false (after saying why) when it cannot.
  bool SaveProjectAs(const QString& path);
  // At program start without a project: offers the recovery copy of the
  // untitled project left by a crash.
  void OfferUntitledRecovery();

  // How often the recovery copy is written while there are unsaved changes.
  void SetRecoveryInterval(int milliseconds);

  TScheduleDocument* Document() const { return document_; }
  TScheduleTableView* Table() const { return table_; }
  TRowChartPane* ChartPane() const { return chartPane_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TFormPlacement Placement() const;
  void RestorePlacement();
  void SavePlacement() const;
  void CreateActions();
  void CreateMenus();
  void CreateUnitsMenu(QMenu* menu, int column);
  void CreateLanguageMenu(QMenu* menu);
  void ConnectDocument();
  void UpdateUnitsChecks();
  // Hides the verdict columns of the regions the project is not in.
  void ShowRegionColumns();
  void GrowColumnsToContents();
  void UpdateTitle();
  void UpdateStatus();
  void UpdateActions();
  void ShowCurrentRow();
  void ShowHeaderMenu(const QPoint& position);
  // Hides the rows without a failing verdict while "Show failing rows only"
  // is checked, and shows every row otherwise.
  void UpdateHiddenRows();

  // File
  void NewProject();
  void OpenProjectFile();
  bool Save();
  bool SaveAs();
  void ImportCsv();
  void ExportCsv();
  void ExportDatasheets();
  void EditProjectProperties();
  bool MaybeSave();
  // Reads the project's file again in place of the document (its undo
  // history and unsaved changes dropped).
  void ReloadProject();
  // A check box the save dialog shows below its own controls, and how the
  // user left it.
  struct TSaveOption {
    QString Text;
    QString ToolTip;
    bool Checked = false;
  };
  // A combo box the save dialog shows after the check box, under its label,
  // and the item the user left chosen.
  struct TSaveChoice {
    QString Label;
    QStringList Items;
    int Chosen = 0;
  };
  // The path the user chose, or empty.
  QString AskSavePath(const QString& title, const QString& filter, const QString& suffix,
                      TSaveOption* option = nullptr, TSaveChoice* choice = nullptr);
  void LoadProject(TProject project, const QString& path, bool recovered);

  // Edit and Fan
  // A new row below the current one, or above it; at the end when there is
  // no current row.
  void InsertRow(bool above);
  void DuplicateRows();
  void DeleteRows();
  void CopyCells();
  void PasteCells();
  void FillDown();
  void SelectFan();
  void FindBest();
  void EditRowRules();
  void SetUnits(int column, int unitIndex);
  void TableDoubleClicked(const QModelIndex& index);
  // The rows of the document, whatever the view's order: every row the view
  // names goes through these two.
  int DocumentRow(const QModelIndex& viewIndex) const;
  QModelIndex ViewIndex(int documentRow, int column) const;
  // The document's rows of the current cell and of the selected cells that
  // show (ascending).
  int CurrentRow() const;
  std::vector<int> SelectedRows() const;
  // The selected cells that show, or the current cell alone, in the view's
  // rows and columns.
  QModelIndexList SelectedCells() const;
  // Pushes the rows' new values and the rows added at the end as one undo
  // step; false when there is nothing to push.
  bool PushRowChanges(const std::vector<std::pair<int, TScheduleRow>>& changes, std::vector<TScheduleRow> added,
                      const QString& text);

  std::string commonFilesFolder_;
  TScheduleDocument* document_;
  TScheduleModel* model_;
  QSortFilterProxyModel* sorted_;  // the rows in the view's order
  TRecoveryCopy* recovery_;
  QSplitter* splitter_;
  TScheduleTableView* table_;
  TRowChartPane* chartPane_;
  QLabel* countLabel_;
  QLabel* energyLabel_;  // the project's annual energy and cost

  QAction* newAction_ = nullptr;
  QAction* openAction_ = nullptr;
  QAction* saveAction_ = nullptr;
  QAction* saveAsAction_ = nullptr;
  QAction* importCsvAction_ = nullptr;
  QAction* exportCsvAction_ = nullptr;
  QAction* exportDatasheetsAction_ = nullptr;
  QAction* projectPropertiesAction_ = nullptr;
  QAction* failingOnlyAction_ = nullptr;
  QAction* quitAction_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  QAction* copyAction_ = nullptr;
  QAction* pasteAction_ = nullptr;
  QAction* insertBelowAction_ = nullptr;
  QAction* insertAboveAction_ = nullptr;
  QAction* duplicateAction_ = nullptr;
  QAction* fillDownAction_ = nullptr;
  QAction* deleteRowsAction_ = nullptr;
  QAction* selectAction_ = nullptr;
  QAction* rowRulesAction_ = nullptr;
  QAction* findBestAction_ = nullptr;
  QAction* aboutAction_ = nullptr;
  QMenu* flowUnitsMenu_ = nullptr;
  QMenu* pressureUnitsMenu_ = nullptr;
  QActionGroup* flowUnits_ = nullptr;
  QActionGroup* pressureUnits_ = nullptr;
};

}  // namespace tarvex
