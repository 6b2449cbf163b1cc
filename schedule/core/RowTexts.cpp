/*
 * Turns a row's duty, air and selection figures into datasheet text. Flow and pressure are held in
 * m³/s and Pa and converted to the chosen display unit through QuantityReading. WithBase adds the
 * base-unit reading only when the display unit differs from the base. A figure that is absent
 * shows the dash kNotComputed.
 */
#include "schedule/core/RowTexts.h"

#include "common/Format.h"
#include "common/Translate.h"
#include "selection/ReadingNumbers.h"
#include "units/Conv.h"

namespace tarvex {

namespace {

constexpr int kFlowBase = 0;      // m³/s in the utAirFlowPrim list
constexpr int kPressureBase = 1;  // Pa in the utAirPressDrop list
constexpr const char* kNotComputed = "–";

std::string QuantityText(TUnitsType kind, int unit, int base, double value) {
  return QuantityReading(kind, unit, base, value) + " " + UnitLabel(kind, unit);
}

std::string WithBase(TUnitsType kind, int unit, int base, double value) {
  const std::string shown = QuantityText(kind, unit, base, value);
  // The display index is clamped before it is compared, so a value shown in Pa or m³/s gets no
  // repeated reading in parentheses.
  if (ClampUnitIndex(kind, unit) == base) return shown;
  return shown + " (" + QuantityText(kind, base, base, value) + ")";
}

}  // namespace

std::string FlowNumber(double flow, int flowUnits) {
  return QuantityReading(utAirFlowPrim, flowUnits, kFlowBase, flow);
}

std::string PressureNumber(double pressure, int pressureUnits) {
  return QuantityReading(utAirPressDrop, pressureUnits, kPressureBase, pressure);
}

std::string FlowUnitLabel(int flowUnits) { return UnitLabel(utAirFlowPrim, flowUnits); }

std::string PressureUnitLabel(int pressureUnits) { return UnitLabel(utAirPressDrop, pressureUnits); }

std::string FlowWithBase(double flow, int flowUnits) { return WithBase(utAirFlowPrim, flowUnits, kFlowBase, flow); }

std::string PressureWithBase(double pressure, int pressureUnits) {
  return WithBase(utAirPressDrop, pressureUnits, kPressureBase, pressure);
}

std::string AirText(const TRowAir& air) {
  switch (air.Kind) {
    case TAirKind::Catalogue: return Tx("Rows", "Catalogue air");
    case TAirKind::Density: return Format(Tx("Rows", "Density given %s"), DensityText(air.Density));
    case TAirKind::Conditions:
      return Format(Tx("Rows", "%0.1f °C, %0.0f m altitude, %0.0f %% relative humidity"), air.Temperature,
                    air.Altitude, air.Humidity);
  }
  // Reached only when Kind holds a value other than the three cases above, and gives empty text.
  return {};
}

std::string FeiText(const std::optional<double>& fei) { return fei ? Format("%0.2f", *fei) : kNotComputed; }

std::string DensityText(double density) { return Format("%0.3f kg/m³", density); }

std::string MotorText(const TSelectionFigures& figures) {
  // %g drops trailing zeros, so 5.5 gives "5.5 kW " and 7.0 gives "7 kW ". Without a rating the
  // text starts at the poles, as in "4-pole IE3".
  std::string text = figures.MotorKw ? Format("%g kW ", *figures.MotorKw) : std::string();
  text += Format(Tx("Motor", "%d-pole"), figures.Motor.Poles);
  if (figures.Motor.MinimumClass) text += " " + *figures.Motor.MinimumClass;
  return text;
}

std::vector<std::string> SelectionFigureLines(const TSelectionFigures& figures) {
  // The four lines always come in this order, and any figure that is absent shows the dash. The
  // speed fraction is scaled to a whole percent, so 0.873 gives "87", and %% writes a literal
  // percent sign.
  return {Format(Tx("Report", "FEI total\t%s\t"), FeiText(figures.FeiTotal)),
          Format(Tx("Report", "FEI static\t%s\t"), FeiText(figures.FeiStatic)),
          figures.MotorKw ? Format(Tx("Report", "Motor rating\t%g\tkW"), *figures.MotorKw)
                          : Format(Tx("Report", "Motor rating\t%s\tno standard rating"), kNotComputed),
          Format(Tx("Report", "Speed\t%s\t%% of maximum"),
                 figures.SpeedFraction ? Format("%0.0f", *figures.SpeedFraction * 100) : kNotComputed)};
}

}  // namespace tarvex
