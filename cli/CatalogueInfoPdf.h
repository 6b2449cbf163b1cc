#pragma once
// catalogue info --pdf: a model's product information and part-load
// information as a maker puts them on its website.
#include "cli/MakerPdf.h"
#include "cli/ModelInformation.h"

namespace tarvex {

void AddInformationPages(TMakerPdf& pdf, const TModelInformation& info);

}  // namespace tarvex
