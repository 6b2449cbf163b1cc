#pragma once
// catalogue build --review: a model's test points by speed over the built
// model's curves carried to each test speed, the fit's R² and the points'
// deviations, on a page of their own (the table running on where it must).
#include <string>
#include <vector>

#include "cli/MakerPdf.h"
#include "fan/Fan.h"
#include "maker/RigChecks.h"

namespace tarvex {

// fan holds the model as the catalogue built from model's points reads back.
void AddReviewPages(TMakerPdf& pdf, const TRigModel& model, const TFan& fan, bool totalPressure,
                    const std::vector<TPointDeviation>& deviations, const TRigTolerances& tolerances);

}  // namespace tarvex
