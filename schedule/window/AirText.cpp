/*
 * Converts a row's air between the text of its table cell and a TRowAir: empty text or the
 * catalogue word, a bare density, or site conditions separated by commas. AirCellText writes the
 * forms that ParseAirCellText reads back, and AirDensityText gives the density the row works in.
 * Text that cannot be read throws std::invalid_argument carrying the help text.
 */
#include "schedule/window/AirText.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "common/Format.h"
#include "common/NumberConvert.h"
#include "common/StringUtil.h"
#include "common/Translate.h"
#include "fan/AirAtSite.h"

namespace tarvex {

namespace {

const char* const kAirTextHelp =
    TxNoop("ScheduleWindow",
           "Air must be \"catalogue\", a density such as \"1.15 kg/m³\" or the site's conditions such as "
           "\"35 °C, 1500 m, 40 %\".");

// A number followed by its unit, blanks between allowed: "35 °C", "1500m".
struct TQuantity {
  double Value = 0;
  std::string Unit;  // lower case, without blanks
};

// The leading run of digits, signs, points and exponent letters is taken as the number, and the
// rest, lower-cased and without blanks, is the unit. For example, " 1500 M " gives 1500 and "m".
std::optional<TQuantity> ReadQuantity(std::string_view text) {
  text = TrimBlanks(text);
  std::size_t end = 0;
  while (end < text.size() && std::string_view("+-.0123456789eE").find(text[end]) != std::string_view::npos) ++end;
  const std::optional<double> value = TryStrToFloat(text.substr(0, end));
  if (!value) return std::nullopt;
  std::string unit;
  for (const char c : LowerCase(text.substr(end)))
    if (c != ' ') unit += c;
  return TQuantity{*value, unit};
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  // Each comma ends a part, and whatever follows the last comma is the final part. So "a,,b" gives
  // three parts, the middle one empty.
  for (std::size_t comma; (comma = text.find(',')) != std::string_view::npos; text.remove_prefix(comma + 1))
    parts.push_back(text.substr(0, comma));
  parts.push_back(text);
  return parts;
}

// A bare number with no unit is read as a density.
bool IsDensityUnit(const std::string& unit) { return unit.empty() || unit == "kg/m³" || unit == "kg/m3"; }

[[noreturn]] void RefuseAirText() { throw std::invalid_argument(Tx("ScheduleWindow", kAirTextHelp)); }

TRowAir ReadConditions(const std::vector<std::string_view>& parts) {
  TRowAir air;
  air.Kind = TAirKind::Conditions;
  bool temperature = false, altitude = false, humidity = false;
  for (const std::string_view part : parts) {
    const std::optional<TQuantity> quantity = ReadQuantity(part);
    if (!quantity) RefuseAirText();
    const std::string& unit = quantity->Unit;
    // Each quantity may appear only once, in any order. A repeated or unknown unit refuses the
    // whole text, so "35 °C, 20 °C" fails.
    if ((unit == "°c" || unit == "c") && !temperature) {
      air.Temperature = quantity->Value;
      temperature = true;
    } else if (unit == "m" && !altitude) {
      air.Altitude = quantity->Value;
      altitude = true;
    } else if (unit == "%" && !humidity) {
      air.Humidity = quantity->Value;
      humidity = true;
    } else {
      RefuseAirText();
    }
  }
  // Conditions without a temperature are too easily a slip for a density.
  if (!temperature) RefuseAirText();
  // Its result is discarded; the call is made only so that it can throw.
  SiteAirDensity(air.Temperature, air.Altitude, air.Humidity);  // refuses air the formulas do not hold for
  return air;
}

}  // namespace

std::string AirCellText(const TRowAir& air) {
  switch (air.Kind) {
    case TAirKind::Catalogue:
      return kCatalogueAirText;
    case TAirKind::Density:
      return Format("%g kg/m³", air.Density);
    case TAirKind::Conditions:
      return Format("%g °C, %g m, %g %%", air.Temperature, air.Altitude, air.Humidity);
  }
  return kCatalogueAirText;
}

TRowAir ParseAirCellText(std::string_view text) {
  text = TrimBlanks(text);
  // Empty text, or text matching the catalogue word, gives a default TRowAir.
  if (text.empty() || SameText(text, kCatalogueAirText)) return {};
  const std::vector<std::string_view> parts = SplitAtCommas(text);
  // Only a single part whose unit is a density unit, or no unit, is a density. "1.15" and "1.15
  // kg/m3" are densities, while "35 °C" goes on to ReadConditions.
  if (parts.size() == 1) {
    const std::optional<TQuantity> quantity = ReadQuantity(parts.front());
    if (quantity && IsDensityUnit(quantity->Unit)) {
      TRowAir air;
      air.Kind = TAirKind::Density;
      air.Density = CheckedAirDensity(quantity->Value);
      return air;
    }
  }
  return ReadConditions(parts);
}

std::string AirDensityText(const TRowAir& air) {
  switch (air.Kind) {
    case TAirKind::Catalogue: return Tx("ScheduleWindow", "The density of the catalogue's air");
    case TAirKind::Density:
      return Format("%0.4f kg/m³", air.Density);
    case TAirKind::Conditions:
      // Conditions the formulas refuse show the refusal's message in place of a density instead of
      // throwing.
      try {
        return Format("%0.4f kg/m³", SiteAirDensity(air.Temperature, air.Altitude, air.Humidity));
      } catch (const std::invalid_argument& error) {
        return error.what();
      }
  }
  return {};
}

}  // namespace tarvex
