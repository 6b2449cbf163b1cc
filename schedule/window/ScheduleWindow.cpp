/*
 * Builds the schedule's main window and keeps it in step with its document. The constructor chains
 * the document, the model over it, a sorting proxy and the table, gives the table and its frozen
 * first column the same kind of delegate and edit triggers, and puts the chart pane under the
 * table in a splitter. CreateActions, CreateMenus and ConnectDocument are called before
 * LoadProject, so the first project already reaches the slots that set the title, the status bar,
 * the enabled actions, the hidden rows and the current row's chart. Document rows are mapped to
 * view rows through ViewIndex, since the view may be sorted.
 */
#include "schedule/window/ScheduleWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <algorithm>
#include <utility>

#include "app/ErrorDisplay.h"
#include "app/ProgramLanguage.h"
#include "schedule/core/ProjectEnergy.h"
#include "schedule/datasheet/RowChartPane.h"
#include "schedule/window/ScheduleCommands.h"
#include "schedule/window/ScheduleDelegate.h"
#include "schedule/window/ScheduleDocument.h"
#include "schedule/window/ScheduleModel.h"
#include "schedule/window/ScheduleRecovery.h"
#include "units/Conv.h"

namespace tarvex {

namespace {

// With no fallback, a name the theme lacks gives an empty icon.
QIcon ThemeIcon(const QString& name) { return QIcon::fromTheme(name); }

// The icon of the desktop's theme, or the style's own where the theme has none.
QIcon ThemeIcon(const QString& name, QStyle::StandardPixmap fallback) {
  return QIcon::fromTheme(name, QApplication::style()->standardIcon(fallback));
}

// The action is owned by parent, and its tip shows in the status bar while the pointer is on it;
// keys defaults to no shortcut.
QAction* MakeAction(QObject* parent, const QString& text, const QIcon& icon, const QString& tip,
                    const QList<QKeySequence>& keys = {}) {
  auto* action = new QAction(icon, text, parent);
  action->setStatusTip(tip);
  action->setShortcuts(keys);
  return action;
}

}  // namespace

TScheduleWindow::TScheduleWindow(std::string commonFilesFolder, QWidget* parent)
    : QMainWindow(parent),
      commonFilesFolder_(std::move(commonFilesFolder)),
      document_(new TScheduleDocument(commonFilesFolder_, this)),
      model_(new TScheduleModel(document_, this)),
      sorted_(new QSortFilterProxyModel(this)),
      recovery_(new TRecoveryCopy(document_, this)),
      splitter_(new QSplitter(Qt::Vertical, this)),
      table_(new TScheduleTableView(colCatalogue, splitter_)),
      chartPane_(new TRowChartPane(commonFilesFolder_, splitter_)),
      countLabel_(new QLabel(this)),
      energyLabel_(new QLabel(this)) {
  // The proxy sorts on the model's SortRole rather than the shown text, ignoring case; the table
  // shows the proxy, so its rows are view rows, not document rows.
  sorted_->setSourceModel(model_);
  sorted_->setSortRole(TScheduleModel::SortRole);
  sorted_->setSortCaseSensitivity(Qt::CaseInsensitive);
  table_->setModel(sorted_);
  // A double-click edits a duty cell; on a result cell it opens Select... .
  const auto triggers =
      QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;
  // Each view gets a delegate of its own, parented to it, and the same triggers, because the
  // frozen column opens editors for the first column itself and would otherwise neither edit nor
  // report refused input.
  QList<TScheduleDelegate*> delegates;
  for (QTableView* view : {static_cast<QTableView*>(table_), table_->FrozenColumn()}) {
    delegates << new TScheduleDelegate(commonFilesFolder_, view);
    view->setItemDelegate(delegates.back());
    view->setEditTriggers(triggers);
  }
  // The header's menu comes from ShowHeaderMenu and opens only for the unit columns.
  table_->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
  table_->horizontalHeader()->setStretchLastSection(true);
  splitter_->addWidget(table_);
  splitter_->addWidget(chartPane_);
  // Extra height is shared three parts to the table and two to the chart.
  splitter_->setStretchFactor(0, 3);
  splitter_->setStretchFactor(1, 2);
  setCentralWidget(splitter_);
  energyLabel_->setObjectName(QStringLiteral("projectEnergy"));
  energyLabel_->setToolTip(Tr("ScheduleWindow",
                              "The energy all the project's fans use in a year (every row times its "
                              "quantity) and what it costs"));
  // Permanent widgets sit at the right of the status bar and are not covered by the messages shown
  // there; the row count is added last, so it sits furthest right.
  statusBar()->addPermanentWidget(energyLabel_);
  countLabel_->setObjectName(QStringLiteral("rowCount"));
  statusBar()->addPermanentWidget(countLabel_);

  // Actions come first because the menus add them, and menus come before ConnectDocument, whose
  // reset handler checks the unit actions that CreateUnitsMenu makes.
  CreateActions();
  CreateMenus();
  ConnectDocument();
  // A refusal from either delegate shows in the status bar.
  for (TScheduleDelegate* delegate : delegates)
    connect(delegate, &TScheduleDelegate::inputRefused, this,
            [this](const QString& message) { statusBar()->showMessage(message); });
  connect(recovery_, &TRecoveryCopy::writeFailed, this, [this](const QString& message) {
    statusBar()->showMessage(Tr("ScheduleWindow", "The recovery copy could not be written: %1").arg(message));
  });
  connect(table_, &QTableView::doubleClicked, this, &TScheduleWindow::TableDoubleClicked);
  connect(table_->horizontalHeader(), &QHeaderView::customContextMenuRequested, this, &TScheduleWindow::ShowHeaderMenu);

  // Loading comes after every connection above, so the signals of the first project reach the
  // window.
  LoadProject(LocaleProject(), {}, false);
  resize(1280, 800);
  RestorePlacement();
}

TScheduleWindow::~TScheduleWindow() = default;

// Makes the actions shared by menus and toolbar, each owned by the window, then wires each to its
// slot at the end.
void TScheduleWindow::CreateActions() {
  newAction_ =
      MakeAction(this, Tr("ScheduleWindow", "&New"), ThemeIcon(QStringLiteral("document-new"), QStyle::SP_FileIcon),
                 Tr("ScheduleWindow", "Start a new project"), {QKeySequence::New});
  openAction_ = MakeAction(this, Tr("ScheduleWindow", "&Open..."),
                           ThemeIcon(QStringLiteral("document-open"), QStyle::SP_DialogOpenButton),
                           Tr("ScheduleWindow", "Open a project"), {QKeySequence::Open});
  saveAction_ = MakeAction(this, Tr("ScheduleWindow", "&Save"),
                           ThemeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton),
                           Tr("ScheduleWindow", "Save the project"), {QKeySequence::Save});
  saveAsAction_ = MakeAction(this, Tr("ScheduleWindow", "Save &As..."), ThemeIcon(QStringLiteral("document-save-as")),
                             Tr("ScheduleWindow", "Save the project under a new name"),
                             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
  importCsvAction_ =
      MakeAction(this, Tr("ScheduleWindow", "&Import CSV..."), ThemeIcon(QStringLiteral("document-import")),
                 Tr("ScheduleWindow", "Append the rows of a CSV file to the schedule"));
  exportCsvAction_ =
      MakeAction(this, Tr("ScheduleWindow", "&Export CSV..."), ThemeIcon(QStringLiteral("document-export")),
                 Tr("ScheduleWindow", "Write the schedule as a CSV file"));
  exportDatasheetsAction_ =
      MakeAction(this, Tr("ScheduleWindow", "Export &datasheets..."), ThemeIcon(QStringLiteral("document-print")),
                 Tr("ScheduleWindow", "Write the datasheets of the selected rows, or of all rows, as a PDF file"));
  projectPropertiesAction_ =
      MakeAction(this, Tr("ScheduleWindow", "Project p&roperties..."), ThemeIcon(QStringLiteral("document-properties")),
                 Tr("ScheduleWindow",
                    "The project's name, client and site, the supply, the sound distance, the "
                    "FEI limit, the load profile and the energy price"));
  // No icon, and checkable: toggling it refilters the rows.
  failingOnlyAction_ = MakeAction(this, Tr("ScheduleWindow", "Show &failing rows only"), {},
                                  Tr("ScheduleWindow", "Show only the fans whose FEI or ecodesign verdict fails"));
  failingOnlyAction_->setCheckable(true);
  quitAction_ = MakeAction(this, Tr("ScheduleWindow", "&Quit"), ThemeIcon(QStringLiteral("application-exit")),
                           Tr("ScheduleWindow", "Close Tarvex Schedule"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});

  // The stack makes these actions, enables them and puts the step's name in their text as it
  // changes.
  QUndoStack* stack = document_->UndoStack();
  undoAction_ = stack->createUndoAction(this, Tr("ScheduleWindow", "&Undo"));
  undoAction_->setIcon(ThemeIcon(QStringLiteral("edit-undo"), QStyle::SP_ArrowBack));
  undoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
  redoAction_ = stack->createRedoAction(this, Tr("ScheduleWindow", "&Redo"));
  redoAction_->setIcon(ThemeIcon(QStringLiteral("edit-redo"), QStyle::SP_ArrowForward));
  // Redo answers both Ctrl+Y and Ctrl+Shift+Z.
  redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  copyAction_ = MakeAction(this, Tr("ScheduleWindow", "&Copy"), ThemeIcon(QStringLiteral("edit-copy")),
                           Tr("ScheduleWindow", "Copy the selected cells as tab-separated text, under their titles"),
                           QKeySequence::keyBindings(QKeySequence::Copy));
  pasteAction_ =
      MakeAction(this, Tr("ScheduleWindow", "&Paste"), ThemeIcon(QStringLiteral("edit-paste")),
                 Tr("ScheduleWindow", "Paste tab-separated cells from the current cell on, adding rows as needed"),
                 QKeySequence::keyBindings(QKeySequence::Paste));
  insertBelowAction_ =
      MakeAction(this, Tr("ScheduleWindow", "Insert row &below"), ThemeIcon(QStringLiteral("list-add")),
                 Tr("ScheduleWindow", "Add a fan below the current row"), {QKeySequence(Qt::Key_Insert)});
  insertAboveAction_ =
      MakeAction(this, Tr("ScheduleWindow", "Insert row &above"), {},
                 Tr("ScheduleWindow", "Add a fan above the current row"), {QKeySequence(Qt::ALT | Qt::Key_Insert)});
  duplicateAction_ = MakeAction(this, Tr("ScheduleWindow", "D&uplicate rows"), ThemeIcon(QStringLiteral("edit-copy")),
                                Tr("ScheduleWindow", "Add a copy of each selected row below it, its tag numbered"),
                                {QKeySequence(Qt::CTRL | Qt::Key_D)});
  fillDownAction_ =
      MakeAction(this, Tr("ScheduleWindow", "&Fill down"), {},
                 Tr("ScheduleWindow", "Copy the top cell of each selected column into the cells below it"),
                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)});
  deleteRowsAction_ = MakeAction(this, Tr("ScheduleWindow", "&Delete rows"),
                                 ThemeIcon(QStringLiteral("list-remove"), QStyle::SP_TrashIcon),
                                 Tr("ScheduleWindow", "Delete the selected rows"), {QKeySequence(Qt::Key_Delete)});
  selectAction_ = MakeAction(this, Tr("ScheduleWindow", "&Select..."), ThemeIcon(QStringLiteral("edit-find-replace")),
                             Tr("ScheduleWindow", "Choose the row's fan in the Fan Selector"),
                             {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  findBestAction_ = MakeAction(this, Tr("ScheduleWindow", "&Find best"), ThemeIcon(QStringLiteral("edit-find")),
                               Tr("ScheduleWindow", "Compare the candidates of every catalogue in the rows' scope"),
                               {QKeySequence(Qt::CTRL | Qt::Key_F)});
  rowRulesAction_ =
      MakeAction(this, Tr("ScheduleWindow", "Row &rules..."), {},
                 Tr("ScheduleWindow", "The rules the current row's fan is chosen by, where not the project's"));
  aboutAction_ = MakeAction(this, Tr("ScheduleWindow", "&About Tarvex Schedule"),
                            ThemeIcon(QStringLiteral("help-about")), Tr("ScheduleWindow", "What this program is"));

  // Keys the table's cell editors use themselves act only while the table,
  // not an editor in it, has the focus.
  for (QAction* action : {deleteRowsAction_, selectAction_, copyAction_, pasteAction_, duplicateAction_, fillDownAction_}) {
    // A WidgetShortcut fires only while the table itself has focus, and only for actions added to
    // the table, so both steps are needed; with an editor open, its Delete or Ctrl+C act in the
    // editor instead.
    action->setShortcutContext(Qt::WidgetShortcut);
    table_->addAction(action);
  }

  connect(newAction_, &QAction::triggered, this, &TScheduleWindow::NewProject);
  connect(openAction_, &QAction::triggered, this, &TScheduleWindow::OpenProjectFile);
  connect(saveAction_, &QAction::triggered, this, &TScheduleWindow::Save);
  connect(saveAsAction_, &QAction::triggered, this, &TScheduleWindow::SaveAs);
  connect(importCsvAction_, &QAction::triggered, this, &TScheduleWindow::ImportCsv);
  connect(exportCsvAction_, &QAction::triggered, this, &TScheduleWindow::ExportCsv);
  connect(exportDatasheetsAction_, &QAction::triggered, this, &TScheduleWindow::ExportDatasheets);
  connect(projectPropertiesAction_, &QAction::triggered, this, &TScheduleWindow::EditProjectProperties);
  // Bound to toggled, so a check set by code refilters as well as a click.
  connect(failingOnlyAction_, &QAction::toggled, this, &TScheduleWindow::UpdateHiddenRows);
  connect(quitAction_, &QAction::triggered, this, &QWidget::close);
  connect(copyAction_, &QAction::triggered, this, &TScheduleWindow::CopyCells);
  connect(pasteAction_, &QAction::triggered, this, &TScheduleWindow::PasteCells);
  // The argument is true for a row above the current one.
  connect(insertBelowAction_, &QAction::triggered, this, [this] { InsertRow(false); });
  connect(insertAboveAction_, &QAction::triggered, this, [this] { InsertRow(true); });
  connect(duplicateAction_, &QAction::triggered, this, &TScheduleWindow::DuplicateRows);
  connect(fillDownAction_, &QAction::triggered, this, &TScheduleWindow::FillDown);
  connect(deleteRowsAction_, &QAction::triggered, this, &TScheduleWindow::DeleteRows);
  connect(selectAction_, &QAction::triggered, this, &TScheduleWindow::SelectFan);
  connect(findBestAction_, &QAction::triggered, this, &TScheduleWindow::FindBest);
  connect(rowRulesAction_, &QAction::triggered, this, &TScheduleWindow::EditRowRules);
  connect(aboutAction_, &QAction::triggered, this, [this] {
    QMessageBox::about(this, Tr("ScheduleWindow", "About Tarvex Schedule"),
                       Tr("ScheduleWindow",
                          "Tarvex Schedule\n\nA schedule of the fans of a project: each row's fan "
                          "selected through the Fan Selector or found among the catalogues, "
                          "with a PDF datasheet for every fan."));
  });
}

// Adds one checkable action for each unit of the column's kind, with the unit's index as its data,
// into an exclusive group so that at most one is checked. The group is kept for UpdateUnitsChecks:
// in flowUnits_ for colFlow, in pressureUnits_ for any other column.
void TScheduleWindow::CreateUnitsMenu(QMenu* menu, int column) {
  auto* group = new QActionGroup(menu);
  const TUnitsType kind = ColumnUnits(*document_, column).Kind;
  for (int unit = 0; unit < UnitCount(kind); ++unit) {
    QAction* action = menu->addAction(QString::fromStdString(UnitLabel(kind, unit)));
    action->setCheckable(true);
    action->setData(unit);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, column, unit] { SetUnits(column, unit); });
  }
  (column == colFlow ? flowUnits_ : pressureUnits_) = group;
}

