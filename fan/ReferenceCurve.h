#pragma once
// A model's static pressure at its reference speed against the flow, as the
// speed solve reads it: its fitted polynomial, or straight lines between its
// points (and on from the end ones). A copy of the load's own numbers, so it
// serves without the model being loaded.
#include <optional>
#include <vector>

namespace tarvex {

// The lowest and highest of a model's reference static pressure over a span
// of flows, Pa.
struct TPressureRange {
  double Min = 0;
  double Max = 0;
};

struct TReferenceCurve {
  bool Polynomial = false;
  std::vector<double> Coeffs;     // the polynomial's, lowest power first, at most four
  std::vector<double> Flows;      // m³/s, the points' flows, increasing
  std::vector<double> Pressures;  // Pa, the points' static pressures

  // The pressure at a flow, computed as the loaded fan computes it.
  double PressureAt(double flow) const;
  // The lowest and highest pressure over the flows low..high: at the ends,
  // at the points and where the polynomial's slope is zero. None when no
  // flow of them lies in low..high or a pressure is not finite.
  std::optional<TPressureRange> PressureRange(double low, double high) const;
};

}  // namespace tarvex
