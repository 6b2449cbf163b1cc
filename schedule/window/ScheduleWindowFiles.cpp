// The File menu of the schedule window: projects, CSV, datasheets, and the
// question about unsaved changes before a project is closed.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLocale>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QUndoStack>
#include <atomic>
#include <optional>

#include "app/ErrorDisplay.h"
#include "app/ProgramLanguage.h"
#include "common/DisplayLanguage.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "schedule/datasheet/Datasheet.h"
#include "schedule/core/ProjectFile.h"
#include "schedule/core/ProjectRegion.h"
#include "schedule/window/ProjectPropertiesDialog.h"
#include "schedule/window/ScheduleCommands.h"
#include "schedule/core/ScheduleCsv.h"
#include "schedule/window/ScheduleDocument.h"
#include "schedule/window/ScheduleModel.h"
#include "schedule/window/ScheduleRecovery.h"
#include "schedule/window/ScheduleTsv.h"
#include "schedule/window/ScheduleWindow.h"

namespace tarvex {

namespace {

const QString kProjectFilter = Tr("ScheduleWindow", "Tarvex projects (*.tarvex)");
const QString kCsvFilter = Tr("ScheduleWindow", "CSV files (*.csv)");
constexpr std::size_t kMaxCsvBytes = 64u << 20;

QString FileName(const QString& path) { return QFileInfo(path).fileName(); }

// Where the file dialogs start: beside the project, or for a project never
// saved, in the user's documents.
QString DialogFolder(const QString& projectPath) {
  return projectPath.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : QFileInfo(projectPath).absolutePath();
}

// The project in the file at path and the bytes it was read from; none, after
// saying why, when it cannot be read.
struct TProjectRead {
  TProject Project;
  std::string Bytes;
};
std::optional<TProjectRead> ReadProjectFile(QWidget* parent, const QString& path) {
  try {
    std::string bytes = ReadProjectBytes(path.toStdString());
    TProject project = ParseProject(bytes, path.toStdString());
    return TProjectRead{std::move(project), std::move(bytes)};
  } catch (const EProjectReadError& error) {
    ShowException(parent, error);
    return std::nullopt;
  }
}

// The digest of the file the project was read from or last saved to, when
// it holds other bytes now: another window or program wrote it since. A file
// removed or no longer readable holds nothing to lose; the save says why it
// fails, if it does.
std::optional<QByteArray> ChangedOnDisk(const TScheduleDocument& document) {
  if (document.FileDigest().isEmpty()) return std::nullopt;
  try {
    QByteArray digest = TScheduleDocument::DigestOf(ReadProjectBytes(document.FilePath().toStdString()));
    if (digest != document.FileDigest()) return digest;
  } catch (const EProjectReadError&) {
  }
  return std::nullopt;
}

// Why a CSV file could not be read: its size and the limit when it is too
// large, else what the file system says.
QString CsvUnreadableReason(const QString& path, FileReadStatus status) {
  constexpr double kMegabyte = 1 << 20;
  if (status == FileReadStatus::frTooLarge)
    return Tr("ScheduleWindow", "it is %1 MB, larger than the %2 MB that an import takes")
        .arg(QString::number(QFileInfo(path).size() / kMegabyte, 'f', 1))
        .arg(kMaxCsvBytes >> 20);
  if (status == FileReadStatus::frMissing) return Tr("ScheduleWindow", "there is no such file");
  const std::string reason = FileUnreadableReason(path.toStdString());
  return reason.empty() ? Tr("ScheduleWindow", "it cannot be opened") : QString::fromStdString(reason);
}

enum class TChangedFileAnswer { Overwrite, SaveAs, Reload, Cancel };

TChangedFileAnswer AskAboutChangedFile(QWidget* parent, const QString& path) {
  QMessageBox box(QMessageBox::Warning, Tr("ScheduleWindow", "Tarvex Schedule"),
                  Tr("ScheduleWindow",
                     "%1 was changed on disk since this window read or saved it, by another window or "
                     "program. Overwrite it with this window's project, save this window's project "
                     "under another name, or reload the file? Reload drops the unsaved changes of "
                     "this window.")
                      .arg(FileName(path)),
                  QMessageBox::Cancel, parent);
  QPushButton* overwrite = box.addButton(Tr("ScheduleWindow", "Overwrite"), QMessageBox::DestructiveRole);
  QPushButton* saveAs = box.addButton(Tr("ScheduleWindow", "Save As..."), QMessageBox::AcceptRole);
  QPushButton* reload = box.addButton(Tr("ScheduleWindow", "Reload"), QMessageBox::ResetRole);
  box.setDefaultButton(saveAs);
  box.exec();
  if (box.clickedButton() == overwrite) return TChangedFileAnswer::Overwrite;
  if (box.clickedButton() == saveAs) return TChangedFileAnswer::SaveAs;
  if (box.clickedButton() == reload) return TChangedFileAnswer::Reload;
  return TChangedFileAnswer::Cancel;
}

}  // namespace

TProject LocaleProject() { return NewProjectIn(RegionForLocale(QLocale().name().toStdString())); }

void TScheduleWindow::LoadProject(TProject project, const QString& path, bool recovered) {
  document_->ResetProject(std::move(project), path);
  ShowRegionColumns();
  UpdateTitle();
  // A recovered project holds changes that are in no file yet.
  if (recovered) document_->UndoStack()->resetClean();
  setWindowModified(!document_->UndoStack()->isClean());
  if (document_->RowCount() > 0) table_->selectRow(0);
  // A reset of the model moves the current row without a signal.
  ShowCurrentRow();
  UpdateActions();
}

bool TScheduleWindow::OpenProject(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  std::optional<TProjectRead> read = ReadProjectFile(this, absolute);
  if (!read) return false;
  std::optional<TProject> recovered = recovery_->Offer(this, absolute);
  const bool isRecovered = recovered.has_value();
  LoadProject(isRecovered ? std::move(*recovered) : std::move(read->Project), absolute, isRecovered);
  document_->SetFileContent(read->Bytes);
  statusBar()->showMessage(
      (isRecovered ? Tr("ScheduleWindow", "Recovered the unsaved changes of %1") : Tr("ScheduleWindow", "Opened %1"))
          .arg(FileName(absolute)));
  return true;
}

void TScheduleWindow::OfferUntitledRecovery() {
  std::optional<TProject> recovered = recovery_->Offer(this, {});
  if (!recovered) return;
  LoadProject(std::move(*recovered), {}, true);
  statusBar()->showMessage(Tr("ScheduleWindow", "Recovered the unsaved changes of the untitled project"));
}

void TScheduleWindow::ReloadProject() {
  const QString path = document_->FilePath();
  std::optional<TProjectRead> read = ReadProjectFile(this, path);
  if (!read) return;
  LoadProject(std::move(read->Project), path, false);
  document_->SetFileContent(read->Bytes);
  recovery_->Remove();
  statusBar()->showMessage(Tr("ScheduleWindow", "Reloaded %1 from disk").arg(FileName(path)));
}

bool TScheduleWindow::SaveProjectAs(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  // The check for another's save and this one's write are one step under the
  // project's lock, so a save of another window falls before the check (and
  // is asked about) or after the write, never between them.
  std::optional<ScopedFileLock> lock;
  QByteArray agreed;  // the file's digest when the user said Overwrite
  for (;;) {
    if (!RunGuarded(this, [&] { lock.emplace(ProjectLockPath(absolute.toStdString())); })) return false;
    const std::optional<QByteArray> changed =
        absolute == document_->FilePath() ? ChangedOnDisk(*document_) : std::nullopt;
    if (!changed || *changed == agreed) break;
    lock.reset();  // not held while the user decides
    switch (AskAboutChangedFile(this, absolute)) {
      case TChangedFileAnswer::Overwrite:
        agreed = *changed;
        continue;
      case TChangedFileAnswer::SaveAs:
        return SaveAs();
      case TChangedFileAnswer::Reload:
        ReloadProject();
        return false;
      case TChangedFileAnswer::Cancel:
        return false;
    }
  }
  std::string written;
  if (!RunGuarded(this, [&] { written = WriteProject(document_->Project(), absolute.toStdString()); })) return false;
  lock.reset();
  document_->SetFilePath(absolute);
  document_->SetFileContent(written);
  document_->UndoStack()->setClean();
  recovery_->Remove();
  statusBar()->showMessage(Tr("ScheduleWindow", "Saved %1").arg(FileName(absolute)));
  return true;
}

bool TScheduleWindow::Save() {
  return document_->FilePath().isEmpty() ? SaveAs() : SaveProjectAs(document_->FilePath());
}

bool TScheduleWindow::SaveAs() {
  const QString path = AskSavePath(Tr("ScheduleWindow", "Save project as"), kProjectFilter, QStringLiteral("tarvex"));
  return !path.isEmpty() && SaveProjectAs(path);
}

QString TScheduleWindow::AskSavePath(const QString& title, const QString& filter, const QString& suffix,
                                     TSaveOption* option, TSaveChoice* choice) {
  QFileDialog dialog(this, title, DialogFolder(document_->FilePath()), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  QCheckBox* box = nullptr;
  QComboBox* combo = nullptr;
  if (option || choice) {
    // The desktop's own dialog takes no widgets of ours; ours share a row below its own.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* row = new QHBoxLayout;
    if (option) {
      box = new QCheckBox(option->Text, &dialog);
      box->setToolTip(option->ToolTip);
      box->setChecked(option->Checked);
      row->addWidget(box);
    }
    if (choice) {
      combo = new QComboBox(&dialog);
      combo->addItems(choice->Items);
      combo->setCurrentIndex(choice->Chosen);
      auto* label = new QLabel(choice->Label, &dialog);
      label->setBuddy(combo);
      row->addSpacing(dialog.fontMetrics().averageCharWidth() * 2);
      row->addWidget(label);
      row->addWidget(combo);
    }
    row->addStretch();
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
      grid->addLayout(row, grid->rowCount(), 0, 1, grid->columnCount());
  }
  const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  if (box) option->Checked = box->isChecked();
  if (combo) choice->Chosen = combo->currentIndex();
  if (!accepted) return {};
  // Not every dialog adds the default suffix to a name typed without one.
  const QString path = dialog.selectedFiles().first();
  return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

bool TScheduleWindow::MaybeSave() {
  if (document_->UndoStack()->isClean()) return true;
  const QString name =
      document_->FilePath().isEmpty() ? Tr("ScheduleWindow", "The untitled project") : FileName(document_->FilePath());
  const auto answer =
      QMessageBox::warning(this, Tr("ScheduleWindow", "Tarvex Schedule"),
                           Tr("ScheduleWindow", "%1 has unsaved changes. Save them?").arg(name),
                           QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Save) return Save();
  if (answer != QMessageBox::Discard) return false;
  recovery_->Remove();
  return true;
}

void TScheduleWindow::closeEvent(QCloseEvent* event) {
  if (!MaybeSave()) {
    event->ignore();
    return;
  }
  // A clean exit leaves no recovery copy behind.
  recovery_->Remove();
  SavePlacement();
  event->accept();
}

void TScheduleWindow::NewProject() {
  if (!MaybeSave()) return;
  LoadProject(LocaleProject(), {}, false);
  statusBar()->showMessage(Tr("ScheduleWindow", "New project: add rows with Edit > Add row (Ins)."));
}

void TScheduleWindow::OpenProjectFile() {
  if (!MaybeSave()) return;
  const QString path = QFileDialog::getOpenFileName(this, Tr("ScheduleWindow", "Open project"),
                                                    DialogFolder(document_->FilePath()), kProjectFilter);
  if (!path.isEmpty()) OpenProject(path);
}

void TScheduleWindow::ImportCsv() {
  const QString path = QFileDialog::getOpenFileName(this, Tr("ScheduleWindow", "Import CSV"),
                                                    DialogFolder(document_->FilePath()), kCsvFilter);
  if (path.isEmpty()) return;
  RunGuarded(this, [&] {
    const FileContent content = ReadSmallFile(path.toStdString(), kMaxCsvBytes);
    if (content.status != FileReadStatus::frOk)
      throw EScheduleCsvError(Tr("ScheduleWindow", "%1 could not be read: %2.")
                                  .arg(path, CsvUnreadableReason(path, content.status))
                                  .toStdString());
    TScheduleCsvRead read = ReadScheduleCsv(content.bytes, {DisplayNumberFormat(), ImportColumnTitles(*model_)});
    std::vector<TScheduleRow>& rows = read.Rows;
    document_->RequireRoomFor(rows);
    const int count = static_cast<int>(rows.size());
    document_->UndoStack()->push(new TInsertRowsCommand(document_, document_->RowCount(), std::move(rows),
                                                        Tr("ScheduleWindow", "Import %1").arg(FileName(path))));
    QString message = Tr("ScheduleWindow", "%1 rows of %2 added at the end").arg(count).arg(FileName(path));
    if (!read.Ignored.empty()) {
      QStringList ignored;
      for (const std::string& title : read.Ignored) ignored << QString::fromStdString(title);
      message += Tr("ScheduleWindow", "; columns not read: %1").arg(ignored.join(QStringLiteral(", ")));
    }
    statusBar()->showMessage(message);
  });
}

void TScheduleWindow::ExportCsv() {
  TSaveOption fullPrecision{Tr("ScheduleWindow", "Full precision (every digit)"),
                            Tr("ScheduleWindow",
                               "Every figure with all its digits, for another program to read, rather "
                               "than rounded for reading")};
  TSaveChoice separator{Tr("ScheduleWindow", "&Separator:"),
                        {Tr("ScheduleWindow", "comma"), Tr("ScheduleWindow", "semicolon with decimal comma")},
                        DisplayNumberFormat().Decimal == ',' ? 1 : 0};
  const QString path =
      AskSavePath(Tr("ScheduleWindow", "Export CSV"), kCsvFilter, QStringLiteral("csv"), &fullPrecision, &separator);
  if (path.isEmpty()) return;
  const TCsvPrecision precision = fullPrecision.Checked ? TCsvPrecision::Full : TCsvPrecision::Reading;
  const TCsvDialect dialect = separator.Chosen == 1 ? TCsvDialect::Semicolon : TCsvDialect::Comma;
  if (RunGuarded(this, [&] {
        ReplaceFileAtomically(path.toStdString(),
                              ScheduleCsv(document_->Project(), document_->Results(), precision, dialect),
                              TFileAccess::Document);
      }))
    statusBar()->showMessage(Tr("ScheduleWindow", "Schedule written to %1").arg(FileName(path)));
}

void TScheduleWindow::EditProjectProperties() {
  const TProjectProperties current = document_->Properties();
  const std::optional<TProjectProperties> accepted = AskProjectProperties(this, current);
  if (!accepted || *accepted == current) return;
  document_->UndoStack()->push(
      new TChangePropertiesCommand(document_, *accepted, Tr("ScheduleWindow", "Edit project properties")));
}

void TScheduleWindow::ExportDatasheets() {
  // A selection of some of the rows asks which; otherwise all rows.
  std::vector<std::size_t> rows;
  const std::vector<int> selected = SelectedRows();
  if (!selected.empty() && static_cast<int>(selected.size()) < document_->RowCount()) {
    QMessageBox box(QMessageBox::Question, Tr("ScheduleWindow", "Export datasheets"),
                    (selected.size() == 1
                         ? Tr("ScheduleWindow", "Write the datasheet of the selected row")
                         : Tr("ScheduleWindow", "Write the datasheets of the %1 selected rows").arg(selected.size())) +
                        Tr("ScheduleWindow", ", or of all %1 rows?").arg(document_->RowCount()),
                    QMessageBox::Cancel, this);
    QPushButton* selectedButton = box.addButton(
        selected.size() == 1 ? Tr("ScheduleWindow", "Selected row") : Tr("ScheduleWindow", "Selected rows"),
        QMessageBox::AcceptRole);
    QPushButton* allButton = box.addButton(Tr("ScheduleWindow", "All rows"), QMessageBox::AcceptRole);
    box.exec();
    if (box.clickedButton() == selectedButton)
      rows.assign(selected.begin(), selected.end());
    else if (box.clickedButton() != allButton)
      return;
  }
  const QString path = AskSavePath(Tr("ScheduleWindow", "Export datasheets"), Tr("ScheduleWindow", "PDF files (*.pdf)"),
                                   QStringLiteral("pdf"));
  if (path.isEmpty()) return;
  // Page by page behind a progress dialog from the start of the layout: the
  // window is drawn between fans and pages, and Cancel ends the export with
  // nothing written.
  QProgressDialog progress(Tr("ScheduleWindow", "Writing datasheets…"), Tr("ScheduleWindow", "Cancel"), 0, 0, this);
  progress.setWindowTitle(Tr("ScheduleWindow", "Export datasheets"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  std::atomic<bool> cancel = false;
  connect(&progress, &QProgressDialog::canceled, this, [&cancel] { cancel = true; });
  // While the pages are laid out their number is not known: a busy bar, and
  // the window's events handled all the same, so that Cancel is heard.
  const TDatasheetProgress report{[&progress](int done, int total) {
                                    progress.setMaximum(total);
                                    progress.setValue(done);
                                    if (total == 0) QCoreApplication::processEvents();
                                  },
                                  &cancel};
  // Copies: the events handled while the pages are drawn must not pull the
  // rows from under the writer.
  const TProject project = document_->Project();
  const std::vector<TRowResult> results = document_->Results();
  std::optional<int> pages;
  if (!RunGuarded(this, [&] {
        pages = WriteDatasheet(project, results, rows, commonFilesFolder_, path.toStdString(), report);
      }))
    return;
  statusBar()->showMessage(pages ? Tr("ScheduleWindow", "Datasheets written to %1").arg(FileName(path))
                                 : Tr("ScheduleWindow", "Export cancelled: no datasheets written"));
}

}  // namespace tarvex
