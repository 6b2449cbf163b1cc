#pragma once
// Unit kinds, their display units and the conversion between a kind's units.
// A unit is named by its index in its kind's list; stored settings hold these
// indices, so the order of every list is fixed. display = offset + factor × base.
#include <cstdint>
#include <string>

namespace tarvex {

enum TUnitsType : std::uint8_t {
  utNone, utAirFlowPrim, utAirFlowSec, utAirFlowSmall, utAirFlowRate, utAirPressDrop, utAltitude,
  utAngularSpeed, utArea, utCondensateRate, utConductance, utConductivity, utDensity, utDiameter,
  utDutyPrim, utDutySec, utDutyRate, utEnergy, utEnthalpy, utFinDensity, utHeatOfRespir, utHeatTransCoeff,
  utHumidity, utLengthBig, utLengthMeasure, utLengthPrim, utLengthSec, utLengthSmall, utMass, utMassSmall,
  utMassFlow, utMassFlowGas, utMassFlux, utMetRate, utPeopleDensity, utPower, utPressure, utPressureBar,
  utPressureSteam, utPressureRateGas, utPressureRateLiquid, utProportion, utRate, utSpecificHeat,
  utSpecificVol, utTemperature, utTemperatureChange, utThermalCapacity, utThermalResist, utTime, utVelocity,
  utViscosity, utVolume, utVolumeFluid, utWaterFlow, utWaterPressDrop,
};

inline constexpr int kUnitsTypeCount = 56;

// The kind of an ordinal, or nothing outside 0..55.
bool UnitsTypeFromOrdinal(int ordinal, TUnitsType& kind);

// "utAirFlowPrim" and the descriptive name "Air Flow - Primary".
std::string UnitsTypeName(TUnitsType kind);
std::string UnitsTypeDescription(TUnitsType kind);

// Number of display units of a kind (0 for utNone).
int UnitCount(TUnitsType kind);

// The index limited to the kind's list; utNone returns it unchanged.
int ClampUnitIndex(TUnitsType kind, int index);

// Label (UTF-8) and format of a unit: "" and "%0.1f" for utNone. An index
// outside the list is clamped.
std::string UnitLabel(TUnitsType kind, int index);
std::string UnitFormat(TUnitsType kind, int index);
std::string UnitIdentifier(TUnitsType kind, int index);  // "" for utNone
// How many of the unit make one of the kind's first unit; 1 for utNone.
double UnitFactor(TUnitsType kind, int index);
// Offset of the unit against the kind's first unit: non-zero for utTemperature only.
double UnitOffset(TUnitsType kind, int index);

// Format and label of the unit, and the offset and factor that turn a value in
// the base unit into the unit. For utNone only format and label are written.
void GetUnitInfo(TUnitsType kind, int unitIndex, int baseIndex, std::string& format, std::string& label,
                 double& offset, double& factor);

inline double ToDisplay(double offset, double factor, double x) { return offset + factor * x; }

// A value in the base unit (baseIndex) of a kind, in the unit unitIndex.
double InUnit(TUnitsType kind, int unitIndex, int baseIndex, double value);

// The base units the engine works in: m³/s in the utAirFlowPrim list, Pa in
// the utAirPressDrop list.
inline constexpr int kFlowBaseUnit = 0;
inline constexpr int kPressureBaseUnit = 1;
inline double FromDisplay(double offset, double factor, double y) { return (y - offset) / factor; }

}  // namespace tarvex
