#pragma once
// The colours and markers that tell the curves of a chart apart.
#include <cstddef>

#include "pdf/PdfChart.h"

namespace tarvex {

inline TPdfColour CurveColour(std::size_t index) {
  constexpr TPdfColour kColours[] = {{0.12, 0.35, 0.70}, {0.80, 0.15, 0.10}, {0.10, 0.55, 0.20},
                                     {0.90, 0.50, 0.00}, {0.50, 0.20, 0.60}, {0.00, 0.55, 0.55}};
  return kColours[index % std::size(kColours)];
}

inline TPdfMarker CurveMarker(std::size_t index) {
  constexpr TPdfMarker kMarkers[] = {TPdfMarker::Circle, TPdfMarker::Square, TPdfMarker::Triangle,
                                     TPdfMarker::Diamond, TPdfMarker::Cross};
  return kMarkers[index % std::size(kMarkers)];
}

}  // namespace tarvex
