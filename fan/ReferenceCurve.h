#pragma once
// A model's static pressure at its reference speed against the flow, as the
// speed solve reads it: its fitted polynomial, or straight lines between its
// points (and on from the end ones). A copy of the load's own numbers, so it
// serves without the model being loaded; a polynomial is held in place, so
// that a table of curves is read without a jump to the heap.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace tarvex {

// The lowest and highest of a model's reference static pressure over a span
// of flows, Pa.
struct TPressureRange {
  double Min = 0;
  double Max = 0;
};

class TReferenceCurve {
 public:
  // The fitted polynomial, lowest power first; none beyond a cubic.
  static std::optional<TReferenceCurve> Fitted(const std::vector<double>& coeffs);
  // Straight between the first n points, whose flows increase.
  static TReferenceCurve Through(const std::vector<double>& flows, const std::vector<double>& pressures,
                                 std::size_t n);

  // The pressure at a flow, computed as the loaded fan computes it.
  double PressureAt(double flow) const;
  // The lowest and highest pressure over the flows low..high: at the ends,
  // at the points and where the polynomial's slope is zero. None when no
  // flow of them lies in low..high or a pressure is not finite.
  std::optional<TPressureRange> PressureRange(double low, double high) const;

 private:
  bool polynomial_ = false;
  std::array<double, 4> coeffs_{};
  std::size_t coeffCount_ = 0;
  std::array<double, 2> turns_{};  // m³/s, where the polynomial's slope is zero
  std::size_t turnCount_ = 0;
  std::vector<double> flows_;      // m³/s, the points', increasing
  std::vector<double> pressures_;  // Pa
};

}  // namespace tarvex
