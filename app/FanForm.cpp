#include "app/FanForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextOption>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/ErrorDisplay.h"
#include "app/FanFormSettings.h"
#include "app/FormPlacement.h"
#include "app/SettingsKey.h"
#include "app/VerInfo.h"
#include "chart/ChartPanel.h"
#include "common/Format.h"
#include "common/NumberConvert.h"
#include "common/TextEncoding.h"
#include "platform/FileSearch.h"
#include "platform/SettingsStore.h"
#include "units/FieldText.h"
#include "units/FmtEdit.h"
#include "units/FmtEditLabel.h"

namespace tarvex {

namespace {

constexpr int kDesignWidth = 663;
constexpr int kDesignHeight = 384;
constexpr std::string_view kFormSection = "FanForm";
constexpr std::string_view kCatalogueExtension = ".tfn";

double EditValue(const TFmtEdit& edit) { return FieldValueToReal(edit.GetValue()); }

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

// A label keeps its design place but grows to show its whole text: a
// right-aligned label grows to the left.
void FitLabel(QLabel* label) {
  const QSize hint = label->sizeHint();
  QRect place = label->geometry();
  if (hint.width() > place.width()) {
    if (label->alignment() & Qt::AlignRight)
      place.setLeft(place.right() - hint.width() + 1);
    else
      place.setWidth(hint.width());
  }
  place.setHeight(std::max(place.height(), hint.height()));
  label->setGeometry(place);
}

}  // namespace

// The window's side of the saved settings: LoadSettings takes the saved
// names only, FormActivate then loads them.
class TFanForm::TSettingsLink : public TFanFormSettingsTarget, public TFanFormSettingsSource {
 public:
  explicit TSettingsLink(TFanForm& form) : form_(form) {}
  void SetVolume(double volume) override { form_.VolEdit->SetValue(volume); }
  void SetPStatic(double pStatic) override { form_.PStaticEdit->SetValue(pStatic); }
  void SetCatalogue(const std::string& name) override { form_.selectedCatalogue_ = name; }
  void SetModel(const std::string& name) override { form_.selectedModel_ = name; }
  void SetVolUnits(int index) override { form_.VolEdit->SetUnitsValue(index); }
  void SetPStaticUnits(int index) override { form_.PStaticEdit->SetUnitsValue(index); }
  void SetSpeedUnits(int index) override { form_.SpeedEdit->SetUnitsValue(index); }
  double Volume() const override { return form_.RequestedFlow(); }
  double PStatic() const override { return form_.RequestedPStatic(); }
  std::string SelectedCatalogue() const override { return form_.selectedCatalogue_; }
  std::string SelectedModel() const override { return form_.selectedModel_; }
  int VolUnits() const override { return form_.VolEdit->UnitsValue(); }
  int PStaticUnits() const override { return form_.PStaticEdit->UnitsValue(); }
  int SpeedUnits() const override { return form_.SpeedEdit->UnitsValue(); }

 private:
  TFanForm& form_;
};

TFanForm::TFanForm(std::string commonFilesFolder, QWidget* parent)
    : TFanForm(std::move(commonFilesFolder), std::nullopt, parent) {}

TFanForm::TFanForm(std::string commonFilesFolder, std::optional<TFanFormSeed> seed, QWidget* parent)
    : QDialog(parent), commonFilesFolder_(std::move(commonFilesFolder)), seed_(std::move(seed)) {
  setObjectName(QStringLiteral("FanForm"));
  setWindowTitle(QStringLiteral("Fan Selector"));
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  setFont(font);
  setSizeGripEnabled(false);
  resize(kDesignWidth, kDesignHeight);
  move(305, 212);
  CreateControls();
  SetFocusOrder();
  ConnectHandlers();
  fan_.OnMessage = [this](const std::string& text) { ShowMessageBox(this, text); };
  Handle([this] { FormCreate(); });
  // The seed goes over the saved values, also when their load stopped part way.
  if (seed_) ApplySeed();
}

TFanForm::~TFanForm() = default;

template <class Work>
void TFanForm::Handle(Work&& work) {
  RunGuarded(this, std::forward<Work>(work));
}

void TFanForm::CreateControls() {
  auto* toolBar = new QToolBar(this);
  toolBar->setObjectName(QStringLiteral("ToolBar1"));
  toolBar->setGeometry(0, 0, kDesignWidth, 19);
  toolBar->setMovable(false);
  toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  toolBar->setContentsMargins(0, 0, 0, 0);
  auto makeToolButton = [toolBar](const char* name, const char* caption) {
    auto* button = new QToolButton(toolBar);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf8(caption));
    button->setToolTip(button->text());
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(46, 19);
    toolBar->addWidget(button);
    return button;
  };
  AcceptBtn = makeToolButton("AcceptBtn", "Accept");
  ToolButton2 = makeToolButton("ToolButton2", "Cancel");

