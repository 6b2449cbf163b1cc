// The Fan Selector's saved state and its closing: the placement and the
// settings are loaded at the start and saved on every close.
#include "app/FanForm.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <utility>

#include "app/ErrorDisplay.h"
#include "app/FanFormSettings.h"
#include "app/FormPlacement.h"
#include "app/SettingsKey.h"
#include "common/NumberConvert.h"
#include "platform/SettingsStore.h"
#include "units/FmtEdit.h"

namespace tarvex {

namespace {

constexpr std::string_view kFormSection = "FanForm";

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
  if (seed_->Units) {
    VolEdit->SetUnitsValue(seed_->Units->first);
    PStaticEdit->SetUnitsValue(seed_->Units->second);
  }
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
      if (!seed_)
        SaveFanFormSettings(store, link);
      else if (!seed_->Units)
        SaveFanFormUnits(store, link);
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

}  // namespace tarvex
