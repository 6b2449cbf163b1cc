#pragma once
// The product information that Regulation (EU) 2024/1834 asks makers to
// publish for a fan (Annex II point 2), from the ecodesign figures of its
// model: the same items, in the same words, on datasheets, in tarvex-cli's
// text and in JSON.
#include <string>
#include <vector>

#include "common/Translate.h"
#include "fan/Ecodesign.h"
#include "selection/Json.h"

namespace tarvex {

struct TProductInformationItem {
  std::string Label;      // "Fan efficiency at BEP"
  std::string Value;      // "62.4 %"; "–" where the figure is not known
  bool Estimated = false; // derived from the estimated electric input
};

// "Product information (EU 2024/1834)".
inline constexpr const char* kProductInformationTitle = TxNoop("Ecodesign", "Product information (EU 2024/1834)");

// The items, in the regulation's order, ending with the minimum efficiency.
std::vector<TProductInformationItem> ProductInformation(const TEcodesign& eco);

// "Product information (EU 2024/1834)<TAB>..." lines, one an item, for text
// outputs: "label<TAB>value<TAB>estimated" (the last field empty otherwise).
std::vector<std::string> ProductInformationLines(const TEcodesign& eco);

// The object "product_information" of the ecodesign JSON: numbers in base
// units; "estimated_fields" names the estimated ones.
void WriteProductInformation(TJsonWriter& json, const TEcodesign& eco);

}  // namespace tarvex
