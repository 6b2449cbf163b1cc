#pragma once
// Test points of a fan rig as a maker writes them to CSV, one point a row: the
// model, its speed, the air, flow, pressure, power and optionally sound, and
// each model's speed range and outlet. Read whole or not at all: the first
// field that cannot be read raises ERigInputError naming its row and column.
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

// A field of the rig file that cannot be read: "row 5, column density: ...".
class ERigInputError : public std::runtime_error {
 public:
  ERigInputError(std::size_t row, const std::string& column, const std::string& text);
  std::size_t Row;     // 1 for the header line
  std::string Column;  // the column's name as the header writes it; empty for the whole row
};

// One measured point, as measured: at its own speed and air.
struct TRigPoint {
  std::size_t Row = 0;      // where it stands in the file
  double Speed = 0;         // rpm
  double Density = 0;       // kg/m³
  double Flow = 0;          // m³/s
  double Pressure = 0;      // Pa, static or total as the file's pressure column says
  double ShaftPower = 0;    // kW
  std::optional<double> SoundPower;               // dB(A), LwA
  std::optional<std::array<double, 8>> Bands;     // dB, 63 Hz..8 kHz
};

// What a file says of a model beyond its points.
struct TRigModel {
  std::string Name;
  std::optional<double> RefSpeed;  // rpm; none: the highest speed of its points
  std::optional<double> MinSpeed;  // rpm
  std::optional<double> MaxSpeed;  // rpm
  double OutletA = 0;              // mm
  double OutletB = 0;              // mm; 0 for a round outlet
  std::optional<double> Diameter;  // mm; none: OutletA
  std::vector<TRigPoint> Points;
};

struct TRigData {
  bool TotalPressure = false;  // the pressure column holds total pressure
  std::vector<TRigModel> Models;  // in the order they first appear
};

// The rows of a CSV text (comma, semicolon or tab separated; see ReadCsv).
// The header names the columns, in any order and letter case; a number
// column may give its unit in brackets after its name, which must then be
// its own: model; speed (rpm); density (kg/m³), or temperature (°C) and
// barometer (Pa); flow (m³/s); static_pressure or total_pressure (Pa);
// shaft_power (kW), or electric_power (kW) and motor_efficiency (%); lwa and
// lw63..lw8000 (dB); and, on any row of a model, ref_speed, min_speed,
// max_speed (rpm), outlet_a, outlet_b, diameter (mm).
TRigData ReadRigCsv(std::string_view text);

// The density of humid-free air, kg/m³, at a temperature (°C) and barometric
// pressure (Pa): p / (R·T) with R = 287.05 J/(kg·K).
double DryAirDensity(double temperature, double barometricPressure);

}  // namespace tarvex
