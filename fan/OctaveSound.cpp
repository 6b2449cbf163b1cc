/*
 * Derives octave-band sound power from one A-weighted catalogue figure. A spectrum shape, either
 * supplied or built by the VDI 2081-1 Strouhal formula, is shifted so that its A-weighted energy
 * sum equals that figure. The unweighted sum and a pressure level at a distance are then read from
 * it. A table maps each directivity to a command-line name and a translatable label. The two
 * lookups by value fall back to the hemisphere for an unlisted value, and the lookup by name gives
 * none.
 */
#include "fan/OctaveSound.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string_view>

#include "common/Translate.h"
#include "fan/SettingRanges.h"

namespace tarvex {

namespace {

// The constant c3 of the VDI 2081-1 shape by kind (KindNames order: None,
// FCC, BCC, Prop, Axial, Radial, Mixed): where the spectrum peaks against the
// blade passing.
double ShapeConstant(std::uint8_t kind) {
  // Any other kind value, including values beyond the seven listed, takes 0.4 by the default
  // branch.
  switch (kind) {
    case 1:  // FCC
      return 0.15;
    case 3:  // Prop
    case 4:  // Axial
      return -0.6;
    default:  // None, BCC, Radial, Mixed
      return 0.4;
  }
}

double EnergySum(const TOctaveBands& bands, const TOctaveBands& weights) {
  double sum = 0;
  // Band energies are summed, not decibels: two bands of 80 dB give about 83 dB. An all-zero
  // weights array yields the unweighted sum.
  for (std::size_t i = 0; i < bands.size(); ++i) sum += std::pow(10.0, (bands[i] + weights[i]) / 10);
  return 10 * std::log10(sum);
}

struct TDirectivityName {
  TDirectivity Directivity;
  const char* Name;
  const char* Text;
};

constexpr TDirectivityName kDirectivityNames[] = {
    {TDirectivity::FreeField, "free-field", TxNoop("Sound", "free field (Q = 1)")},
    {TDirectivity::Hemisphere, "hemisphere", TxNoop("Sound", "hemisphere (Q = 2)")},
    {TDirectivity::Edge, "edge", TxNoop("Sound", "edge (Q = 4)")},
    {TDirectivity::Corner, "corner", TxNoop("Sound", "corner (Q = 8)")},
};

}  // namespace

TOctaveBands EstimatedSpectrumShape(std::uint8_t kind, double speed) {
  const double c3 = ShapeConstant(kind);
  TOctaveBands shape{};
  for (std::size_t i = 0; i < shape.size(); ++i) {
    // For example, at 1000 Hz and 1500 rpm St = 60·1000/(π·1500) ≈ 12.7 and log10 St ≈ 1.10. With
    // c3 = 0.4 this gives x ≈ 1.50 and a band value of about −16.3 dB.
    const double strouhal = 60 * OctaveBandFrequencies[i] / (std::numbers::pi * speed);
    const double x = std::log10(strouhal) + c3;
    shape[i] = -5 - 5 * x * x;
  }
  return shape;
}

TOctaveBands OctaveBandLevels(double lwa, const TOctaveBands& shape) {
  // This is where the shape's own A-weighted sum lies. Subtracting it and adding lwa shifts every
  // band by the same amount, so the relative shape is kept and the result sums to lwa.
  const double placed = AWeightedSum(shape);
  TOctaveBands bands{};
  for (std::size_t i = 0; i < bands.size(); ++i) bands[i] = lwa - placed + shape[i];
  return bands;
}

double AWeightedSum(const TOctaveBands& bands) { return EnergySum(bands, OctaveAWeighting); }

double UnweightedSum(const TOctaveBands& bands) { return EnergySum(bands, TOctaveBands{}); }

double SoundPressureLevel(double lwa, double distance, TDirectivity directivity) {
  // The enum's values are the Q factors, so the cast gives Q directly. At the default 1.5 m and Q
  // = 2 the term is 10·log10(2/(4π·2.25)) ≈ −11.5 dB.
  const double q = static_cast<double>(directivity);
  return lwa + 10 * std::log10(q / (4 * std::numbers::pi * distance * distance));
}

void CheckSoundOptions(const TSoundOptions& options) {
  CheckInRange(options.Distance, kSoundDistanceRange, "Sound distance (m)");
}

std::optional<TOctaveSound> OctaveSound(double lwa, double speed, std::uint8_t kind,
                                        const std::optional<TOctaveBands>& modelSpectrum,
                                        const TSoundOptions& options) {
  // The negated comparison also rejects a NaN speed. The distance is not checked here.
  if (!(speed > 0) || !std::isfinite(speed) || !std::isfinite(lwa)) return std::nullopt;
  TOctaveSound sound;
  sound.Estimated = !modelSpectrum;
  // A model's spectrum is used only as a shape: its absolute level is discarded and replaced by
  // lwa.
  sound.Bands = OctaveBandLevels(lwa, modelSpectrum ? *modelSpectrum : EstimatedSpectrumShape(kind, speed));
  sound.LwA = lwa;
  sound.Lw = UnweightedSum(sound.Bands);
  sound.LpA = SoundPressureLevel(lwa, options.Distance, options.Directivity);
  return sound;
}

const char* DirectivityName(TDirectivity directivity) {
  for (const auto& entry : kDirectivityNames)
    if (entry.Directivity == directivity) return entry.Name;
  // An unlisted enum value falls back to the hemisphere name, the same as the default directivity
  // of TSoundOptions.
  return "hemisphere";
}

std::optional<TDirectivity> DirectivityFromName(const char* name) {
  for (const auto& entry : kDirectivityNames)
    if (std::string_view(entry.Name) == name) return entry.Directivity;
  return std::nullopt;
}

const char* DirectivityText(TDirectivity directivity) {
  for (const auto& entry : kDirectivityNames)
    if (entry.Directivity == directivity) return entry.Text;
  return TxNoop("Sound", "hemisphere (Q = 2)");
}

}  // namespace tarvex
