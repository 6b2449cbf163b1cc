// The tooltips of the schedule's cells, and the verdicts that fail.
#include <QStringList>
#include <optional>
#include <string>

#include "app/ProgramLanguage.h"
#include "common/Format.h"
#include "common/Translate.h"
#include "fan/Ecodesign.h"
#include "fan/OctaveSound.h"
#include "schedule/core/RowSolve.h"
#include "schedule/core/RowTexts.h"
#include "schedule/core/AirText.h"
#include "schedule/core/SubmittalTexts.h"
#include "schedule/window/ScheduleModel.h"
#include "schedule/window/ScheduleModelCells.h"
#include "selection/ReadingNumbers.h"
#include "selection/SelectionOutput.h"

namespace tarvex {

using namespace model_cells;

namespace {

// The figures behind a verdict or a motor, for the tooltips of their cells.
QString ResultToolTip(const TProjectSettings& settings, const TRowResult& result, int column) {
  // A row whose operating point is not shown, or that has no selection figures, gets no result
  // tooltip, in line with the empty result cells of such a row.
  if (!ShowsOperatingPoint(result) || !result.Figures) return {};
  const TSelectionFigures& figures = *result.Figures;
  switch (column) {
    case colMotorType:
      // The estimated electric input is optional; without it the motor type cell has no tooltip.
      if (!figures.Motor.ElectricInput) return {};
      return Text(
          Format(Tx("ScheduleWindow", "Electric input %s kW, estimated"), PowerReading(*figures.Motor.ElectricInput)));
    // Names the distance and directivity from the project's sound settings, so the reader knows
    // where the LpA figure holds.
    case colLpA:
      return Text(Format(Tx("ScheduleWindow", "At %g m, %s"), settings.Sound.Distance,
                         Tx("Sound", DirectivityText(settings.Sound.Directivity))));
    case colFeiVerdict:
      // With no FEI total there is nothing to compare with the limit, so no tooltip.
      if (!figures.FeiTotal) return {};
      return Text(Format(Tx("ScheduleWindow", "FEI %s against the limit %0.2f (%s)"), FeiText(figures.FeiTotal),
                         settings.FeiLimit, Tx("Verdicts", kFeiBasis)));
    case colIeClass:
      return Tr("ScheduleWindow", "The least class EU 2019/1781 requires of the motor");
    case colSfp:
      return Text(SfpText(RowSfp(result), settings.SfpLimitClass) + ", " + kSfpSource);
    case colEcodesign: {
      const TEcodesign& verdict = figures.Ecodesign;
      QStringList parts{Tr("ScheduleWindow", "Category ") + QString::fromUtf8(CategoryName(verdict.Category))};
      if (verdict.Efficiency) parts << Text("efficiency " + EfficiencyReading(*verdict.Efficiency) + " %");
      if (verdict.Target) parts << Text("target " + EfficiencyReading(*verdict.Target) + " %");
      // A margin of 0 or more gets a "+" in front; a negative one gets no added sign from here.
      if (const std::optional<double> margin = verdict.Margin())
        parts << Text("margin " + std::string(*margin >= 0 ? "+" : "") + EfficiencyReading(*margin) + " points");
      // The parts are joined with ", ", and the basis of the estimate always comes last.
      parts << Tr("ScheduleWindow", "estimated from shaft power, ") + QString::fromUtf8(kEcodesignSource);
      return parts.join(QStringLiteral(", "));
    }
    default: return {};
  }
}

// One line per warning, written as "code: text"; the result is empty when the row has no figures
// or no warnings.
QString WarningTexts(const TRowResult& result) {
  QStringList lines;
  if (result.Figures)
    for (const TSelectionWarning& warning : result.Figures->Warnings)
      lines << Text(warning.Code) + QStringLiteral(": ") + Text(warning.Text);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

namespace model_cells {

// Only the FEI verdict and Ecodesign columns can fail, and only for a row that shows its operating
// point and has figures. data() paints these cells red from this test.
bool FailingCell(const TRowResult& result, int column) {
  if (!ShowsOperatingPoint(result) || !result.Figures) return false;
  if (column == colFeiVerdict) return result.Figures->FeiMeets == false;
  if (column == colEcodesign) return result.Figures->Ecodesign.Verdict == TEcodesignVerdict::Fails;
  return false;
}

// The duty and input columns get fixed or row-based texts. Every other column goes through
// ResultToolTip.
QVariant CellToolTip(const TProject& project, const TScheduleRow& row, const TRowResult& result, int column) {
  switch (column) {
    case colAir: return Tr("ScheduleWindow", "Density: ") + Text(AirDensityText(row.Air));
    case colCategory: return CategoryDescription(row.Category);
    case colCatalogue:
    case colModel:
      // The model shown came from the solve, not from the row, which is the case data() shows in
      // italics.
      if (row.Model.empty() && !result.Model.empty())
        return Tr("ScheduleWindow", "The best model of the scope for the duty; Select... or Find best to choose one.");
      return {};
    case colProfile:
      return row.Profile ? Tr("ScheduleWindow",
                              "This row's own load profile, percent of the design flow:hours; clear it "
                              "for the project's")
                         : Tr("ScheduleWindow",
                              "The project's load profile (File > Project properties); type one for "
                              "this row");
    case colEnergy:
    case colCost:
      return Tr("ScheduleWindow",
                "Of one set of the row's fans, a year at its load profile; estimated from shaft power "
                "through the motor and drive");
    case colWarnings: return WarningTexts(result);
    case colStatus: return Text(result.Status);
    default: {
      const QString tip = ResultToolTip(project.Settings, result, column);
      // An empty tip becomes a null QVariant, so the view shows no tooltip at all rather than an
      // empty one.
      return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
  }
}

}  // namespace model_cells

QString CategoryDescription(TMeasurementCategory category) {
  switch (category) {
    case TMeasurementCategory::A: return Tr("ScheduleWindow", "A: free inlet, free outlet");
    case TMeasurementCategory::B: return Tr("ScheduleWindow", "B: free inlet, ducted outlet");
    case TMeasurementCategory::C: return Tr("ScheduleWindow", "C: ducted inlet, free outlet");
    case TMeasurementCategory::D: return Tr("ScheduleWindow", "D: ducted inlet, ducted outlet");
  }
  // Reached only for a value outside A to D; it gives an empty description.
  return {};
}

// True when either verdict cell would be painted as failing, by the same FailingCell test that
// data() uses.
bool ShowsFailingVerdict(const TRowResult& result) {
  return FailingCell(result, colFeiVerdict) || FailingCell(result, colEcodesign);
}

}  // namespace tarvex
