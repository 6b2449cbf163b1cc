// The Fan Selector's duty: the edits, Find and Browse mode, the chart's
// pointer, and the recalculation of the operating point and its report.
#include "app/FanForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include "chart/ChartPanel.h"
#include "common/Format.h"
#include "units/FieldText.h"
#include "units/FmtEdit.h"

namespace tarvex {

namespace {

double EditValue(const TFmtEdit& edit) { return FieldValueToReal(edit.GetValue()); }

}  // namespace

double TFanForm::RequestedFlow() const { return EditValue(*VolEdit); }

double TFanForm::RequestedPStatic() const { return EditValue(*PStaticEdit); }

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
    lines << tr("No catalogue (*.tfn) found in %1").arg(QString::fromStdString(commonFilesFolder_));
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

}  // namespace tarvex