  FileListBox = new QComboBox(this);
  FileListBox->setObjectName(QStringLiteral("FileListBox"));
  FileListBox->setGeometry(8, 30, 129, 21);
  FileListBox->setEditable(false);

  cbBrowse = new QCheckBox(QStringLiteral("Browse mode"), this);
  cbBrowse->setObjectName(QStringLiteral("cbBrowse"));
  cbBrowse->setGeometry(143, 32, 172, 19);

  FanListBox = new QListWidget(this);
  FanListBox->setObjectName(QStringLiteral("FanListBox"));
  FanListBox->setGeometry(7, 57, 130, 302);
  FanListBox->setUniformItemSizes(true);

  auto makeLabel = [this](const char* caption, int left, int top, int width) {
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(left, top, width, 13);
    return label;
  };
  auto makeEdit = [this](const char* name, int top, const char* format, TUnitsType kind, int base,
                         TFmtEditLabel*& unitsLabel, const char* unitsCaption, int labelWidth) {
    auto* edit = new TFmtEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(223, top, 50, 21);
    edit->SetFormatStr(format);
    edit->SetFormatType(ft_Fixed);
    edit->SetSigDigs(5);
    unitsLabel = new TFmtEditLabel(this);
    unitsLabel->setText(QString::fromUtf8(unitsCaption));
    unitsLabel->setGeometry(278, top + 4, labelWidth, 13);
    edit->SetUnitsType(kind);
    edit->SetUnitsBase(base);
    edit->SetUnitsValue(base);
    edit->SetUnitsLabel(unitsLabel);
    edit->SetValue(0.0);
    return edit;
  };
  makeLabel("Volume Flow", 157, 69, 60);
  VolEdit = makeEdit("VolEdit", 65, "%0.3f", utAirFlowPrim, 0, FmtEditLabel1, "m³/s", 21);
  makeLabel("Static Pressure", 146, 98, 71);
  PStaticEdit = makeEdit("PStaticEdit", 94, "%0.0f", utAirPressDrop, 1, FmtEditLabel2, "Pa", 13);
  makeLabel("Fan Speed", 165, 127, 52);
  SpeedEdit = makeEdit("SpeedEdit", 123, "%0.0f", utAngularSpeed, 0, FmtEditLabel3, "rpm", 17);

  FindBtn = new QPushButton(QStringLiteral("Find"), this);
  FindBtn->setObjectName(QStringLiteral("FindBtn"));
  FindBtn->setGeometry(173, 155, 44, 19);
  // Enter moves on from the edits and never presses Find, so Find does not
  // look like the window's default button.
  FindBtn->setAutoDefault(false);

  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setGeometry(143, 184, 179, 175);
  Memo->setReadOnly(true);
  Memo->setFocusPolicy(Qt::ClickFocus);
  // The report's lines fit; a longer text (a folder's path) wraps.
  Memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Two tab stops put the numbers and the units of the report in columns; the
  // units column ends at the memo's right edge, so the widest unit fits.
  const QFontMetrics metrics(Memo->font());
  const qreal numbers = metrics.horizontalAdvance(QStringLiteral("Dynamic Pressure")) + 6;
  const qreal textWidth = Memo->width() - 2 * Memo->frameWidth() - 2 * Memo->document()->documentMargin();
  const qreal units = std::max(numbers + metrics.horizontalAdvance(QStringLiteral("00000")) + 4,
                               textWidth - metrics.horizontalAdvance(QStringLiteral("dB(a)")) - 2);
  QTextOption option = Memo->document()->defaultTextOption();
  option.setTabs({QTextOption::Tab(numbers, QTextOption::LeftTab), QTextOption::Tab(units, QTextOption::LeftTab)});
  Memo->document()->setDefaultTextOption(option);

  CurvePanel = new TChartPanel(this);
  CurvePanel->setObjectName(QStringLiteral("CurvePanel"));
  CurvePanel->setGeometry(328, 32, 327, 327);
  SetUpCurvePanel(*CurvePanel);