// The languages the program speaks, each named in itself, and the system's;
// the choice is saved and takes effect at the next start.
void TScheduleWindow::CreateLanguageMenu(QMenu* menu) {
  auto* group = new QActionGroup(menu);
  // The saved code, empty for the system language, decides which entry starts checked.
  const QString saved = SavedLanguage();
  const std::pair<QString, QString> languages[] = {{QString(), Tr("ScheduleWindow", "System language")},
                                                   {QStringLiteral("en"), QStringLiteral("English")},
                                                   {QStringLiteral("de"), QStringLiteral("Deutsch")},
                                                   {QStringLiteral("fr"), QStringLiteral("Français")}};
  for (const auto& language : languages) {
    const QString code = language.first;  // a copy: the action's slot keeps it
    QAction* action = menu->addAction(language.second);
    action->setCheckable(true);
    action->setChecked(code == saved);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, code] {
      // A failure to save the choice shows as an error box in place of the status message.
      try {
        SaveLanguage(code);
        statusBar()->showMessage(Tr("ScheduleWindow", "The language changes at the next start."));
      } catch (const std::exception& error) {
        ShowException(this, error);
      }
    });
  }
}

// Menus and toolbar hold the same action objects, so enabling or checking one changes it in both.
void TScheduleWindow::CreateMenus() {
  QMenu* file = menuBar()->addMenu(Tr("ScheduleWindow", "&File"));
  file->addActions({newAction_, openAction_, saveAction_, saveAsAction_});
  file->addSeparator();
  file->addActions({importCsvAction_, exportCsvAction_, exportDatasheetsAction_});
  file->addSeparator();
  file->addAction(projectPropertiesAction_);
  file->addSeparator();
  file->addAction(quitAction_);

  QMenu* edit = menuBar()->addMenu(Tr("ScheduleWindow", "&Edit"));
  edit->addActions({undoAction_, redoAction_});
  edit->addSeparator();
  edit->addActions({copyAction_, pasteAction_});
  edit->addSeparator();
  edit->addActions({insertAboveAction_, insertBelowAction_, duplicateAction_, fillDownAction_, deleteRowsAction_});

  QMenu* view = menuBar()->addMenu(Tr("ScheduleWindow", "&View"));
  view->addAction(failingOnlyAction_);
  view->addSeparator();
  CreateLanguageMenu(view->addMenu(Tr("ScheduleWindow", "&Language")));

  QMenu* fan = menuBar()->addMenu(Tr("ScheduleWindow", "F&an"));
  fan->addActions({selectAction_, findBestAction_, rowRulesAction_});
  fan->addSeparator();
  // Kept in members because ShowHeaderMenu also pops these up from the table's header.
  flowUnitsMenu_ = fan->addMenu(Tr("ScheduleWindow", "F&low units"));
  pressureUnitsMenu_ = fan->addMenu(Tr("ScheduleWindow", "&Pressure units"));
  CreateUnitsMenu(flowUnitsMenu_, colFlow);
  CreateUnitsMenu(pressureUnitsMenu_, colPressure);

  QMenu* help = menuBar()->addMenu(Tr("ScheduleWindow", "&Help"));
  help->addAction(aboutAction_);

  QToolBar* tools = addToolBar(QStringLiteral("Main"));
  tools->setObjectName(QStringLiteral("MainToolBar"));
  tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  tools->addActions({newAction_, openAction_, saveAction_});
  tools->addSeparator();
  tools->addActions({undoAction_, redoAction_});
  // Their texts name the step ("Undo Edit flow of AHU-1"): on the toolbar an
  // icon with that text as its tip keeps the other buttons in their places.
  for (QAction* action : {undoAction_, redoAction_})
    if (auto* button = qobject_cast<QToolButton*>(tools->widgetForAction(action)))
      button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  tools->addSeparator();
  tools->addActions({insertBelowAction_, deleteRowsAction_});
  tools->addSeparator();
  tools->addActions({selectAction_, findBestAction_, exportDatasheetsAction_});
}

