// The Fan Selector's catalogue and model lists: listing the catalogues of
// the folder, loading the one chosen, and choosing a model.
#include "app/FanForm.h"

#include <QComboBox>
#include <QListWidget>
#include <filesystem>

#include "common/TextEncoding.h"
#include "platform/FileSearch.h"

namespace tarvex {

namespace {

constexpr std::string_view kCatalogueExtension = ".tfn";

bool SameText(const QString& a, const std::string& b) {
  return a.compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// The file name without folder and without a trailing ".tfn".
std::string CatalogueName(const std::string& path) {
  std::string name = std::filesystem::path(path).filename().string();
  if (name.size() >= kCatalogueExtension.size() &&
      QString::fromStdString(name.substr(name.size() - kCatalogueExtension.size()))
              .compare(QString::fromUtf8(kCatalogueExtension.data(), kCatalogueExtension.size()),
                       Qt::CaseInsensitive) == 0)
    name.resize(name.size() - kCatalogueExtension.size());
  return name;
}

// A file name as the user reads it: a name that is not valid UTF-8 is read
// as Windows-1252, as catalogue texts are.
QString ReadableName(const std::string& bytes) {
  return QString::fromStdString(IsValidUtf8(bytes) ? bytes : Windows1252ToUtf8(bytes));
}

}  // namespace

void TFanForm::FormActivate() {
  ListCatalogues();
  const int found = [this] {
    for (int i = 0; i < FileListBox->count(); ++i)
      if (SameText(FileListBox->itemText(i), selectedCatalogue_)) return i;
    return -1;
  }();
  if (found >= 0) {
    FileListBox->setCurrentIndex(found);
  } else {
    FileListBox->setCurrentIndex(FileListBox->count() > 0 ? 0 : -1);
    SetCatalogue(FileListBox->currentText().toStdString(), CatalogueFile());
  }
  FileListBoxClick(false);
  int model = -1;
  for (int i = 0; i < FanListBox->count() && model < 0; ++i)
    if (SameText(FanListBox->item(i)->text(), selectedModel_)) model = i;
  if (model < 0 && FanListBox->count() > 0) {
    model = 0;
    selectedModel_ = FanListBox->item(0)->text().toStdString();
  }
  SelectModelRow(model);
  fan_.SelectModel(selectedModel_);
  if (model >= 0)
    Recalculate();
  else
    ShowResults();  // no model to show: the report says why
  UpdateBrowseMode();
}

void TFanForm::ListCatalogues() {
  ++listingCount_;
  std::vector<std::string> files;
  FindFiles(commonFilesFolder_, "*.tfn", files);
  const QSignalBlocker blocker(FileListBox);
  FileListBox->clear();
  // Each entry keeps its file's path as found, so that a name that is not
  // valid UTF-8 still opens.
  for (const std::string& file : files)
    FileListBox->addItem(ReadableName(CatalogueName(file)), QByteArray::fromStdString(file));
  FileListBox->setCurrentIndex(-1);
}

std::string TFanForm::CatalogueFile() const { return FileListBox->currentData().toByteArray().toStdString(); }

void TFanForm::SetCatalogue(const std::string& name, const std::string& path) {
  selectedCatalogue_ = CatalogueName(name);
  fan_.LoadCatalogue(path);
}

void TFanForm::SetModel(const std::string& name) {
  selectedModel_ = name;
  fan_.SelectModel(selectedModel_);
}

void TFanForm::SelectModelRow(int index) {
  const QSignalBlocker blocker(FanListBox);
  FanListBox->setCurrentRow(index);
  if (index < 0) FanListBox->clearSelection();
}

void TFanForm::FileListBoxClick(bool fromBox) {
  if (FileListBox->currentIndex() < 0) return;
  SetCatalogue(FileListBox->currentText().toStdString(), CatalogueFile());
  {
    const QSignalBlocker blocker(FanListBox);
    FanListBox->clear();
    for (const std::string& model : fan_.Models) FanListBox->addItem(QString::fromStdString(model));
    FanListBox->setCurrentRow(-1);
  }
  if (fromBox) {
    SelectModelRow(fan_.FindModel(RequestedFlow(), RequestedPStatic()));
    Recalculate();
  }
  if (fan_.Status != fsReady) SetStatusPanel(0, tr("Invalid fan file..."));
}

void TFanForm::FanListBoxClick() {
  const QList<QListWidgetItem*> selected = FanListBox->selectedItems();
  if (selected.isEmpty()) {
    // A click beside the rows keeps the model that is shown selected.
    if (QListWidgetItem* shown = FanListBox->currentItem()) {
      const QSignalBlocker blocker(FanListBox);
      shown->setSelected(true);
    }
    return;
  }
  // The model is loaded once: a load shows its data faults only once.
  SetModel(selected.front()->text().toStdString());
  selectedModel_ = fan_.ModelData.ModelName;
  Recalculate();
}

}  // namespace tarvex