  StatusBar = new QStatusBar(this);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  StatusBar->setSizeGripEnabled(false);
  StatusBar->setGeometry(0, kDesignHeight - 19, kDesignWidth, 19);
  for (const int width : {200, 100, 100, 50}) {
    auto* panel = new QLabel(StatusBar);
    panel->setMinimumWidth(width);
    StatusBar->addWidget(panel, statusPanels_.size() == 3 ? 1 : 0);
    statusPanels_.push_back(panel);
  }
  FitLabelsToText();
}

void TFanForm::FitLabelsToText() {
  for (QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) FitLabel(label);
}

void TFanForm::SetFocusOrder() {
  focusOrder_ = {cbBrowse, FileListBox, FanListBox, VolEdit, PStaticEdit, SpeedEdit, FindBtn};
  for (std::size_t i = 1; i < focusOrder_.size(); ++i) setTabOrder(focusOrder_[i - 1], focusOrder_[i]);
  // The window's key handler sees every key before the focused control.
  for (QWidget* control : focusOrder_) control->installEventFilter(this);
  Memo->installEventFilter(this);
}

void TFanForm::ConnectHandlers() {
  connect(AcceptBtn, &QToolButton::clicked, this, [this] { AcceptBtnClick(); });
  connect(ToolButton2, &QToolButton::clicked, this, [this] { ToolButton2Click(); });
  connect(FileListBox, &QComboBox::activated, this, [this] { Handle([this] { FileListBoxClick(true); }); });
  connect(cbBrowse, &QCheckBox::clicked, this, [this] { Handle([this] { cbBrowseClick(); }); });
  // A mouse press makes a row current before it selects it: the model is
  // loaded when the selection has changed, by a click or by a key.
  connect(FanListBox, &QListWidget::itemSelectionChanged, this, [this] { Handle([this] { FanListBoxClick(); }); });
  connect(VolEdit, &TFmtEdit::OnExit, this, [this] { Handle([this] { VolEditExit(); }); });
  connect(PStaticEdit, &TFmtEdit::OnExit, this, [this] { Handle([this] { PStaticEditExit(); }); });
  connect(SpeedEdit, &TFmtEdit::OnExit, this, [this] { Handle([this] { SpeedEditExit(); }); });
  connect(FindBtn, &QPushButton::clicked, this, [this] { Handle([this] { FindBtnClick(); }); });
  CurvePanel->OnMouseMove = [this](TChartPanel&, TShiftState, int, int) { CurvePanelMouseMove(); };
  CurvePanel->OnMouseDown = [this](TChartPanel&, Qt::MouseButton button, TShiftState shift, int, int) {
    Handle([&] { CurvePanelMouseDown(button, shift.Keys); });
  };
  // A context menu request copies the chart to the clipboard and shows no menu.
  CurvePanel->OnContextPopup = [this](TChartPanel&, QPoint, bool& handled) {
    CurvePanel->CopyToClipboard();
    handled = true;
  };
  for (TFmtEdit* edit : {VolEdit, PStaticEdit, SpeedEdit})
    connect(edit, &TFmtEdit::OnUnitsEdited, this, [this] { FitLabelsToText(); });
}

double TFanForm::RequestedFlow() const { return EditValue(*VolEdit); }

double TFanForm::RequestedPStatic() const { return EditValue(*PStaticEdit); }

QString TFanForm::StatusPanelText(int index) const { return statusPanels_.at(index)->text(); }

void TFanForm::SetStatusPanel(int index, const QString& text) { statusPanels_.at(index)->setText(text); }

void TFanForm::FormCreate() {
  try {
    setWindowTitle(QString::fromStdString(VersionCaption(QCoreApplication::applicationFilePath().toStdString())));
  } catch (const std::exception&) {
    // An executable without version information keeps the design caption.
  }
  LoadSettings();
}

void TFanForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Activation runs when the window first gets the focus; message boxes
  // and the units popup give it back without a new activation.
  if (activated_) return;
  activated_ = true;
  Handle([this] { FormActivate(); });
}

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
    SelectModelRow(fan_.FindModel(EditValue(*VolEdit), EditValue(*PStaticEdit)));
    Recalculate();
  }
  if (fan_.Status != fsReady) SetStatusPanel(0, QStringLiteral("Invalid fan file..."));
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

void TFanForm::Recalculate() {
  selectedModel_ = fan_.ModelData.ModelName;
  SetStatusPanel(0, QString::fromStdString("[" + fan_.Header.Maker + "]  " + fan_.ModelData.ModelName));
  if (cbBrowse->isChecked()) {
    duty_ = BrowseDutyPoint(fan_);
    if (duty_.Computed) {
      VolEdit->SetValue(duty_.DutyFlow);
      PStaticEdit->SetValue(duty_.DutyPStatic);
      SpeedEdit->SetValue(duty_.DutySpeed);
    }
  } else {
    const double flow = EditValue(*VolEdit);
    const double pressure = EditValue(*PStaticEdit);
    duty_ = SolveDutyPoint(fan_, flow, pressure);
    if (duty_.Computed) SpeedEdit->SetValue(duty_.RootSpeed);
  }
  ShowResults();
}