void TScheduleWindow::ConnectDocument() {
  QUndoStack* stack = document_->UndoStack();
  // While the stack is away from its clean index, the [*] in the title shows as the unsaved
  // marker.
  connect(stack, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
  // The status bar tells what the last edit, undo or redo did.
  connect(stack, &QUndoStack::indexChanged, this, [this, stack, done = 0](int index) mutable {
    // done is the last index seen, starting at 0. Going from 3 to 2 is an undo of command 2, shown
    // as "Undone: " with its text; going from 2 to 3 runs command 2, whose text, at index - 1, is
    // shown as it is. At index 0, text(-1) is empty and no message shows.
    const bool undone = index < done;
    done = index;
    const QString text = stack->text(undone ? index : index - 1);
    if (!text.isEmpty()) statusBar()->showMessage(undone ? Tr("ScheduleWindow", "Undone: %1").arg(text) : text);
  });
  connect(document_, &TScheduleDocument::filePathChanged, this, &TScheduleWindow::UpdateTitle);
  connect(document_, &TScheduleDocument::unitsChanged, this, &TScheduleWindow::UpdateUnitsChecks);
  // The energy's currency, also of a project without rows.
  connect(document_, &TScheduleDocument::propertiesChanged, this, &TScheduleWindow::UpdateStatus);
  // The project's region decides which columns the table shows.
  connect(document_, &TScheduleDocument::propertiesChanged, this, &TScheduleWindow::ShowRegionColumns);
  // A new project fits all columns to its texts, narrowing them too, unlike GrowColumnsToContents.
  connect(document_, &TScheduleDocument::reset, this, [this] {
    UpdateUnitsChecks();
    table_->resizeColumnsToContents();
  });
  // New rows may hold wider texts and may fail the filter, so widths and hidden rows are updated
  // with the count.
  connect(model_, &QAbstractItemModel::rowsInserted, this, [this] {
    GrowColumnsToContents();
    UpdateStatus();
    UpdateActions();
    UpdateHiddenRows();
  });
  connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] {
    UpdateStatus();
    UpdateActions();
  });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    UpdateStatus();
    UpdateActions();
    UpdateHiddenRows();
  });
  // Widths, counts and the filter follow every edit; the chart is redrawn only when the current
  // row lies between first and last.
  connect(model_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& first, const QModelIndex& last) {
    GrowColumnsToContents();
    UpdateStatus();
    UpdateHiddenRows();
    if (CurrentRow() >= first.row() && CurrentRow() <= last.row()) ShowCurrentRow();
  });
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    ShowCurrentRow();
    UpdateActions();
  });
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TScheduleWindow::UpdateActions);
  // A sort of the view leaves the filter's rows hidden where they now are.
  connect(sorted_, &QAbstractItemModel::layoutChanged, this, &TScheduleWindow::UpdateHiddenRows);
}

