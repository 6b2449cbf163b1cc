#pragma once
// The data of a fan catalogue: its header, one loaded model, status codes.
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Translate.h"
#include "fan/ReferenceCurve.h"

namespace tarvex {

inline constexpr std::array<const char*, 7> KindNames = {"None", "FCC", "BCC", "Prop", "Axial", "Radial", "Mixed"};

// Status codes of a fan object; each indexes its text in StatusTexts.
enum TFanStatus : int {
  fsReady = 0,
  fsNotLoaded = 1,
  fsFileNotFound = 2,
  fsFileReadError = 3,
  fsVolumeRangeError = 4,
  fsDataError = 5,
  fsSpeedRangeError = 6,
  fsModelNotFound = 7,
};

inline constexpr std::array<const char*, 8> StatusTexts = {
    TxNoop("Status", "Ready"),              TxNoop("Status", "Data file not loaded"),
    TxNoop("Status", "File not found"),     TxNoop("Status", "File read error"),
    TxNoop("Status", "Volume range error"), TxNoop("Status", "Data error"),
    TxNoop("Status", "Speed range error"),  TxNoop("Status", "Fan model not found")};

// The text of a status code, translated; codes outside the table read as "Data error".
std::string StatusText(int status);

// How a motor drives the fan: on its shaft, or through a belt.
enum class TDrive { Direct, Belt };

struct TFanHeader {
  std::string Maker;
  std::string Range;
  std::string Description;
  std::string Version;
  double Density = 0;      // kg/m³
  std::uint8_t Kind = 0;   // index into KindNames
  std::optional<TDrive> Drive;  // the Drive key, for every model without its own
};

struct TFanModel {
  std::string ModelName;
  double Diameter = 0;     // m
  std::int32_t RefSpeed = 0;
  std::int32_t MinSpeed = 0;
  std::int32_t MaxSpeed = 0;
  double OutletB = 0;      // m
  double OutletA = 0;      // m
  double NominalFlow = 0;  // m³/s at RefSpeed
  std::int32_t PointCount = 0;
  std::vector<double> Qa;  // m³/s, increasing
  std::vector<double> Ps;  // Pa
  std::vector<double> Pw;  // kW
  std::vector<double> Lw;  // dB
  bool HasSpeeds = false;
  std::vector<std::int32_t> Speeds;  // rpm
  // Optional keys of a model section: its drive, and the shape of its sound
  // spectrum in the eight octave bands 63 Hz..8 kHz (dB, any reference).
  std::optional<TDrive> Drive;
  std::optional<std::array<double, 8>> Spectrum;
};

// The duty flows, m³/s, outside of which a model answers no duty at any
// pressure: from Low to High, wider than TDutyReach's own test, so that a
// sweep over many models rules most of them out from a small table.
struct TFlowWindow {
  double Low = -std::numeric_limits<double>::infinity();
  double High = std::numeric_limits<double>::infinity();
  bool Excludes(double flow) const { return flow > 0 && (flow < Low || flow > High); }
};

// What a model's speeds can reach, read from its load once: the speed solve
// of a duty can end Ready on the model only where MayAnswer says so. The
// pressure is the duty's as the solve takes it, in the catalogue's air.
struct TDutyReach {
  bool Known = false;    // false: nothing is known of the model, any duty may be answered
  bool Answers = false;  // false: its load ended in a fault status, no duty is answered
  double RefSpeed = 0;   // rpm
  double Slowest = 0;    // rpm, the lowest speed the solve accepts
  double Fastest = 0;    // rpm, the highest
  std::optional<std::pair<double, double>> Flows;  // m³/s, the data's flows widened as the solve widens them
  std::optional<TPressureRange> Pressures;         // the reference curve's over those flows
  std::optional<TReferenceCurve> Curve;            // none: its flows do not increase, or its fit is beyond a cubic
  bool MayAnswer(double flow, double pressure) const;
  // The flows beyond which MayAnswer is false, whatever the pressure.
  TFlowWindow FlowWindow() const;

 private:
  // Some speed within the limits brings the flow, referred to the reference
  // speed, within the widened flows; the pressure, so referred, between the
  // curve's lowest and highest over them.
  bool FlowReachable(double flow) const;
  // The leeway for the rounding of a flow referred to the reference speed.
  double FlowLeeway(double referred) const;
  bool PressureReachable(double pressure) const;
  // The same, with the curve read only over the flows that the speeds
  // within the limits bring the duty to: there the duty, referred, runs up
  // the parabola pressure·(q/flow)², and the solve's root is where the curve
  // meets it.
  bool CurveReachable(double flow, double pressure) const;
};

// Outlet area in m²: A·B for a rectangular outlet, π/4·A² (or π/4·B²) for a
// round one, 0 when both dimensions are 0.
double OutletArea(const TFanModel& model);

}  // namespace tarvex