void TFanForm::ShowResults() {
  StatusBar->clearMessage();
  SetPlotRange(*CurvePanel, fan_, plotRange_);
  QStringList lines;
  if (FileListBox->count() == 0)
    lines << QString::fromStdString("No catalogue (*.tfn) found in " + commonFilesFolder_);
  else
    for (const std::string& line : ReportLines(fan_, duty_)) lines << QString::fromStdString(line);
  Memo->setPlainText(lines.join(QLatin1Char('\n')));
  PlotCurves(*CurvePanel, fan_, duty_, EditValue(*VolEdit), EditValue(*PStaticEdit));
  // A fit belongs to a model: without one, no R² of a model shown before.
  SetStatusPanel(3, fan_.ModelValid ? QString::fromStdString(Format("R²=%0.4f", fan_.FitStats.R2)) : QString());
}

void TFanForm::CurvePanelMouseMove() {
  const bool inside = plotRange_.Contains(CurvePanel->CursorX, CurvePanel->CursorY);
  SetStatusPanel(1, inside ? QString::fromStdString(Format("Q=%0.3g m³/s", CurvePanel->CursorX)) : QString());
  SetStatusPanel(2, inside ? QString::fromStdString(Format("P=%0.4g Pa", CurvePanel->CursorY)) : QString());
}

// Ctrl and a left click set the duty to the point under the pointer.
void TFanForm::CurvePanelMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers keys) {
  if (button != Qt::LeftButton || !(keys & Qt::ControlModifier)) return;
  if (!plotRange_.Contains(CurvePanel->CursorX, CurvePanel->CursorY)) return;
  VolEdit->SetValue(CurvePanel->CursorX);
  PStaticEdit->SetValue(CurvePanel->CursorY);
  Recalculate();
}

void TFanForm::VolEditExit() {
  if (VolEdit->isModified()) Recalculate();
}

void TFanForm::PStaticEditExit() {
  if (PStaticEdit->isModified()) Recalculate();
}

void TFanForm::SpeedEditExit() {
  if (!SpeedEdit->isModified()) return;
  const double flow = EditValue(*VolEdit);
  const double speed = EditValue(*SpeedEdit);
  if (!IsRunningSpeed(speed)) return RefuseSpeed("The fan speed must be a number above 0.");
  const auto pressure = PressureAtSpeed(fan_, flow, speed);
  if (!pressure && fan_.ModelValid) return RefuseSpeed("The fan speed is too high to give a pressure.");
  if (pressure) PStaticEdit->SetValue(*pressure);
  Recalculate();
}

// A typed speed that gives no pressure leaves the duty as it was: the speed
// edit shows the operating speed again, and the status bar says why until
// the next recalculation.
void TFanForm::RefuseSpeed(const char* reason) {
  if (duty_.Computed) SpeedEdit->SetValue(duty_.RootSpeed);
  StatusBar->showMessage(QString::fromUtf8(reason));
}

void TFanForm::FindBtnClick() {
  const TFindResult found = FindDutyPoint(fan_, EditValue(*VolEdit), EditValue(*PStaticEdit));
  SelectModelRow(found.Index);
  selectedModel_ = fan_.ModelData.ModelName;
  duty_ = found.Point;
  if (duty_.Computed) SpeedEdit->SetValue(duty_.RootSpeed);
  ShowResults();
}

void TFanForm::cbBrowseClick() {
  Memo->clear();
  UpdateBrowseMode();
  Recalculate();
}

void TFanForm::UpdateBrowseMode() {
  const bool enabled = !cbBrowse->isChecked();
  for (QWidget* control : std::initializer_list<QWidget*>{VolEdit, PStaticEdit, SpeedEdit, FindBtn})
    control->setEnabled(enabled);
}

void TFanForm::AcceptBtnClick() {
  // The host takes the accepted duty from the edits; a seeded window saves no
  // duty, so this is where a text that is not a number keeps it open.
  if (seed_ && !RunGuarded(this, [this] {
        static_cast<void>(RequestedFlow());
        static_cast<void>(RequestedPStatic());
      }))
    return;
  closeResult_ = Accepted;
  close();
}