// Goes over every model column; the region may be unset, and RegionShowsColumn decides that case
// as well.
void TScheduleWindow::ShowRegionColumns() {
  const std::optional<TRegion> region = document_->Project().Settings.Region;
  for (int column = 0; column < colCount; ++column) table_->setColumnHidden(column, !RegionShowsColumn(region, column));
}

void TScheduleWindow::UpdateUnitsChecks() {
  // Each saved unit index goes through ClampUnitIndex before it picks an action; checking one
  // action of the exclusive group unchecks the rest.
  flowUnits_->actions().at(ClampUnitIndex(utAirFlowPrim, document_->Project().FlowUnits))->setChecked(true);
  pressureUnits_->actions().at(ClampUnitIndex(utAirPressDrop, document_->Project().PressureUnits))->setChecked(true);
}

// Widens the columns whose texts no longer fit; never narrows one, which
// would undo the widths the user set.
void TScheduleWindow::GrowColumnsToContents() {
  const QAbstractItemView* view = table_;  // the table's own override is not public
  for (int column = 0; column < colCount; ++column) {
    // The wider of the cells' and the title's hints: with cells needing 80, a title 120 and a
    // column 100 wide, the column becomes 120; a column 150 wide stays as it is.
    const int width = std::max(view->sizeHintForColumn(column), table_->horizontalHeader()->sectionSizeHint(column));
    if (width > table_->columnWidth(column)) table_->setColumnWidth(column, width);
  }
}

