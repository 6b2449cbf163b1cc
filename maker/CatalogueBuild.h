#pragma once
// A catalogue built from rig test points: each model's points carried by the
// fan laws to its reference speed and the catalogue's density, and written as
// a catalogue the ordinary reader reads.
#include <optional>
#include <string>
#include <vector>

#include "fan/FanTypes.h"
#include "maker/RigPoints.h"

namespace tarvex {

// A point carried from its speed and air to another by the fan laws: flow ∝
// n, pressure ∝ n²·ρ, power ∝ n³·ρ, sound + 50·log10 of the speed ratio.
TRigPoint CarryPoint(const TRigPoint& point, double speed, double density);

// The static pressure of a point of a model (from total pressure less the
// outlet's dynamic pressure at the point's own air, when the file gives total).
double StaticPressureOf(const TRigPoint& point, const TRigModel& model, bool totalPressure);

// The A-weighted total of eight octave bands, dB.
double AWeightedTotal(const std::array<double, 8>& bands);

// A model's catalogue data from its test points: carried to its reference
// speed (the file's, else its highest test speed) and density, in order of
// flow, points whose carried flows coincide averaged; nominal flow at the
// point of best static efficiency; the spectrum the mean shape of the bands.
TFanModel BuildModel(const TRigModel& model, const std::vector<TRigPoint>& points, bool totalPressure,
                     double density);
TFanModel BuildModel(const TRigModel& model, bool totalPressure, double density);

// The catalogue's header: maker, kind (index into KindNames), drive and density.
struct TBuildHeader {
  std::string Maker;
  std::string Description;
  std::uint8_t Kind = 0;
  std::optional<TDrive> Drive;
  double Density = 1.2;
};

// The text of a catalogue of the models.
std::string CatalogueText(const TBuildHeader& header, const std::vector<TFanModel>& models);

}  // namespace tarvex
