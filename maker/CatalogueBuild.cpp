/*
 * Turns rig test points into catalogue models and writes them as catalogue text. BuildModel
 * converts each point to static pressure with StaticPressureOf and carries it with CarryPoint to
 * one reference speed and the catalogue density. It then sorts the points by flow, averages points
 * whose flows nearly coincide, and takes the nominal flow at the best static efficiency.
 * CatalogueText writes a header section, then one section per model, each number in nine
 * significant digits through Number and List. AWeightedTotal gives a point's sound level when it
 * has only bands, and the reference for the spectrum's shape.
 */
#include "maker/CatalogueBuild.h"

#include <algorithm>
#include <cmath>

#include "common/Format.h"
#include "fan/MotorData.h"

namespace tarvex {

namespace {

// A-weighting of the octave bands 63 Hz..8 kHz (IEC 61672), dB.
constexpr std::array<double, 8> kAWeighting = {-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1};

// Carried flows this close are one point measured twice; flows further
// apart stay apart in the nine digits a catalogue number is written with.
constexpr double kSameFlow = 1e-7;

std::string Number(double value) { return Format("%.9g", value); }

std::string List(const std::vector<double>& values) {
  std::string text;
  // No comma goes before the first value; an empty vector gives an empty text.
  for (double value : values) text += (text.empty() ? "" : ",") + Number(value);
  return text;
}

// The sound power of a point, LwA: as given, or the A-weighted total of its bands.
std::optional<double> SoundOf(const TRigPoint& point) {
  // A given SoundPower wins over the bands when a point has both.
  if (point.SoundPower) return point.SoundPower;
  if (point.Bands) return AWeightedTotal(*point.Bands);
  return std::nullopt;
}

}  // namespace

TRigPoint CarryPoint(const TRigPoint& point, double speed, double density) {
  // Both ratios are new over old: 1450 to 2900 rpm gives a ratio of 2, so at the same air the flow
  // doubles, the pressure grows ×4 and the power ×8.
  const double ratio = speed / point.Speed, air = density / point.Density;
  TRigPoint carried = point;
  carried.Speed = speed;
  carried.Density = density;
  carried.Flow = point.Flow * ratio;
  carried.Pressure = point.Pressure * ratio * ratio * air;
  carried.ShaftPower = point.ShaftPower * ratio * ratio * ratio * air;
  // Only the speed ratio moves the sound, not the density: a doubling adds 50·log10(2) ≈ 15.05 dB,
  // and a level that is absent stays absent.
  const double sound = 50 * std::log10(ratio);
  if (carried.SoundPower) *carried.SoundPower += sound;
  if (carried.Bands)
    for (double& band : *carried.Bands) band += sound;
  return carried;
}

double StaticPressureOf(const TRigPoint& point, const TRigModel& model, bool totalPressure) {
  if (!totalPressure) return point.Pressure;
  TFanModel outlet;
  // Outlet sides are in mm in the rig data, hence the ×0.001 to metres for OutletArea.
  outlet.OutletA = model.OutletA * 0.001;
  outlet.OutletB = model.OutletB * 0.001;
  const double velocity = point.Flow / OutletArea(outlet);
  // ½ρv² at the point's own density: 1 m³/s through 0.25 m² is 4 m/s, and at 1.2 kg/m³ that takes
  // 9.6 Pa off.
  return point.Pressure - 0.5 * point.Density * velocity * velocity;
}

double AWeightedTotal(const std::array<double, 8>& bands) {
  double sum = 0;
  // The weighted bands are added as powers, not as dB: eight bands of 80 dB each total about 87.0
  // dB.
  for (std::size_t i = 0; i < bands.size(); ++i) sum += std::pow(10.0, (bands[i] + kAWeighting[i]) / 10);
  return 10 * std::log10(sum);
}

TFanModel BuildModel(const TRigModel& model, const std::vector<TRigPoint>& points, bool totalPressure,
                     double density) {
  double highest = 0;
  for (const TRigPoint& point : points) highest = std::max(highest, point.Speed);
  // The speed is rounded to whole rpm before the points are carried, so the carried points sit
  // exactly at the integer RefSpeed that is written.
  const double refSpeed = std::round(model.RefSpeed.value_or(highest));
  std::vector<TRigPoint> carried;
  for (const TRigPoint& point : points) {
    TRigPoint asStatic = point;
    asStatic.Pressure = StaticPressureOf(point, model, totalPressure);
    carried.push_back(CarryPoint(asStatic, refSpeed, density));
  }
  // stable_sort keeps file order among equal flows, so the sums of each group add up in a fixed
  // order.
  std::stable_sort(carried.begin(), carried.end(), [](const TRigPoint& a, const TRigPoint& b) { return a.Flow < b.Flow; });

  TFanModel built;
  built.ModelName = model.Name;
  built.RefSpeed = static_cast<std::int32_t>(refSpeed);
  built.MinSpeed = static_cast<std::int32_t>(std::round(model.MinSpeed.value_or(refSpeed)));
  built.MaxSpeed = static_cast<std::int32_t>(std::round(model.MaxSpeed.value_or(refSpeed)));
  built.OutletA = model.OutletA * 0.001;
  built.OutletB = model.OutletB * 0.001;
  built.Diameter = model.Diameter.value_or(model.OutletA) * 0.001;
  // Lw is averaged only if every point has a sound level; one missing level makes the whole Lw
  // column zeros.
  const bool withSound = std::all_of(carried.begin(), carried.end(), [](const TRigPoint& p) { return SoundOf(p).has_value(); });
  std::array<double, 8> shape{};
  std::size_t banded = 0;
  // A group takes each next flow within kSameFlow times the group's first flow: 2.0 and 2.0000001
  // join (the gap 1e-7 ≤ 2e-7), but 2.000001 starts a new group.
  for (std::size_t i = 0; i < carried.size();) {
    // The points of one flow, averaged.
    std::size_t end = i + 1;
    while (end < carried.size() && carried[end].Flow - carried[i].Flow <= kSameFlow * carried[i].Flow) ++end;
    const double count = static_cast<double>(end - i);
    double flow = 0, pressure = 0, power = 0, sound = 0;
    for (std::size_t j = i; j < end; ++j) {
      flow += carried[j].Flow / count;
      pressure += carried[j].Pressure / count;
      power += carried[j].ShaftPower / count;
      if (withSound) sound += *SoundOf(carried[j]) / count;
      if (carried[j].Bands) {
        const double total = AWeightedTotal(*carried[j].Bands);
        // Each banded point adds its bands less its own A-weighted total, so the spectrum keeps
        // shape, not level; banded counts points, not groups.
        for (std::size_t band = 0; band < 8; ++band) shape[band] += (*carried[j].Bands)[band] - total;
        ++banded;
      }
    }
    built.Qa.push_back(flow);
    built.Ps.push_back(pressure);
    built.Pw.push_back(power);
    built.Lw.push_back(withSound ? sound : 0);
    i = end;
  }
  built.PointCount = static_cast<std::int32_t>(built.Qa.size());
  if (banded > 0) {
    // The mean shape is rounded to 0.1 dB; with no banded point, Spectrum stays unset.
    for (double& level : shape) level = std::round(10 * level / static_cast<double>(banded)) / 10;
    built.Spectrum = shape;
  }
  // Efficiencies are compared as Qa·Ps/Pw; the strict > keeps the first, lowest-flow point on a
  // tie.
  std::size_t best = 0;
  for (std::size_t i = 1; i < built.Qa.size(); ++i)
    if (built.Qa[i] * built.Ps[i] / built.Pw[i] > built.Qa[best] * built.Ps[best] / built.Pw[best]) best = i;
  built.NominalFlow = built.Qa[best];
  return built;
}

TFanModel BuildModel(const TRigModel& model, bool totalPressure, double density) {
  return BuildModel(model, model.Points, totalPressure, density);
}

std::string CatalogueText(const TBuildHeader& header, const std::vector<TFanModel>& models) {
  // Kind indexes KindNames directly; the Drive line is written only when a drive is set.
  std::string text = "[Catalog]\nMaker=" + header.Maker + "\nDescription=" + header.Description +
                     "\nVersion=1.0\nDensity=" + Number(header.Density) + "\nKind=" + KindNames[header.Kind] + "\n";
  if (header.Drive) text += std::string("Drive=") + DriveName(*header.Drive) + "\n";
  for (const TFanModel& model : models) {
    text += "\n[" + model.ModelName + "]\n";
    // Diameter and outlet sides go back to mm: the diameter is rounded to whole mm, the outlets
    // keep nine digits, and the speeds are written as integers.
    text += Format("Model=%d,%d,%d,%d,%s,%s,%s\n", static_cast<long long>(std::lround(model.Diameter * 1000)),
                   static_cast<long long>(model.RefSpeed), static_cast<long long>(model.MinSpeed),
                   static_cast<long long>(model.MaxSpeed), Number(model.OutletA * 1000), Number(model.OutletB * 1000),
                   Number(model.NominalFlow));
    // The fixed array is copied into a vector so that List can write it.
    if (model.Spectrum) text += "Spectrum=" + List({model.Spectrum->begin(), model.Spectrum->end()}) + "\n";
    text += "Qa=" + List(model.Qa) + "\nPs=" + List(model.Ps) + "\nPw=" + List(model.Pw) + "\nLw=" + List(model.Lw) + "\n";
  }
  return text;
}

}  // namespace tarvex
