#include "selection/ProductInformation.h"

#include "common/Format.h"
#include "fan/FanTypes.h"
#include "selection/ReadingNumbers.h"

namespace tarvex {

namespace {

constexpr const char* kNotKnown = "–";

std::string Figure(const std::optional<double>& value, const char* format, const char* unit) {
  return value ? Format(format, *value) + unit : kNotKnown;
}

// Volume flow as the regulation writes it: m³/h, or m³/s with two decimals
// from 0.5 m³/s.
std::string FlowText(const std::optional<double>& flow) {
  if (!flow) return kNotKnown;
  return *flow >= 0.5 ? Format("%0.2f m³/s", *flow) : Format("%0.0f m³/h", *flow * 3600);
}

}  // namespace

std::vector<TProductInformationItem> ProductInformation(const TEcodesign& eco) {
  const bool isStatic = StaticCategory(eco.Category);
  const char* pressureLabel = isStatic ? "Static pressure at BEP" : "Total pressure at BEP";
  return {
      {"Fan type", EcodesignFanType(eco.Kind), false},
      {"Fan efficiency at BEP", Figure(eco.Efficiency, "%0.1f", " %"), true},
      {"Variable speed drive", eco.VsdAssumed ? "assumed" : "not assumed", false},
      {"Measurement category", CategoryName(eco.Category), false},
      {"Efficiency category", isStatic ? "static" : "total", false},
      {"Efficiency grade N", Figure(eco.Grade, "%g", ""), false},
      {"Electric input Pe at BEP", Figure(eco.ElectricInput, "%0.3f", " kW"), true},
      {"Volume flow at BEP", FlowText(eco.Flow), false},
      {pressureLabel, Figure(eco.Pressure, "%0.0f", " Pa"), false},
      {"Inherent speed at BEP", Figure(eco.Speed, "%0.0f", " rpm"), false},
      {"Minimum efficiency", Figure(eco.Target, "%0.1f", " %"), true},
      {"Manufacturer", eco.Maker.empty() ? kNotKnown : eco.Maker, false},
      {"Model", eco.Model.empty() ? kNotKnown : eco.Model, false},
  };
}

std::vector<std::string> ProductInformationLines(const TEcodesign& eco) {
  std::vector<std::string> lines;
  for (const auto& item : ProductInformation(eco))
    lines.push_back(item.Label + "\t" + item.Value + "\t" + (item.Estimated ? "estimated" : ""));
  return lines;
}

void WriteProductInformation(TJsonWriter& json, const TEcodesign& eco) {
  const bool isStatic = StaticCategory(eco.Category);
  json.Key("product_information").BeginObject()
      .Field("source", kEcodesignSource)
      .Field("fan_type", EcodesignFanType(eco.Kind))
      .Field("efficiency", eco.Efficiency)
      .Field("vsd_assumed", eco.VsdAssumed)
      .Field("measurement_category", CategoryName(eco.Category))
      .Field("efficiency_category", isStatic ? "static" : "total")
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
