#pragma once
// TFanForm, the Fan Selector window: the user picks a catalogue and a model,
// enters a duty (flow and static pressure, or a speed), and the window shows
// the operating point that the fan object computes as a report and a chart.
// "Find" picks the best model of the catalogue; Browse mode shows a model at
// its reference speed and nominal flow.
//
// A dialog, so that another program can show it modally: "Accept" ends it
// Accepted, "Cancel" and the close box Rejected. The settings are saved on
// every close.
#include <QDialog>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/FanCurvePlot.h"
#include "app/FormPlacement.h"
#include "fan/Fan.h"
#include "fan/OperatingPoint.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolBar;
class QToolButton;
class QStatusBar;

namespace tarvex {

class TChartPanel;
class TFmtEdit;
class TFmtEditLabel;

// What a host opens the window with: a catalogue name as the window lists
// it, a model, and a duty in base units (m³/s, Pa).
struct TFanFormSeed {
  std::string Catalogue;
  std::string Model;
  double Flow = 0;
  double Pressure = 0;
  // The host's display units of flow and pressure (indices in the
  // utAirFlowPrim and utAirPressDrop lists), shown in place of the saved
  // ones; the closing then saves no units, so the stand-alone window keeps
  // its own. None: the saved units, which the closing saves.
  std::optional<std::pair<int, int>> Units = std::nullopt;
};

class TFanForm : public QDialog {
  Q_OBJECT

 public:
  // The catalogues are listed and loaded from commonFilesFolder (ends in "/").
  explicit TFanForm(std::string commonFilesFolder, QWidget* parent = nullptr);
  // With a seed, the window shows the seed's catalogue, model and duty in
  // place of the saved ones, and its closing saves only the placement and the
  // display units (none when the seed gives them): the host's duty never
  // becomes the stand-alone window's.
  TFanForm(std::string commonFilesFolder, std::optional<TFanFormSeed> seed, QWidget* parent = nullptr);
  ~TFanForm() override;

  // The controls, for the program's tests and the screenshot.
  QToolButton* AcceptBtn = nullptr;
  QToolButton* ToolButton2 = nullptr;
  QComboBox* FileListBox = nullptr;
  QCheckBox* cbBrowse = nullptr;
  QListWidget* FanListBox = nullptr;
  TFmtEdit* VolEdit = nullptr;
  TFmtEdit* PStaticEdit = nullptr;
  TFmtEdit* SpeedEdit = nullptr;
  TFmtEditLabel* FmtEditLabel1 = nullptr;
  TFmtEditLabel* FmtEditLabel2 = nullptr;
  TFmtEditLabel* FmtEditLabel3 = nullptr;
  QPushButton* FindBtn = nullptr;
  QPlainTextEdit* Memo = nullptr;
  TChartPanel* CurvePanel = nullptr;
  QStatusBar* StatusBar = nullptr;

  // The text of status panel 0 to 3.
  QString StatusPanelText(int index) const;
  const std::string& SelectedCatalogue() const { return selectedCatalogue_; }
  const std::string& SelectedModel() const { return selectedModel_; }
  const TFan& Fan() const { return fan_; }
  // The operating point; the solve may have moved it off the requested duty.
  const TDutyPoint& Duty() const { return duty_; }
  // The requested duty, as the edits hold it (base units). Raises
  // EConvertError for a text that is not a number.
  double RequestedFlow() const;
  double RequestedPStatic() const;
  const TPlotRange& PlotRange() const { return plotRange_; }
  // How many times the catalogue folder was listed.
  int ListingCount() const { return listingCount_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class TSettingsLink;

  void CreateControls();
  void SetFocusOrder();
  void ConnectHandlers();
  void FitLabelsToText();

  void FormCreate();
  void FormActivate();
  void FileListBoxClick(bool fromBox);
  void FanListBoxClick();
  void VolEditExit();
  void PStaticEditExit();
  void SpeedEditExit();
  void RefuseSpeed(const char* reason);
  void FindBtnClick();
  void cbBrowseClick();
  void AcceptBtnClick();
  void CurvePanelMouseMove();
  void CurvePanelMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers keys);
  void ToolButton2Click();

  TFormPlacement Placement() const;
  void LoadSettings();
  void ApplySeed();
  bool SaveSettings();
  void ListCatalogues();
  // The path of the catalogue chosen in FileListBox, as found on disk.
  std::string CatalogueFile() const;
  void SetCatalogue(const std::string& name, const std::string& path);
  void SetModel(const std::string& name);
  void Recalculate();
  void UpdateBrowseMode();
  bool NavigateByKey(int key, QWidget* focused);
  void ShowResults();
  void SelectModelRow(int index);
  void SetStatusPanel(int index, const QString& text);
  // Runs a handler through the standard error display.
  template <class Work>
  void Handle(Work&& work);

  std::string commonFilesFolder_;
  std::optional<TFanFormSeed> seed_;
  std::string selectedCatalogue_;
  std::string selectedModel_;
  TFan fan_;
  TDutyPoint duty_;
  TPlotRange plotRange_;
  std::vector<QLabel*> statusPanels_;
  std::vector<QWidget*> focusOrder_;
  bool activated_ = false;
  int closeResult_ = Rejected;
  int listingCount_ = 0;
};

}  // namespace tarvex
