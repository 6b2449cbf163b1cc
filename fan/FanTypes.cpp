/*
 * Gives the translated text of a status code and the outlet area of a model.
 */
#include "fan/FanTypes.h"

namespace tarvex {

std::string StatusText(int status) {
  // A code outside the table reads as the "Data error" text.
  if (status < 0 || status >= static_cast<int>(StatusTexts.size())) return Tx("Status", StatusTexts[fsDataError]);
  return Tx("Status", StatusTexts[static_cast<std::size_t>(status)]);
}

double OutletArea(const TFanModel& model) {
  constexpr double kQuarterPi = 0.7853981633974483;
  const double a = model.OutletA, b = model.OutletB;
  // Both dimensions set means a rectangular outlet; one alone is taken as a round outlet's
  // diameter.
  if (a != 0 && b != 0) return a * b;
  if (a != 0) return kQuarterPi * a * a;
  if (b != 0) return kQuarterPi * b * b;
  return 0;
}

}  // namespace tarvex
