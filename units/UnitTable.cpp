/*
 * Holds every unit list as a constexpr array of label, identifier, factor, format and offset, plus
 * a table of kinds, indexed by ordinal, that points each kind at one of those lists. UnitsKindDef
 * is the only accessor. A value in a list's first unit, multiplied by another unit's factor, gives
 * that unit's value, as the figures worked beside each list show. Several kinds share one array,
 * so editing a list changes all of them.
 */
#include "units/UnitTable.h"

#include <array>

namespace tarvex {

namespace {

// Factors are "how many of this unit make one of the kind's first unit",
// derived from exact definitions wherever one exists:
//   foot 0.3048 m, inch 0.0254 m, pound 0.45359237 kg, grain = 1/7000 lb
//   (International Yard and Pound Agreement, 1959; NIST SP 811, App. B);
//   ounce = 1/16 lb; pound-force = lb × 9.80665 m/s²; psi = lbf/inch²;
//   Btu (International Table) 1055.05585262 J and kcal (International Table)
//   4186.8 J (NIST SP 811, App. B.9); so 1 Btu/(lb·°F) = 4.1868 kJ/(kg·K);
//   MBH (MBh) = 1000 Btu/hr (ASHRAE Terminology);
//   mechanical horsepower = 550 ft·lbf/s = 745.69987158 W (NIST SP 811);
//   "ton SI" = metric tonne, 1000 kg (SI Brochure, Table 8);
//   US gallon 3.785411784 L, imperial ("IP") gallon 4.54609 L (NIST SP 811;
//   UK Weights and Measures Act 1985);
//   inch of water 249.08891 Pa, metre of water head 9806.65 Pa (conventional,
//   as the pressure list has them); inch of water per 100 ft uses the same inch;
//   thou (mil) = 0.001 inch; fins per inch/mm/m/ft are fin counts per length;
//   heat of respiration: 1 kJ/(kg·day) = 1000 J / 86400 s per kg = 11.5740741
//   mW/kg (ASHRAE Refrigeration Handbook, commodity storage, reports mW/kg);
//   metabolic rate per person: 1 W = 3.41214163 Btu/hr (IT Btu above).
constexpr std::array kAirFlow{
    TUnitDef{"m³/s", "cms", 1, "%0.3f"},
    TUnitDef{"m³/min", "cmm", 60, "%0.2f"},
    TUnitDef{"m³/hr", "cmh", 3600, "%0.0f"},
    TUnitDef{"l/s", "lpers", 1000, "%0.0f"},
    TUnitDef{"cfm", "ft3permin", 2118.8800032893155, "%0.2f"},
};
// This list is based on l/s, not m³/s. So m³/min is 60/1000 = 0.06 and cfm is the primary cfm
// factor divided by 1000.
constexpr std::array kAirFlowSmall{
    TUnitDef{"l/s", "l/s", 1, "%0.1f"},
    TUnitDef{"m³/min", "m3/min", 0.06, "%0.2f"},
    TUnitDef{"cfm", "cfm", 2.1188800032893154, "%0.3f"},
};
// cfm/ft² per m³/s/m² is 60 / 0.3048 = 196.85, since ft³ over ft² leaves a single foot.
constexpr std::array kAirFlowRate{
    TUnitDef{"m³/s/m²", "cmspersqm", 1, "%0.3f"},
    TUnitDef{"m³/min/m²", "cmmpersqm", 60, "%0.2f"},
    TUnitDef{"m³/hr/m²", "cmhpersqm", 3600, "%0.0f"},
    TUnitDef{"l/s/m²", "lperspersqm", 1000, "%0.1f"},
    TUnitDef{"cfm/ft²", "cfmpersqft", 196.8503937007874, "%0.1f"},
};
// Each factor is 1 kPa in that unit: Psi is 1/6.894757, InchWg is 1000/249.08891 = 4.0146, mHead
// is 1/9.80665 and Atm is 1/101.325.
constexpr std::array kPressure{
    TUnitDef{"kPa", "kPa", 1, "%0.3f"},
    TUnitDef{"Pa", "Pa", 1000, "%0.0f"},
    TUnitDef{"Psi", "Psi", 0.1450376807894691, "%0.4f"},
    TUnitDef{"Bar", "Bar", 0.01, "%0.5f"},
    TUnitDef{"Atm", "Atm", 0.00986923, "%0.5f"},
    TUnitDef{"InchWg", "InchWg", 4.014630759755623, "%0.4f"},
    TUnitDef{"InchHg", "InchHg", 0.295, "%0.4f"},
    TUnitDef{"mHead", "mHead", 0.10197162129779283, "%0.4f"},
};
// Picks kPa, Psi, Bar, Atm, InchHg and mHead from kPressure by position, dropping Pa and InchWg.
// Reordering kPressure silently changes this list.
constexpr std::array kPressureBar{kPressure[0], kPressure[2], kPressure[3], kPressure[4], kPressure[6], kPressure[7]};
// Holds the same units and factors as kLengthBig, but shows them without decimals.
constexpr std::array kAltitude{
    TUnitDef{"m", "metres", 1, "%0.0f"},
    TUnitDef{"ft", "feet", 3.2808398950131235, "%0.0f"},
};
constexpr std::array kLengthBig{
    TUnitDef{"m", "metres", 1, "%0.2f"},
    TUnitDef{"ft", "feet", 3.2808398950131235, "%0.2f"},
};
// Rad/s is 2π/60 and Rev/s is 1/60 of one rpm.
constexpr std::array kAngularSpeed{
    TUnitDef{"rpm", "revpermin", 1, "%0.0f"},
    TUnitDef{"Rad/s", "Radpers", 0.10471975511965978, "%0.3f"},
    TUnitDef{"Rev/s", "revps", 0.016666666666666666, "%0.0f"},
};
// Per m², inch² is 1/0.0254² = 1550.0031 and ft² is 1/0.3048² = 10.7639.
constexpr std::array kArea{
    TUnitDef{"m²", "sqm", 1, "%0.4f"},
    TUnitDef{"cm²", "sqcm", 1e4, "%0.1f"},
    TUnitDef{"mm²", "sqmm", 1e6, "%0.0f"},
    TUnitDef{"inch²", "sqin", 1550.0031000062, "%0.2f"},
    TUnitDef{"ft²", "sqft", 10.763910416709722, "%0.3f"},
};
// This list is based on g/s, so lb/hr is 3.6 kg/hr / 0.45359237 = 7.9366.
constexpr std::array kCondensateRate{
    TUnitDef{"g/s", "gpers", 1, "%0.2f"},
    TUnitDef{"kg/s", "kgpers", 0.001, "%0.5f"},
    TUnitDef{"kg/min", "kgpermin", 0.06, "%0.4f"},
    TUnitDef{"lb/hr", "lbperhr", 7.936641438655593, "%0.2f"},
};
// MBH/°F is 3.4121 MBh per kW divided by 1.8 °F per °C, which gives 1.8956. Btu/h°F is a thousand
// times that.
constexpr std::array kConductance{
    TUnitDef{"kW/°C", "kWperdegC", 1, "%0.3f"},
    TUnitDef{"W/°C", "WperdegC", 1000, "%0.0f"},
    TUnitDef{"MBH/°F", "MBHperdegF", 1.8956342406266344, "%0.3f"},
    TUnitDef{"Btu/h°F", "BtuhperdegF", 1895.6342406266344, "%0.0f"},
};
// 1 Btu/hr·ft°F is 0.29307 W / 0.3048 m × 1.8 = 1.7307 W/m·K, so one kW/m·K is 1000 / 1.7307 =
// 577.79 of them.
constexpr std::array kConductivity{
    TUnitDef{"kW/m·K", "kWpermK", 1, "%0.6f"},
    TUnitDef{"W/m·K", "WpermK", 1000, "%0.4f"},
    TUnitDef{"mW/m·K", "mWpermK", 1e6, "%0.1f"},
    TUnitDef{"Btu/hr·ft°F", "BtuperhrftdegF", 577.7893165429982, "%0.4f"},
};
// lb/ft³ is 0.3048³ / 0.45359237 = 0.062428. mg/L equals g/m³, hence 1000.
constexpr std::array kDensity{
    TUnitDef{"kg/m³", "kgpercubicm", 1, "%0.3f"},
    TUnitDef{"mg/L", "mgperL", 1000, "%0.0f"},
    TUnitDef{"lb/ft³", "lbpercft", 0.06242796057614461, "%0.4f"},
};
// The 1/8" unit counts eighths of an inch, so a metre is 8 × 39.3701 = 314.96 of them.
constexpr std::array kDiameter{
    TUnitDef{"m", "metres", 1, "%0.3f"},
    TUnitDef{"mm", "millimetres", 1000, "%0.0f"},
    TUnitDef{"inch", "inches", 39.37007874015748, "%0.2f"},
    TUnitDef{"1/8\"", "eighths", 314.96062992125984, "%0.0f"},
    TUnitDef{"ft", "feet", 3.2808398950131235, "%0.3f"},
};
// Btu/hr is 3600000 J/hr over 1055.05585262 J, which gives 3412.14 per kW. kcal/hr is 3600000 /
// 4186.8 = 859.85.
constexpr std::array kDuty{
    TUnitDef{"kW", "kW", 1, "%0.3f"},
    TUnitDef{"W", "W", 1000, "%0.0f"},
    TUnitDef{"Btu/hr", "Btuperhr", 3412.1416331279417, "%0.0f"},
    TUnitDef{"MBh", "MBh", 3.4121416331279417, "%0.3f"},
    TUnitDef{"kcal/hr", "kcalperhr", 859.8452278589854, "%0.0f"},
};
// This list is based on W/m². Btu/hr·ft² is 3.41214 / 10.7639 = 0.31700, and kcal/hr·ft² is
// 0.85985 / 10.7639 = 0.07988.
constexpr std::array kDutyRate{
    TUnitDef{"W/m²", "Wpersqm", 1, "%0.1f"},
    TUnitDef{"kW/m²", "kWpersqm", 0.001, "%0.4f"},
    TUnitDef{"Btu/hr·ft²", "Btuperhrsqft", 0.3169983306281505, "%0.2f"},
    TUnitDef{"MBh/ft²", "MBhpersqft", 3.169983306281505e-4, "%0.5f"},
    TUnitDef{"kcal/hr·ft²", "kcalperhrsqft", 0.07988223559759243, "%0.3f"},
};
// kW-hr is 1/3600 of a kJ and uses %g, so its small values keep five significant digits. Btu is
// 1000 / 1055.056 = 0.94782.
constexpr std::array kEnergy{
    TUnitDef{"kJ", "kJ", 1, "%0.2f"},
    TUnitDef{"J", "J", 1000, "%0.0f"},
    TUnitDef{"kW-hr", "kWhr", 2.777777777777778e-4, "%0.5g"},
    TUnitDef{"W-hr", "Whr", 0.2777777777777778, "%0.3f"},
    TUnitDef{"Btu", "Btu", 0.9478171203133172, "%0.2f"},
};
// Btu/lb is 0.45359237 kg / 1.05505585 kJ, which gives 0.42992 per kJ/kg.
constexpr std::array kEnthalpy{
    TUnitDef{"kJ/kg", "kJperkg", 1, "%0.2f"},
    TUnitDef{"Btu/lb", "Btuperlb", 0.4299226139294927, "%0.2f"},
};
// This list is based on fins per inch: 1 fpi is 1/25.4 fin per mm, 39.37 fins per metre and 12
// fins per foot.
constexpr std::array kFinDensity{
    TUnitDef{"fpi", "fpi", 1, "%0.1f"},
    TUnitDef{"fin/mm", "finpermm", 0.03937007874015748, "%0.3f"},
    TUnitDef{"fins/m", "finsperm", 39.37007874015748, "%0.0f"},
    TUnitDef{"fins/ft", "finsperft", 12, "%0.0f"},
};
// Btu/lb/day reuses the enthalpy factor, since the day cancels out.
constexpr std::array kHeatOfRespir{
    TUnitDef{"kJ/kg/day", "kJperkgday", 1, "%0.3f"},
    TUnitDef{"mW/kg", "mWperkg", 11.574074074074074, "%0.2f"},
    TUnitDef{"Btu/lb/day", "Btuperlbday", 0.4299226139294927, "%0.3f"},
};
// 1 Btu/hr·ft²°F is 5.678263 W/m²°C, so the factor is its reciprocal, 0.17611.
constexpr std::array kHeatTransCoeff{
    TUnitDef{"W/m²°C", "WpersqmdegC", 1, "%0.2f"},
    TUnitDef{"Btu/hr·ft²°F", "BtuperhrsqftdegF", 0.17611018368230585, "%0.3f"},
};
// gr/lb is 7000 because a pound holds 7000 grains, and the ratio is mass over mass.
constexpr std::array kHumidity{
    TUnitDef{"kg/kg", "kgperkg", 1, "%0.5f"},
    TUnitDef{"g/kg", "gperkg", 1000, "%0.2f"},
    TUnitDef{"gr/lb", "grperlb", 7000, "%0.1f"},
};
// Shared by the measurement, primary and secondary length kinds.
constexpr std::array kLength{
    TUnitDef{"m", "metres", 1, "%0.3f"},
    TUnitDef{"cm", "centimetres", 100, "%0.2f"},
    TUnitDef{"mm", "millimetres", 1000, "%0.1f"},
    TUnitDef{"inch", "inches", 39.37007874015748, "%0.2f"},
    TUnitDef{"ft", "feet", 3.2808398950131235, "%0.3f"},
};
// This list is based on mm, and 1 mm is 1/0.0254 = 39.37 thou.
constexpr std::array kLengthSmall{
    TUnitDef{"mm", "millimetres", 1, "%0.3f"},
    TUnitDef{"um", "micrometres", 1000, "%0.0f"},
    TUnitDef{"Thou\"", "thou", 39.37007874015748, "%0.1f"},
};
// lb is 1 / 0.45359237 = 2.20462 per kg.
constexpr std::array kMass{
    TUnitDef{"kg", "kg", 1, "%0.2f"},
    TUnitDef{"ton SI", "tonne", 0.001, "%0.5f"},
    TUnitDef{"lb", "lb", 2.2046226218487757, "%0.2f"},
};
// oz is 16 / 453.59237 = 0.035274 per gram.
constexpr std::array kMassSmall{
    TUnitDef{"g", "g", 1, "%0.2f"},
    TUnitDef{"oz", "oz", 0.035273961949580414, "%0.3f"},
};
// lb/min and lb/hr are 2.20462 lb/s times 60 and times 3600. This list is shared by both mass-flow
// kinds.
constexpr std::array kMassFlow{
    TUnitDef{"kg/s", "kgpers", 1, "%0.4f"},
    TUnitDef{"g/s", "gpers", 1000, "%0.1f"},
    TUnitDef{"kg/hr", "kgperhr", 3600, "%0.1f"},
    TUnitDef{"lb/s", "lbpers", 2.2046226218487757, "%0.4f"},
    TUnitDef{"lb/min", "lbpermin", 132.27735731092656, "%0.2f"},
    TUnitDef{"lb/hr", "lbperhr", 7936.6414386555925, "%0.1f"},
};
// lb/ft²s is 2.20462 / 10.7639 = 0.204816, then ×60 and ×3600 for the minute and hour forms.
constexpr std::array kMassFlux{
    TUnitDef{"kg/m²s", "kgpersqms", 1, "%0.3f"},
    TUnitDef{"g/m²s", "gpersqms", 1000, "%0.1f"},
    TUnitDef{"kg/m²hr", "kgpersqmhr", 3600, "%0.0f"},
    TUnitDef{"lb/ft²s", "lbpersqfts", 0.20481614362252168, "%0.4f"},
    TUnitDef{"lb/ft²min", "lbpersqftmin", 12.288968617351301, "%0.2f"},
    TUnitDef{"lb/ft²hr", "lbpersqfthr", 737.3381170410781, "%0.1f"},
};
// Uses the same W to Btu/hr figure as MBh per kW, 3.41214.
constexpr std::array kMetRate{
    TUnitDef{"W/P", "Wperperson", 1, "%0.1f"},
    TUnitDef{"Btu/hr/P", "Btuperhrperson", 3.4121416331279417, "%0.0f"},
};
constexpr std::array kPeopleDensity{
    TUnitDef{"m²/P", "sqmperperson", 1, "%0.2f"},
    TUnitDef{"ft²/P", "sqftperperson", 10.763910416709722, "%0.1f"},
};
// HP is 1000 / 745.69987158 = 1.34102 per kW.
constexpr std::array kPower{
    TUnitDef{"kW", "kW", 1, "%0.3f"},
    TUnitDef{"W", "W", 1000, "%0.0f"},
    TUnitDef{"HP", "HP", 1.341022089595028, "%0.3f"},
};
// 1 Pa/m over 100 ft (30.48 m) is 30.48 Pa, which is 30.48 / 249.08891 = 0.12237 iwg per 100 ft.
// Psi/ft is 0.3048 / 6894.757.
constexpr std::array kPressureRate{
    TUnitDef{"Pa/m", "Paperm", 1, "%0.2f"},
    TUnitDef{"kPa/m", "kPaperm", 0.001, "%0.5f"},
    TUnitDef{"iwg/100'", "iwgper100ft", 0.12236594555735139, "%0.3f"},
    TUnitDef{"Psi/ft", "Psiperft", 4.420750246016777e-05, "%0.4g"},
};
// ratio carries the same factor and format as fraction, so both show a value alike.
constexpr std::array kProportion{
    TUnitDef{"fraction", "fraction", 1, "%0.3f"},
    TUnitDef{"%", "percent", 100, "%0.1f"},
    TUnitDef{"ratio", "ratio", 1, "%0.3f"},
};
// This list is based on per second, so a rate of 1/sec is 60/min and 3600/hr.
constexpr std::array kRate{
    TUnitDef{"/sec", "persec", 1, "%0.4f"},
    TUnitDef{"/min", "permin", 60, "%0.2f"},
    TUnitDef{"/hr", "perhr", 3600, "%0.1f"},
};
// 1 kJ/kg·K is 1 / 4.1868 = 0.238846 Btu/lb°F.
constexpr std::array kSpecificHeat{
    TUnitDef{"kJ/kg·K", "kJperkgK", 1, "%0.3f"},
    TUnitDef{"Btu/lb°F", "BtuperlbdegF", 0.23884589662749595, "%0.4f"},
};
// ft³/lb is 35.3147 × 0.45359237 = 16.0185 per m³/kg.
constexpr std::array kSpecificVol{
    TUnitDef{"m³/kg", "cubicmperkg", 1, "%0.4f"},
    TUnitDef{"ft³/lb", "cftperlb", 16.018463373960138, "%0.3f"},
};
// The factors and offsets fit °F = 1.8 × °C + 32 and K = °C + 273.15. The temperature change kind
// shares this list.
constexpr std::array kTemperature{
    TUnitDef{"°C", "degC", 1, "%0.1f", 0},
    TUnitDef{"°F", "degF", 1.8, "%0.1f", 32},
    TUnitDef{"K", "degK", 1, "%0.2f", 273.15},
};
// Btu/ft²°F per W-hr/m²°C is 3.41214 / 10.7639 / 1.8 = 0.17611, the same figure as the heat
// transfer coefficient.
constexpr std::array kThermalCapacity{
    TUnitDef{"W-hr/m²°C", "WhrpersqmdegC", 1, "%0.3f"},
    TUnitDef{"Btu/ft²°F", "BtupersqftdegF", 0.17611018368230585, "%0.4f"},
};
// The factor 5.678263 is the reciprocal of the heat transfer coefficient factor.
constexpr std::array kThermalResist{
    TUnitDef{"m²°C/W", "sqmdegCperW", 1, "%0.4f"},
    TUnitDef{"ft²·hr·°F/Btu", "sqfthrdegFperBtu", 5.678263341113488, "%0.3f"},
};
// Written as 1.0/60 and 1.0/3600 so the division is done in floating point; 1/60 would be the
// integer 0.
constexpr std::array kTime{
    TUnitDef{"sec", "sec", 1, "%0.1f"},
    TUnitDef{"min", "min", 1.0 / 60, "%0.3f"},
    TUnitDef{"hr", "hr", 1.0 / 3600, "%0.4f"},
};
// fpm is 60 / 0.3048 = 196.85 per m/s.
constexpr std::array kVelocity{
    TUnitDef{"m/s", "mpers", 1, "%0.2f"},
    TUnitDef{"fpm", "fpm", 196.8503937007874, "%0.0f"},
};
// kg/m·s and N·s/m² are the same unit. lbm/ft·s is 0.3048 / 0.45359237 = 0.67197, and lbf·s/ft² is
// 0.3048² / (0.45359237 × 9.80665) = 0.020885.
constexpr std::array kViscosity{
    TUnitDef{"kg/m·s", "kgperms", 1, "%0.4g"},
    TUnitDef{"N·s/m²", "Nspersqm", 1, "%0.4g"},
    TUnitDef{"µPa·s", "microPas", 1e6, "%0.1f"},
    TUnitDef{"cP", "cP", 1000, "%0.4f"},
    TUnitDef{"lbm/ft·s", "lbmperfts", 0.6719689751395068, "%0.4g"},
    TUnitDef{"lbf·s/ft²", "lbfspersqft", 0.020885434233150126, "%0.4g"},
    TUnitDef{"lbf·hr/ft²", "lbfhrpersqft", 5.801509509208368e-06, "%0.4g"},
};
// Per m³, ft³ is 1/0.3048³ = 35.3147 and inch³ is 1/0.0254³ = 61023.7.
constexpr std::array kVolume{
    TUnitDef{"m³", "cubicm", 1, "%0.4f"},
    TUnitDef{"litre", "litre", 1000, "%0.1f"},
    TUnitDef{"cc", "cc", 1e6, "%0.0f"},
    TUnitDef{"ft³", "cft", 35.31466672148859, "%0.3f"},
    TUnitDef{"inch³", "cin", 61023.74409473228, "%0.0f"},
};
// This list is based on the kilolitre. IP Gal is 1000 / 4.54609 = 219.969 and US Gal is 1000 /
// 3.785411784 = 264.172.
constexpr std::array kVolumeFluid{
    TUnitDef{"kl", "kl", 1, "%0.4f"},
    TUnitDef{"litre", "litre", 1000, "%0.1f"},
    TUnitDef{"IP Gal", "IPGal", 219.96924829908778, "%0.2f"},
    TUnitDef{"US Gal", "USGal", 264.1720523581484, "%0.2f"},
};
// This list is based on l/s: m³/hr is 3.6 and usgpm is 60 / 3.785411784 = 15.8503. Its "cmh"
// identifier is what the lookup's "m3/h" alias resolves to.
constexpr std::array kWaterFlow{
    TUnitDef{"l/s", "lpers", 1, "%0.2f"},
    TUnitDef{"l/min", "lpermin", 60, "%0.1f"},
    TUnitDef{"dm³/hr", "cdmperhr", 3600, "%0.0f"},
    TUnitDef{"m³/hr", "cmh", 3.6, "%0.2f"},
    TUnitDef{"m³/s", "cms", 0.001, "%0.5f"},
    TUnitDef{"usgpm", "usgpm", 15.850323141488905, "%0.1f"},
};

// Indexed by the kind's ordinal.
const std::array<TUnitsKindDef, kUnitsTypeCount> kKinds{{
    {"utNone", "None", {}},
    {"utAirFlowPrim", "Air Flow - Primary", kAirFlow},
    {"utAirFlowSec", "Air Flow - Secondary", kAirFlow},
    {"utAirFlowSmall", "Air Flow - Small", kAirFlowSmall},
    {"utAirFlowRate", "Air Flow Rate", kAirFlowRate},
    {"utAirPressDrop", "Air Pressure Drop", kPressure},
    {"utAltitude", "Altitude", kAltitude},
    {"utAngularSpeed", "Angular Speed", kAngularSpeed},
    {"utArea", "Area", kArea},
    {"utCondensateRate", "Condensate Rate", kCondensateRate},
    {"utConductance", "Conductance", kConductance},
    {"utConductivity", "Conductivity", kConductivity},
    {"utDensity", "Density", kDensity},
    {"utDiameter", "Diameter", kDiameter},
    {"utDutyPrim", "Duty - Primary", kDuty},
    {"utDutySec", "Duty - Secondary", kDuty},
    {"utDutyRate", "Duty Rate", kDutyRate},
    {"utEnergy", "Energy", kEnergy},
    {"utEnthalpy", "Enthalpy", kEnthalpy},
    {"utFinDensity", "Fin Density", kFinDensity},
    {"utHeatOfRespir", "Heat of Respiration", kHeatOfRespir},
    {"utHeatTransCoeff", "Heat Transfer Coefficient", kHeatTransCoeff},
    {"utHumidity", "Humidity", kHumidity},
    {"utLengthBig", "Length - Big", kLengthBig},
    {"utLengthMeasure", "Length - Measurement", kLength},
    {"utLengthPrim", "Length - Primary", kLength},
    {"utLengthSec", "Length - Secondary", kLength},
    {"utLengthSmall", "Length - Small", kLengthSmall},
    {"utMass", "Mass", kMass},
    {"utMassSmall", "Mass - Small", kMassSmall},
    {"utMassFlow", "MassFlow", kMassFlow},
    {"utMassFlowGas", "MassFlow - Refrig./Steam", kMassFlow},
    {"utMassFlux", "MassFlux", kMassFlux},
    {"utMetRate", "Metabolic Rate", kMetRate},
    {"utPeopleDensity", "People Density", kPeopleDensity},
    {"utPower", "Power", kPower},
    {"utPressure", "Pressure - Absolute or Gauge", kPressure},
    {"utPressureBar", "Pressure - Barometric", kPressureBar},
    {"utPressureSteam", "Pressure - Steam", kPressure},
    {"utPressureRateGas", "Pressure Rate - Gas", kPressureRate},
    {"utPressureRateLiquid", "Pressure Rate - Liquid", kPressureRate},
    {"utProportion", "Proportion", kProportion},
    {"utRate", "Rate", kRate},
    {"utSpecificHeat", "Specific Heat", kSpecificHeat},
    {"utSpecificVol", "Specific Volume", kSpecificVol},
    {"utTemperature", "Temperature", kTemperature},
    {"utTemperatureChange", "Temperature Change", kTemperature},
    {"utThermalCapacity", "Thermal Capacity", kThermalCapacity},
    {"utThermalResist", "Thermal Resistance", kThermalResist},
    {"utTime", "Time", kTime},
    {"utVelocity", "Velocity", kVelocity},
    {"utViscosity", "Viscosity", kViscosity},
    {"utVolume", "Volume", kVolume},
    {"utVolumeFluid", "Fluid Volume", kVolumeFluid},
    {"utWaterFlow", "Water Flow", kWaterFlow},
    {"utWaterPressDrop", "Water Pressure Drop", kPressure},
}};

}  // namespace

const TUnitsKindDef& UnitsKindDef(TUnitsType kind) {
  // Casting to size_t turns a negative kind into a huge index, so any value outside the table
  // falls back to utNone's empty list.
  return kKinds[static_cast<std::size_t>(kind) < kKinds.size() ? kind : utNone];
}

}  // namespace tarvex
