#pragma once
// Sound power of a fan in the eight octave bands from 63 Hz to 8 kHz, and the
// sound pressure level it gives at a distance. The catalogue gives one figure,
// read as the A-weighted sound power LwA; the bands share it out by a spectrum
// shape: the model's own (its Spectrum key) or the estimate of VDI 2081-1 for
// the kind of fan. The A-weighted sum of the bands is LwA exactly.
#include <array>
#include <cstdint>
#include <optional>

namespace tarvex {

using TOctaveBands = std::array<double, 8>;

// Centre frequencies, Hz.
inline constexpr TOctaveBands OctaveBandFrequencies = {63, 125, 250, 500, 1000, 2000, 4000, 8000};
// A-weighting of the bands, dB (IEC 61672-1).
inline constexpr TOctaveBands OctaveAWeighting = {-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1};

// The directivity factor Q of a source: radiating into the full sphere, a
// half space (on a floor), a quarter (at an edge), an eighth (in a corner).
enum class TDirectivity { FreeField = 1, Hemisphere = 2, Edge = 4, Corner = 8 };

// The spectrum shape of VDI 2081-1 for a fan kind (index into KindNames) at a
// speed in rpm: ΔL = −5 − 5·(log10 St + c3)², St = 60·f / (π·n), c3 = 0.4 for
// BCC, Radial, Mixed and None, 0.15 for FCC, −0.6 for Axial and Prop. The
// speed must be positive.
TOctaveBands EstimatedSpectrumShape(std::uint8_t kind, double speed);

// Band levels Lw_i = LwA − S + ΔL_i with S = 10·log10 Σ 10^((ΔL_i + A_i)/10):
// the shape placed so that its A-weighted sum is lwa.
TOctaveBands OctaveBandLevels(double lwa, const TOctaveBands& shape);

// 10·log10 Σ 10^((Lw_i + A_i)/10), and the same without the weighting.
double AWeightedSum(const TOctaveBands& bands);
double UnweightedSum(const TOctaveBands& bands);

// LpA = LwA + 10·log10(Q / (4·π·r²)), r in m (positive).
double SoundPressureLevel(double lwa, double distance, TDirectivity directivity);

// Where the sound pressure level is given: the distance from the fan (m) and
// the directivity.
struct TSoundOptions {
  double Distance = 1.5;
  TDirectivity Directivity = TDirectivity::Hemisphere;
  bool operator==(const TSoundOptions&) const = default;
};

// Throws std::invalid_argument for a distance that is not a positive number.
void CheckSoundOptions(const TSoundOptions& options);

// The sound of an operating point.
struct TOctaveSound {
  TOctaveBands Bands{};     // unweighted sound power per band, dB
  double LwA = 0;           // A-weighted sum, the catalogue's figure, dB(A)
  double Lw = 0;            // unweighted sum of the bands, dB
  double LpA = 0;           // sound pressure at the options' distance, dB(A)
  bool Estimated = false;   // the shape is the estimate for the kind, not the model's own
};

// The sound of a point whose A-weighted sound power is lwa at speed rpm: by
// the model's spectrum when it has one, else the estimate for its kind. None
// without a positive speed or with an lwa that is not a number.
std::optional<TOctaveSound> OctaveSound(double lwa, double speed, std::uint8_t kind,
                                        const std::optional<TOctaveBands>& modelSpectrum,
                                        const TSoundOptions& options);

// The names the command line and the project file use: "free-field",
// "hemisphere", "edge", "corner"; and the words our outputs show.
const char* DirectivityName(TDirectivity directivity);
std::optional<TDirectivity> DirectivityFromName(const char* name);
const char* DirectivityText(TDirectivity directivity);

}  // namespace tarvex