// "Plant.tarvex — Tarvex Schedule", as desktops name a document's window,
// with Qt's marker for unsaved changes after the file name.
void TScheduleWindow::UpdateTitle() {
  // An empty path is a project never saved, titled Untitled.
  const QString& path = document_->FilePath();
  setWindowFilePath(path);
  setWindowTitle(Tr("ScheduleWindow", "%1[*] — Tarvex Schedule")
                     .arg(path.isEmpty() ? Tr("ScheduleWindow", "Untitled") : QFileInfo(path).fileName()));
}

void TScheduleWindow::UpdateStatus() {
  // Rows that say "Ready, see warnings" count as Ready and are named apart.
  int ready = 0;
  int cautions = 0;
  // A caution counts only on a row that is ready.
  for (const TRowResult& result : document_->Results()) {
    ready += result.Ready ? 1 : 0;
    cautions += result.Ready && result.Caution ? 1 : 0;
  }
  const int rows = document_->RowCount();
  const QString count =
      cautions == 0 ? (rows == 1 ? Tr("ScheduleWindow", "1 row, %1 Ready")
                                 : Tr("ScheduleWindow", "%1 rows, %2 Ready").arg(rows))
                    : (rows == 1 ? Tr("ScheduleWindow", "1 row, %1 Ready, see warnings")
                                 : Tr("ScheduleWindow", "%1 rows, %2 Ready, %3 of them with warnings").arg(rows));
  // The arguments fill the lowest placeholder left: rows first in the plural texts, then ready,
  // then cautions. With 4 rows, 3 ready and 2 cautions this reads "4 rows, 3 Ready, 2 of them with
  // warnings"; the one-row texts take only the ready count, so cautions is not passed to them.
  countLabel_->setText(cautions == 0 || rows == 1 ? count.arg(ready) : count.arg(ready).arg(cautions));
  const TProject& project = document_->Project();
  energyLabel_->setText(QString::fromStdString(
      ProjectEnergyText(ProjectEnergy(project.Rows, document_->Results(), project.Settings), project.Settings)));
}

