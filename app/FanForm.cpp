/*
 * Builds the Fan Selector dialog's widgets at fixed pixel positions, wires their signals to
 * handlers that mostly run through Handle so that an exception becomes a message box, and
 * stretches the growable widgets on resize. The constructor's order matters: controls exist before
 * the focus order and connections use them, the fan's message callback is set before FormCreate
 * loads the settings, and a seed is applied last so it overrides saved values. Catalogue listing
 * and model choice wait for the first show.
 */
#include "app/FanForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextOption>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "app/ErrorDisplay.h"
#include "app/VerInfo.h"
#include "chart/ChartPanel.h"
#include "units/FmtEdit.h"
#include "units/FmtEditLabel.h"

namespace tarvex {

namespace {

// The design size; resizeEvent grows the list, memo and chart by the window's difference from
// these numbers.
constexpr int kDesignWidth = 663;
constexpr int kDesignHeight = 384;

// A label keeps its design place but grows to show its whole text: a
// right-aligned label grows to the left.
void FitLabel(QLabel* label) {
  const QSize hint = label->sizeHint();
  QRect place = label->geometry();
  if (hint.width() > place.width()) {
    // A right-aligned label keeps its right edge: a place of left 146, width 71 (right 216) with a
    // hint of 90 gets left 216 - 90 + 1 = 127, so its width becomes 90.
    if (label->alignment() & Qt::AlignRight)
      place.setLeft(place.right() - hint.width() + 1);
    else
      place.setWidth(hint.width());
  }
  // Height only ever grows, so no label becomes shorter than its design height.
  place.setHeight(std::max(place.height(), hint.height()));
  label->setGeometry(place);
}

}  // namespace

// Delegates to the seeded constructor with no seed.
TFanForm::TFanForm(std::string commonFilesFolder, QWidget* parent)
    : TFanForm(std::move(commonFilesFolder), std::nullopt, parent) {}

TFanForm::TFanForm(std::string commonFilesFolder, std::optional<TFanFormSeed> seed, QWidget* parent)
    : QDialog(parent), commonFilesFolder_(std::move(commonFilesFolder)), seed_(std::move(seed)) {
  setObjectName(QStringLiteral("FanForm"));
  setWindowTitle(tr("Fan Selector"));
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  // A pixel size rather than a point size, so that text matches the fixed pixel geometry of the
  // controls.
  font.setPixelSize(11);
  setFont(font);
  setSizeGripEnabled(false);
  resize(kDesignWidth, kDesignHeight);
  move(305, 212);
  // The controls must exist before the focus order and the connections refer to them.
  CreateControls();
  SetFocusOrder();
  ConnectHandlers();
  // Set before FormCreate runs, so any message the fan raises from then on appears in a box
  // parented to this window.
  fan_.OnMessage = [this](const std::string& text) { ShowMessageBox(this, text); };
  // Through Handle, a failure in FormCreate shows its message and construction still completes.
  Handle([this] { FormCreate(); });
  // The seed goes over the saved values, also when their load stopped part way.
  if (seed_) ApplySeed();
}

TFanForm::~TFanForm() = default;

template <class Work>
void TFanForm::Handle(Work&& work) {
  // RunGuarded's result is dropped: an error has already been shown, and no caller here reacts
  // further.
  RunGuarded(this, std::forward<Work>(work));
}

void TFanForm::CreateControls() {
  auto* toolBar = new QToolBar(this);
  toolBar->setObjectName(QStringLiteral("ToolBar1"));
  toolBar->setGeometry(0, 0, kDesignWidth, 19);
  toolBar->setMovable(false);
  toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  toolBar->setContentsMargins(0, 0, 0, 0);
  auto makeToolButton = [toolBar](const char* name, const QString& caption) {
    auto* button = new QToolButton(toolBar);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolTip(button->text());
    // Tool buttons never take keyboard focus, and each tooltip repeats its caption.
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(46, 19);
    toolBar->addWidget(button);
    return button;
  };
  AcceptBtn = makeToolButton("AcceptBtn", tr("Accept"));
  ToolButton2 = makeToolButton("ToolButton2", tr("Cancel"));

  FileListBox = new QComboBox(this);
  FileListBox->setObjectName(QStringLiteral("FileListBox"));
  FileListBox->setGeometry(8, 30, 129, 21);
  FileListBox->setEditable(false);

  cbBrowse = new QCheckBox(tr("Browse mode"), this);
  cbBrowse->setObjectName(QStringLiteral("cbBrowse"));
  cbBrowse->setGeometry(143, 32, 172, 19);

  FanListBox = new QListWidget(this);
  FanListBox->setObjectName(QStringLiteral("FanListBox"));
  FanListBox->setGeometry(7, 57, 130, 302);
  FanListBox->setUniformItemSizes(true);

  auto makeLabel = [this](const QString& caption, int left, int top, int width) {
    auto* label = new QLabel(caption, this);
    // Captions are right-aligned, so FitLabel grows them leftward, away from the edits at x 223.
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(left, top, width, 13);
    return label;
  };
  // Each edit sits at x 223 with its units label 5 pixels past its right edge and 4 lower; base is
  // both the units base and the initial units choice, and the value starts at 0.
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
  makeLabel(tr("Volume Flow"), 157, 69, 60);
  VolEdit = makeEdit("VolEdit", 65, "%0.3f", utAirFlowPrim, 0, FmtEditLabel1, "m³/s", 21);
  makeLabel(tr("Static Pressure"), 146, 98, 71);
  PStaticEdit = makeEdit("PStaticEdit", 94, "%0.0f", utAirPressDrop, 1, FmtEditLabel2, "Pa", 13);
  makeLabel(tr("Fan Speed"), 165, 127, 52);
  SpeedEdit = makeEdit("SpeedEdit", 123, "%0.0f", utAngularSpeed, 0, FmtEditLabel3, "rpm", 17);

  FindBtn = new QPushButton(tr("Find"), this);
  FindBtn->setObjectName(QStringLiteral("FindBtn"));
  FindBtn->setGeometry(173, 155, 44, 19);
  // Enter moves on from the edits and never presses Find, so Find does not
  // look like the window's default button.
  FindBtn->setAutoDefault(false);

  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setGeometry(143, 184, 179, 175);
  // Read-only and focused only by a click, so Tab never stops in the report.
  Memo->setReadOnly(true);
  Memo->setFocusPolicy(Qt::ClickFocus);
  // The report's lines fit; a longer text (a folder's path) wraps.
  Memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Two tab stops put the numbers and the units of the report in columns; the
  // units column ends at the memo's right edge, so the widest unit fits.
  const QFontMetrics metrics(Memo->font());
  // The first stop lies past the width of the translated "Dynamic Pressure" caption, plus 6
  // pixels.
  const qreal numbers = metrics.horizontalAdvance(QCoreApplication::translate("Report", "Dynamic Pressure")) + 6;
  // The usable text width leaves out both frame sides and both document margins.
  const qreal textWidth = Memo->width() - 2 * Memo->frameWidth() - 2 * Memo->document()->documentMargin();
  // The second stop is as far right as the "dB(a)" text allows, but at least five digits' width
  // plus 4 pixels past the first stop.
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
  // Placed by hand at the bottom rather than by a layout; resizeEvent moves it.
  StatusBar->setGeometry(0, kDesignHeight - 19, kDesignWidth, 19);
  for (const int width : {200, 100, 100, 50}) {
    auto* panel = new QLabel(StatusBar);
    panel->setMinimumWidth(width);
    // The panels get minimum widths 200, 100, 100 and 50; only the fourth (added when three exist)
    // gets stretch 1 and takes the spare width.
    StatusBar->addWidget(panel, statusPanels_.size() == 3 ? 1 : 0);
    statusPanels_.push_back(panel);
  }
  // Only labels that are direct children of the form are fitted; the status panels belong to the
  // status bar and keep their own sizes.
  FitLabelsToText();
}

void TFanForm::FitLabelsToText() {
  for (QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) FitLabel(label);
}

void TFanForm::ConnectHandlers() {
  connect(AcceptBtn, &QToolButton::clicked, this, [this] { AcceptBtnClick(); });
  connect(ToolButton2, &QToolButton::clicked, this, [this] { ToolButton2Click(); });
  // QComboBox::activated fires on a user's choice and not on setCurrentIndex, so only a user's
  // pick runs the model search (fromBox true).
  connect(FileListBox, &QComboBox::activated, this, [this] { Handle([this] { FileListBoxClick(true); }); });
  connect(cbBrowse, &QCheckBox::clicked, this, [this] { Handle([this] { cbBrowseClick(); }); });
  // A mouse press makes a row current before it selects it: the model is
  // loaded when the selection has changed, by a click or by a key.
  connect(FanListBox, &QListWidget::itemSelectionChanged, this, [this] { Handle([this] { FanListBoxClick(); }); });
  connect(VolEdit, &TFmtEdit::OnExit, this, [this] { Handle([this] { VolEditExit(); }); });
  connect(PStaticEdit, &TFmtEdit::OnExit, this, [this] { Handle([this] { PStaticEditExit(); }); });
  connect(SpeedEdit, &TFmtEdit::OnExit, this, [this] { Handle([this] { SpeedEditExit(); }); });
  connect(FindBtn, &QPushButton::clicked, this, [this] { Handle([this] { FindBtnClick(); }); });
  // Mouse moves call their handler directly, not through Handle.
  CurvePanel->OnMouseMove = [this](TChartPanel&, TShiftState, int, int) { CurvePanelMouseMove(); };
  CurvePanel->OnMouseDown = [this](TChartPanel&, Qt::MouseButton button, TShiftState shift, int, int) {
    // The by-reference capture is used only during this call, as Handle runs the work before
    // returning.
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

// at() raises std::out_of_range for an index outside 0 to 3.
QString TFanForm::StatusPanelText(int index) const { return statusPanels_.at(index)->text(); }

void TFanForm::SetStatusPanel(int index, const QString& text) { statusPanels_.at(index)->setText(text); }

void TFanForm::FormCreate() {
  try {
    setWindowTitle(QString::fromStdString(VersionCaption(QCoreApplication::applicationFilePath().toStdString())));
  } catch (const std::exception&) {
    // An executable without version information keeps the design caption.
  }
  // LoadSettings runs outside the try, so its errors reach Handle's message box.
  LoadSettings();
}

void TFanForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Activation runs when the window first gets the focus; message boxes
  // and the units popup give it back without a new activation.
  if (activated_) return;
  // The flag is set before FormActivate runs, so a message box it opens or an error it raises
  // never leads to a second activation.
  activated_ = true;
  Handle([this] { FormActivate(); });
}

void TFanForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Only the growable widgets follow the window: the list and memo grow in height, the chart in
  // both directions, and the bars span the width. A 763×484 window gives the chart 427×427.
  const int grow = height() - kDesignHeight;
  const int widen = width() - kDesignWidth;
  findChild<QToolBar*>(QStringLiteral("ToolBar1"))->resize(width(), 19);
  FanListBox->resize(FanListBox->width(), 302 + grow);
  Memo->resize(Memo->width(), 175 + grow);
  CurvePanel->resize(327 + widen, 327 + grow);
  StatusBar->setGeometry(0, height() - 19, width(), 19);
}

}  // namespace tarvex
