/*
 * Builds the product-information items for one TEcodesign and writes them three ways: as label,
 * value and estimated items; as tab-separated text lines made from those items; and as a JSON
 * object written straight from the raw figures. The items and the lines come from one list in
 * ProductInformation, so they always match. The JSON writer repeats the field list on its own, so
 * an item added to one list must also be added to the other.
 */
#include "selection/ProductInformation.h"

#include "common/Format.h"
#include "common/Translate.h"
#include "fan/FanTypes.h"
#include "selection/ReadingNumbers.h"

namespace tarvex {

namespace {

// The dash written for any figure that is not known, and also for an empty maker or model name.
constexpr const char* kNotKnown = "–";

// Appends the unit exactly as given, so the unit must carry its own leading space: 62.4 with
// "%0.1f" and " %" gives "62.4 %". The grade uses "%g" with no unit.
std::string Figure(const std::optional<double>& value, const char* format, const char* unit) {
  return value ? Format(format, *value) + unit : kNotKnown;
}

// Volume flow as the regulation writes it: m³/h, or m³/s with two decimals
// from 0.5 m³/s.
std::string FlowText(const std::optional<double>& flow) {
  // The flow is held in m³/s. Below 0.5 it is scaled by 3600, so 0.25 gives "900 m³/h" and 0.5
  // gives "0.50 m³/s".
  if (!flow) return kNotKnown;
  return *flow >= 0.5 ? Format("%0.2f m³/s", *flow) : Format("%0.0f m³/h", *flow * 3600);
}

}  // namespace

// The list's order is the order in which the items are shown. Efficiency, electric input and
// minimum efficiency are flagged as estimated, the same three keys that WriteProductInformation
// lists in estimated_fields.
std::vector<TProductInformationItem> ProductInformation(const TEcodesign& eco) {
  const bool isStatic = StaticCategory(eco.Category);
  // The pressure label follows the same static or total split as the efficiency category item
  // below it.
  const std::string pressureLabel =
      isStatic ? Tx("Ecodesign", "Static pressure at BEP") : Tx("Ecodesign", "Total pressure at BEP");
  return {
      {Tx("Ecodesign", "Fan type"), Tx("Ecodesign", EcodesignFanType(eco.Kind)), false},
      {Tx("Ecodesign", "Fan efficiency at BEP"), Figure(eco.Efficiency, "%0.1f", " %"), true},
      {Tx("Ecodesign", "Variable speed drive"),
       eco.VsdAssumed ? Tx("Ecodesign", "assumed") : Tx("Ecodesign", "not assumed"), false},
      {Tx("Ecodesign", "Measurement category"), CategoryName(eco.Category), false},
      {Tx("Ecodesign", "Efficiency category"), isStatic ? Tx("Ecodesign", "static") : Tx("Ecodesign", "total"), false},
      {Tx("Ecodesign", "Efficiency grade N"), Figure(eco.Grade, "%g", ""), false},
      {Tx("Ecodesign", "Electric input Pe at BEP"), Figure(eco.ElectricInput, "%0.3f", " kW"), true},
      {Tx("Ecodesign", "Volume flow at BEP"), FlowText(eco.Flow), false},
      {pressureLabel, Figure(eco.Pressure, "%0.0f", " Pa"), false},
      {Tx("Ecodesign", "Inherent speed at BEP"), Figure(eco.Speed, "%0.0f", " rpm"), false},
      {Tx("Ecodesign", "Minimum efficiency"), Figure(eco.Target, "%0.1f", " %"), true},
      {Tx("Ecodesign", "Manufacturer"), eco.Maker.empty() ? kNotKnown : eco.Maker, false},
      {Tx("Ecodesign", "Model"), eco.Model.empty() ? kNotKnown : eco.Model, false},
  };
}

// Every line has three tab-separated fields, and the last is empty when the figure is not
// estimated: "label<TAB>value<TAB>".
std::vector<std::string> ProductInformationLines(const TEcodesign& eco) {
  std::vector<std::string> lines;
  for (const auto& item : ProductInformation(eco))
    lines.push_back(item.Label + "\t" + item.Value + "\t" + (item.Estimated ? "estimated" : ""));
  return lines;
}

// The numbers go to the writer unformatted, with no unit and no dash; an absent figure reaches it
// as an empty optional. Estimated figures are named once in estimated_fields rather than flagged
// field by field.
void WriteProductInformation(TJsonWriter& json, const TEcodesign& eco) {
  const bool isStatic = StaticCategory(eco.Category);
  json.Key("product_information")
      .BeginObject()
      .Field("source", kEcodesignSource)
      .Field("fan_type", EcodesignFanType(eco.Kind))
      .Field("efficiency", eco.Efficiency)
      .Field("vsd_assumed", eco.VsdAssumed)
      .Field("measurement_category", CategoryName(eco.Category))
      .Field("efficiency_category", isStatic ? Tx("Ecodesign", "static") : Tx("Ecodesign", "total"))
      .Field("grade", eco.Grade)
      .Field("electric_input_kw", eco.ElectricInput)
      .Field("flow", eco.Flow)
      .Field("pressure", eco.Pressure)
      .Field("speed", eco.Speed)
      .Field("minimum_efficiency", eco.Target)
      .Field("manufacturer", eco.Maker)
      .Field("model", eco.Model)
      .Array("estimated_fields", std::vector<const char*>{"efficiency", "electric_input_kw", "minimum_efficiency"})
      .EndObject();
}

}  // namespace tarvex