void TFanForm::ToolButton2Click() {
  closeResult_ = Rejected;
  close();
}

void TFanForm::closeEvent(QCloseEvent* event) {
  const int result = std::exchange(closeResult_, Rejected);
  if (!SaveSettings()) {
    event->ignore();
    return;
  }
  event->accept();
  done(result);
}

// The window's position is that of its frame, its size that of its client
// area: the frame's size is not known before the window is first shown, so an
// outer size would make the window grow by its frame at every start.
TFormPlacement TFanForm::Placement() const {
  const QRect frame = frameGeometry();
  const TWindowState state = isMaximized() ? wsMaximized : isMinimized() ? wsMinimized : wsNormal;
  return {frame.x(), frame.y(), width(), height(), isVisible(), state};
}

void TFanForm::LoadSettings() {
  const SettingsStore store(GetSettingsKey());
  const TFormPlacement current = Placement();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const TFormPlacement placement = RestoreFormPlacement(store, kFormSection, current,
                                                        {area.x(), area.y(), area.width(), area.height()}, false, true);
  move(placement.Left, placement.Top);
  resize(placement.Width, placement.Height);
  if (placement.WindowState == wsMaximized) setWindowState(Qt::WindowMaximized);
  if (placement.WindowState == wsMinimized) setWindowState(Qt::WindowMinimized);
  TSettingsLink link(*this);
  LoadFanFormSettings(store, link);
}

// Applied after the saved display units are set, so the duty is converted to
// them once and not rounded twice.
void TFanForm::ApplySeed() {
  VolEdit->SetValue(seed_->Flow);
  PStaticEdit->SetValue(seed_->Pressure);
  selectedCatalogue_ = seed_->Catalogue;
  selectedModel_ = seed_->Model;
}

bool TFanForm::SaveSettings() {
  try {
    SettingsStore store(GetSettingsKey());
    store.WriteTogether([&] {
      SaveFormPlacement(store, kFormSection, Placement());
      const TSettingsLink link(*this);
      if (seed_)
        SaveFanFormUnits(store, link);
      else
        SaveFanFormSettings(store, link);
    });
  } catch (const EConvertError& error) {
    // A duty that is not a number keeps the window open until it is mended.
    ShowException(this, error);
    return false;
  } catch (const std::exception& error) {
    // A store that cannot be written does not keep the user from closing.
    ShowException(this, error);
  }
  return true;
}

void TFanForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int grow = height() - kDesignHeight;
  const int widen = width() - kDesignWidth;
  findChild<QToolBar*>(QStringLiteral("ToolBar1"))->resize(width(), 19);
  FanListBox->resize(FanListBox->width(), 302 + grow);
  Memo->resize(Memo->width(), 175 + grow);
  CurvePanel->resize(327 + widen, 327 + grow);
  StatusBar->setGeometry(0, height() - 19, width(), 19);
}

void TFanForm::keyPressEvent(QKeyEvent* event) {
  // Enter and Escape do not end the window as they would end a dialog.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

bool TFanForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // A focused push button takes Enter as a press.
    const bool buttonPress = qobject_cast<QPushButton*>(watched) != nullptr &&
                             (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    if (!buttonPress && NavigateByKey(key->key(), static_cast<QWidget*>(watched))) return true;
  }
  return QDialog::eventFilter(watched, event);
}

bool TFanForm::NavigateByKey(int key, QWidget* focused) {
  if (qobject_cast<QListWidget*>(focused) != nullptr) return false;
  if (qobject_cast<QPlainTextEdit*>(focused) != nullptr) return false;
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (!enter && qobject_cast<QComboBox*>(focused) != nullptr) return false;
  int step = 0;
  if (enter || key == Qt::Key_Down)
    step = 1;
  else if (key == Qt::Key_Up)
    step = -1;
  else
    return false;
  const auto count = static_cast<int>(focusOrder_.size());
  const auto at = std::find(focusOrder_.begin(), focusOrder_.end(), focused);
  int index = at == focusOrder_.end() ? (step > 0 ? -1 : count) : static_cast<int>(at - focusOrder_.begin());
  // Disabled controls are passed over, round the order.
  for (int tries = 0; tries < count; ++tries) {
    index = (index + step + count) % count;
    if (focusOrder_[index]->isEnabled() && focusOrder_[index]->isVisible()) {
      focusOrder_[index]->setFocus(enter ? Qt::TabFocusReason : Qt::OtherFocusReason);
      return true;
    }
  }
  return true;
}

}  // namespace tarvex