// Row actions need a current row, delete and duplicate need selected rows, and the exports need at
// least one row; paste and the insert actions are not changed here.
void TScheduleWindow::UpdateActions() {
  const bool hasRow = CurrentRow() >= 0;
  deleteRowsAction_->setEnabled(!SelectedRows().empty());
  duplicateAction_->setEnabled(!SelectedRows().empty());
  copyAction_->setEnabled(hasRow);
  fillDownAction_->setEnabled(hasRow);
  exportCsvAction_->setEnabled(document_->RowCount() > 0);
  exportDatasheetsAction_->setEnabled(document_->RowCount() > 0);
  selectAction_->setEnabled(hasRow);
  findBestAction_->setEnabled(hasRow);
}

// Goes over document rows and hides each at its row in the sorted view, where hiding applies; with
// the filter off every row shows. The chart follows because the current row may have just been
// hidden.
void TScheduleWindow::UpdateHiddenRows() {
  const bool failingOnly = failingOnlyAction_->isChecked();
  for (int row = 0; row < document_->RowCount(); ++row)
    table_->SetRowHidden(ViewIndex(row, 0).row(), failingOnly && !ShowsFailingVerdict(document_->Result(row)));
  ShowCurrentRow();
}

// The chart pane takes the project's units before it shows or clears a row.
void TScheduleWindow::ShowCurrentRow() {
  const int row = CurrentRow();
  chartPane_->SetUnits({document_->Project().FlowUnits, document_->Project().PressureUnits});
  // A row the filter hides shows no chart either.
  if (row >= 0 && !table_->isRowHidden(ViewIndex(row, 0).row()))
    chartPane_->ShowRow(document_->Row(row), document_->Result(row));
  else
    chartPane_->Clear();
}

// The flow column opens the flow units, and pressure and offset share the pressure units; any
// other column, or a click past the last (logicalIndexAt gives -1), opens nothing.
void TScheduleWindow::ShowHeaderMenu(const QPoint& position) {
  const int column = table_->horizontalHeader()->logicalIndexAt(position);
  QMenu* menu = column == colFlow                             ? flowUnitsMenu_
                 : column == colPressure || column == colOffset ? pressureUnitsMenu_
                                                              : nullptr;
  if (menu) menu->popup(table_->horizontalHeader()->mapToGlobal(position));
}

// Sets how often the recovery copy's timer fires.
void TScheduleWindow::SetRecoveryInterval(int milliseconds) { recovery_->SetInterval(milliseconds); }

}  // namespace tarvex
